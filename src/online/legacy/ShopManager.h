#pragma once

#include "app/Singleton.h"

namespace game {

/// The state of a shop timer. Its moments are milliseconds of the game clock.
struct CTime {
    int type = 0;
    /// The last use.
    double lastValue = 0;
    int count = 0;
    /// The last use that was counted.
    double countLast = 0;
};

/// The rule of a shop timer.
struct TimeSetting {
    static constexpr int kTimed = 0;

    int type = kTimed;
    int count = 0;
    /// Minutes from `CTime::lastValue`, and from `CTime::countLast`, to the next use.
    double value = 0, interval = 0;
    int reward = 0;
};

struct ShopItem {
    int itemId = 0, itemcount = 0, priceType = 0, price = 0, chance = 0;
    bool isGet = false, isSale = false;
};

/// The goods and timers of the older shop. The present shop keeps its own.
class ShopManager final : public Singleton<ShopManager> {
    COMPONENT(ShopManager, Singleton<ShopManager>);

public:
    /// What `GetRemain` gives for an unknown key.
    static constexpr double kUnknownRemain = 999999;

    const std::vector<ShopItem>& ListShopItem() const { return m_listShopItem; }
    void AddShopItem(ShopItem item) { m_listShopItem.push_back(item); }
    void ClearShopItem() { m_listShopItem.clear(); }
    /// Marks it as taken. A position outside the list is ignored.
    void PurchaseShopItem(int i);

    // Moments and spans in milliseconds. An unknown key gives 0 or false.

    double GetTime(const std::string& key) const;
    /// When it can next be used; 0 for a rule that is not timed.
    double NextValue(const std::string& key, bool isInterval) const;
    double GetRemain(const std::string& key) const;
    bool IsEnable(const std::string& key, bool isInterval) const;
    int GetCount(const std::string& key) const;

    std::map<std::string, CTime> hashTime;
    std::map<std::string, TimeSetting> hashTimeSetting;

private:
    bool HasTimerAndRule(const std::string& key) const;

    std::vector<ShopItem> m_listShopItem;
};

} // namespace game
