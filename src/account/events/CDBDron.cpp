/*
 * Runs one drone expedition at a time, held in the profile state and mirrored as JSON under a
 * single key. StartDron creates the record, Load brings a stored one back into memory, and
 * GetReward clears both. That the drone is home is not stored but follows from comparing the end
 * date with the service clock. GetData, IsComplete, endDate and GetRemainDay look only at memory,
 * so Load or GetState has to run first.
 */
#include "account/events/CDBDron.h"

#include "account/Account.h"
#include "account/Chapter.h"
#include "account/CheckedPrefs.h"
#include "app/LobbyTutorial.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "data/TableExtensions.h"
#include "engine/json/Serialize.h"
#include "engine/store/Store.h"

namespace game::CDBDron {
namespace {

constexpr float kAdFactor = 1.25f;
/// The rate that never fails.
constexpr int kCertain = 10000;
constexpr Span kTutorialTrip = Span::FromSeconds(3);

struct Expedition : ProfileState {
    std::optional<JSONClass> m_data;
};

Span DurationOf(const Data_DronRow& row) {
    if (LobbyTutorial::Get().IsProceedingAt(LobbyTutorial::eSTEP::DRON)) return kTutorialTrip;
    return Span::FromMinutes(row.m_time);
}

// The factor scales the amount of a fixed reward, but only the chance of an additional one, whose
// amount stays as the table has it.
Rewards Roll(const Data_DronRow& row, float factor) {
    using TableExtensions::GetRows;
    Rewards rewards;
    for (const auto* fixed : GetRows(TableManager::_DATA_DRON_REWARDFIXED(), row.m_rewardFixedGroup)) {
        const auto amount = static_cast<float>(Random::Range(fixed->m_min, fixed->m_max));
        rewards.push_back({fixed->m_itemId, Math::ToInt(factor * amount)});
    }
    for (const auto* extra : GetRows(TableManager::_DATA_DRON_REWARDADDITIONAL(), row.m_rewardAdditionalGroup)) {
        const auto draw = static_cast<float>(Random::Range(0, kCertain + 1));
        // With the ad factor, a rate of 8000 is compared as 1.25 * 8000 = 10000 and so becomes
        // certain.
        if (draw <= factor * static_cast<float>(extra->m_rate)) rewards.push_back({extra->m_itemId, extra->m_value});
    }
    return rewards;
}

} // namespace

bool isEnable() {
    return NetworkBase::isConnect() && GameManager::CHAPTER::IsClearNormal(1);
}

int selectIndex() {
    return Store::GetInt(KEY_SELECT, 1);
}

void SetSelectIndex(int chapter) {
    Store::SetInt(KEY_SELECT, chapter);
}

bool Load() {
    if (GetData()) return true;
    const auto stored = FromJson<JSONClass>(CheckedPrefs::GetString(KEY));
    // Index 0 is the default, so a record that names no chapter counts as no expedition.
    if (!stored || stored->index == 0) return false;
    State<Expedition>().m_data = stored;
    return true;
}

void Save() {
    CheckedPrefs::SetString(KEY, GetData() ? ToJson(*GetData()) : std::string());
}

JSONClass* GetData() {
    auto& data = State<Expedition>().m_data;
    return data ? &*data : nullptr;
}

DronState GetState() {
    if (!Load()) return DronState::NONE;
    return IsComplete() ? DronState::COMPLETE : DronState::ING;
}

bool IsComplete() {
    return GetData() && endDate() <= ServiceManager::TIME();
}

Date endDate() {
    return GetData() ? GetData()->dateEnd.GetDateTime() : Date();
}

int GetRemainDay() {
    return GetData() ? (endDate() - ServiceManager::TIME()).Days() : 0;
}

bool StartDron(int nChapter) {
    const Data_DronRow* row = TableManager::_DATA_DRON().GetRow(nChapter);
    // Load rather than GetData, so that a stored expedition not yet in memory also blocks a new
    // one.
    if (!row || Load() || !NetworkBase::isConnect()) return false;
    State<Expedition>().m_data = JSONClass();
    GetData()->index = nChapter;
    GetData()->dateEnd.SetDateTime(ServiceManager::TIME() + DurationOf(*row));
    Save();
    return true;
}

void ReturnNow() {
    if (!Load() || IsComplete()) return;
    // IsComplete accepts an end equal to the current time, so the drone counts as home at once.
    GetData()->dateEnd.SetDateTime(ServiceManager::TIME());
    Save();
}

bool GetReward(std::vector<DronRewardData>& list, bool isAds) {
    list.clear();
    if (!IsComplete()) return false;
    if (const auto* row = TableManager::_DATA_DRON().GetRow(GetData()->index)) list = Roll(*row, isAds ? kAdFactor : 1);
    // The record is cleared and saved before the grant, so whatever the grant refreshes finds no
    // expedition left to collect. The row had to be looked up first, since its index goes with the
    // record.
    State<Expedition>().m_data.reset();
    Save();
    GrantRewards(list);
    GameManager::ACCOUNT::Events()._EventChangeAll.Fire();
    return true;
}

} // namespace game::CDBDron
