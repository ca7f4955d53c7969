#include "online/legacy/ShopManager.h"

#include "app/ServiceManager.h"
#include "engine/content/Register.h"

namespace game {

REGISTER(ShopManager);

namespace {

constexpr double kMillisecondsPerMinute = 60000;

/// Passes `exists` on, and logs an error if it is false.
bool Expect(bool exists, const std::string& key) {
    if (!exists) Log::Error("No exist Key :" + key);
    return exists;
}

} // namespace

void ShopManager::PurchaseShopItem(int i) {
    if (i >= 0 && i < std::ssize(m_listShopItem)) m_listShopItem[i].isGet = true;
}

double ShopManager::GetTime(const std::string& key) const {
    return hashTime.contains(key) ? hashTime.at(key).lastValue : 0;
}

double ShopManager::NextValue(const std::string& key, bool isInterval) const {
    if (!Expect(HasTimerAndRule(key), key)) return 0;
    const CTime& timer = hashTime.at(key);
    const TimeSetting& rule = hashTimeSetting.at(key);
    if (rule.type != TimeSetting::kTimed) return 0;
    return isInterval ? rule.interval * kMillisecondsPerMinute + timer.countLast
                      : rule.value * kMillisecondsPerMinute + timer.lastValue;
}

double ShopManager::GetRemain(const std::string& key) const {
    return HasTimerAndRule(key) ? NextValue(key, false) - ServiceManager::MsTime() : kUnknownRemain;
}

bool ShopManager::IsEnable(const std::string& key, bool isInterval) const {
    return Expect(HasTimerAndRule(key), key) && NextValue(key, isInterval) <= ServiceManager::MsTime();
}

int ShopManager::GetCount(const std::string& key) const {
    return Expect(hashTime.contains(key), key) ? hashTime.at(key).count : 0;
}

bool ShopManager::HasTimerAndRule(const std::string& key) const {
    return hashTime.contains(key) && hashTimeSetting.contains(key);
}

} // namespace game
