/*
 * Keeps one record of days counted, days claimed and whether the package is bought, in memory and
 * as JSON in the checked store under KEY. Load brings it in and runs CheckTime, which turns the
 * calendar days since the last visit into day or starts the cycle over. ActivePackage sets a flag
 * on that same record, so the count goes on from where it was. CheckItem pays what is due through
 * GetItem, and CheckComplete resets the record once enough days are claimed.
 */
#include "account/passes/CDBSpecialPackage.h"

#include "account/CheckedPrefs.h"
#include "account/Rewards.h"
#include "account/passes/CDBPass.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "data/TableManager.h"
#include "engine/json/Serialize.h"

namespace game::CDBSpecialPackage {
namespace {

struct Package : ProfileState {
    std::optional<JSONClass> m_data;
};

struct CompleteEvent : Event<> {};

void Activate() {
    data()->IsActive = true;
    data()->expiration.SetDateTime(ServiceManager::TIME().AddDays(kCycleDays));
}

} // namespace

bool Load() {
    if (!NetworkBase::isConnect()) return false;
    if (!data()) State<Package>().m_data = FromJson<JSONClass>(CheckedPrefs::GetString(KEY));
    if (data()) {
        CheckTime();
    } else {
        Init();
        Save();
    }
    return true;
}

void Save() {
    if (!data()) return;
    CheckedPrefs::SetString(KEY, ToJson(*data()));
}

JSONClass* data() {
    auto& record = State<Package>().m_data;
    return record ? &*record : nullptr;
}

bool CheckTime() {
    if (!data()) return false;
    // Tested before the new days are added, so a count that passes kCycleDays in this call stands
    // until the next one. From day 27, three days away give day 30 now, and the next call goes
    // back to day 1, unbought and unclaimed.
    if (IsExpiration()) {
        Init();
        Save();
        return false;
    }

    // A clock that goes back counts nothing: taking days off would end in their being paid again.
    const Date now = ServiceManager::TIME();
    // Midnights are compared, not hours: a visit at 23:50 and one at 00:10 are one day apart.
    const int daysPassed = (now.Midnight() - data()->lastAttendance.GetDateTime().Midnight()).Days();
    if (daysPassed > 0) {
        data()->day = Math::SaturatingAdd(day(), daysPassed);
        data()->lastAttendance.SetDateTime(now);
    }
    if (data()->IsActive && day() <= 0) {
        Init();
        Activate();
    }
    if (daysPassed > 0) Save();
    return daysPassed > 0;
}

void Init() {
    // The record has to be in place before the lines below, since data() is null while m_data is
    // empty.
    State<Package>().m_data = JSONClass();
    data()->day = 1;
    data()->lastAttendance.SetDateTime(ServiceManager::TIME());
}

bool ActivePackage() {
    if (!CDBPass::IsOnSale() || !Load()) return false;
    // Past the cycle's end, the next load would wipe what was just bought.
    if (day() <= 0 || IsExpiration()) Init();
    Activate();
    Save();
    return true;
}

bool IsActive() {
    return Load() && data()->IsActive;
}

bool IsAvailable() {
    const auto isDue = [](const Data_Shop_SpecialPackageRow& row) {
        return !IsGet(row.m_UniqueIndex) && (day() == 0 || IsAttendance(row.m_UniqueIndex));
    };
    return Load() && std::ranges::any_of(TableManager::_DATA_SHOP_SPECIALPACKAGE(), isDue);
}

int day() {
    return data() ? data()->day : 0;
}

bool IsAttendance(int day) {
    return data() && data()->day >= day;
}

bool IsExpiration() {
    return day() > kCycleDays;
}

bool IsGet(int index) {
    return data() && Holds(data()->listGet, index);
}

bool IsGetToday() {
    return IsGet(day());
}

bool isExistGet() {
    return data() && std::ssize(data()->listGet) < day();
}

std::vector<int> CheckItem() {
    std::vector<int> due;
    for (const Data_Shop_SpecialPackageRow& row : TableManager::_DATA_SHOP_SPECIALPACKAGE()) {
        if (!IsGet(row.m_UniqueIndex) && IsAttendance(row.m_UniqueIndex)) due.push_back(row.m_UniqueIndex);
    }
    for (const int dayIndex : due) GetItem(dayIndex);
    Save();
    return due;
}

// Checks neither that the day is reached nor that it is unclaimed; CheckItem filters for both
// before calling.
bool GetItem(int dayIndex) {
    if (!data()) return false;
    const Data_Shop_SpecialPackageRow* row = TableManager::_DATA_SHOP_SPECIALPACKAGE().GetRow(dayIndex);
    if (!row) {
        Log::Error("Invalid dayIndex");
        return false;
    }
    const Rewards rewards = RewardsOfGroup(row->m_RewardGroupIndex);
    if (rewards.empty()) {
        Log::Error("Invalid Reward");
        return false;
    }
    // Entered after both checks, so a day with no row or no rewards is left unclaimed.
    data()->listGet.push_back(dayIndex);
    GrantRewards(rewards);
    ShowRewards(rewards);
    return true;
}

bool CheckComplete() {
    if (!data() || std::ssize(data()->listGet) < kRewardDays) return false;
    Init();
    Save();
    // Fired last, so that a handler finds the new first day already in memory and saved.
    _EventComplete().Fire();
    return true;
}

Event<>& _EventComplete() {
    return State<CompleteEvent>();
}

} // namespace game::CDBSpecialPackage
