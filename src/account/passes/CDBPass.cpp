/*
 * Holds the season's end, points, premium flag and claims in one record, which is empty until
 * `Load` succeeds online. `AddPoint` and `ActivePass` first replace a season that is over, so that
 * their change lands in the running one. Before loading, the readers answer with 0, false or null.
 */
#include "account/passes/CDBPass.h"

#include "account/CheckedPrefs.h"
#include "app/NetworkBase.h"
#include "app/ServiceManager.h"
#include "data/TableManager.h"
#include "engine/json/Serialize.h"

namespace game::CDBPass {
namespace {

constexpr int kProductRow = 1;

struct Pass : ProfileState {
    std::optional<JSONClass> m_data;
};

struct ActivatedEvent : Event<> {};

void StartSeason(Date end) {
    // `emplace` builds a new record, so points, premium and claims all start again from their
    // defaults.
    State<Pass>().m_data.emplace().dateEnd.SetDateTime(end);
    Save();
}

void CheckSeason() {
    const Date end = GetData()->dateEnd.GetDateTime();
    // The end itself still belongs to the season, as it does in `IsPremium` and
    // `CalculateEndTime`.
    if (ServiceManager::TIME() > end) StartSeason(CalculateEndTime(end));
}

/// For changes, which would be lost with a season that is over.
bool LoadRunningSeason() {
    if (!Load()) return false;
    CheckSeason();
    return true;
}

} // namespace

bool Load() {
    if (!NetworkBase::isConnect()) return false;
    // A record in memory is kept without looking at its season; `UpdateData` does that.
    if (GetData()) return true;

    State<Pass>().m_data = FromJson<JSONClass>(CheckedPrefs::GetString(KEY));
    if (GetData()) {
        CheckSeason();
    } else {
        // With no readable record, the first season runs 14 days from now.
        StartSeason(ServiceManager::TIME().AddMinutes(kSeasonMinutes));
    }
    return true;
}

void Save() {
    if (!GetData()) return;
    CheckedPrefs::SetString(KEY, ToJson(*GetData()));
}

JSONClass* GetData() {
    auto& data = State<Pass>().m_data;
    return data ? &*data : nullptr;
}

void UpdateData() {
    LoadRunningSeason();
}

Date CalculateEndTime(Date datePrev) {
    const Date now = ServiceManager::TIME();
    if (datePrev >= now) return datePrev;
    // A season has 20160 minutes. If the last one ended 30000 minutes ago, the present one is 9840
    // minutes old and ends in 10320, which is two full seasons after `datePrev`. Part of a minute
    // is dropped.
    const double minutesIntoSeason = std::fmod((now - datePrev).TotalMinutes(), kSeasonMinutes);
    return now.AddMinutes(std::trunc(kSeasonMinutes - minutesIntoSeason));
}

int GetRemainDay() {
    return GetData() ? (GetData()->dateEnd.GetDateTime() - ServiceManager::TIME()).Days() : 0;
}

int point() {
    return GetData() ? GetData()->point : 0;
}

void SetPoint(int value) {
    if (GetData()) GetData()->point = value;
}

void AddPoint(int point) {
    if (!LoadRunningSeason()) return;
    // The sum stops at the limit of an int instead of overflowing.
    SetPoint(Math::SaturatingAdd(GetData()->point, point));
    Save();
}

bool IsOnSale() {
    return TableManager::_DATA_BATTLEPASS().GetRow(kProductRow) != nullptr;
}

bool ActivePass() {
    // The season is checked before the flag is set, since a new season would wipe it.
    if (!IsOnSale() || !LoadRunningSeason()) return false;
    GetData()->IsPremium = true;
    Save();
    _EventActivePass().Fire();
    return true;
}

Event<>& _EventActivePass() {
    return State<ActivatedEvent>();
}

bool IsPremium() {
    const JSONClass* data = GetData();
    if (!NetworkBase::isConnect() || !data) return false;
    // The flag alone is not enough: the season must still be running, and the game online.
    return data->IsPremium && ServiceManager::TIME() <= data->dateEnd.GetDateTime();
}

SData GetItemData(const Data_BattlePass_GroupRow& row, int type) {
    switch (type) {
        case kNormal: return {row.m_ItemIndex1, row.m_ItemValue1};
        case kPremium: return {row.m_ItemIndex2, row.m_ItemValue2};
        case kPremium2: return {row.m_ItemIndex3, row.m_ItemValue3};
        default: return {};
    }
}

ClaimList* GetList(int type) {
    JSONClass* data = GetData();
    if (!data) return nullptr;
    switch (type) {
        case kNormal: return &data->listGetNormal;
        case kPremium: return &data->listGetPremium;
        case kPremium2: return &data->listGetPremium2;
        default: return nullptr;
    }
}

bool IsGetReward(int index, int type) {
    const ClaimList* claims = GetList(type);
    return claims && Holds(*claims, index);
}

bool GetReward(const Data_BattlePass_GroupRow* row, int type) {
    ClaimList* claims = GetList(type);
    // An unknown track has no list and an unreached tier lacks the points, so both stop before
    // anything is claimed or paid.
    if (!row || !claims || point() < row->m_NeedPoint) return false;
    claims->push_back(row->m_UniqueIndex);
    const Rewards rewards = {GetItemData(*row, type)};
    GrantRewards(rewards);
    ShowRewards(rewards);
    Save();
    return true;
}

bool IsNew() {
    const JSONClass* data = GetData();
    if (!data) return false;
    // The tracks are numbered in a row, so premium covers 0 to 2 and a free pass only 0.
    const int lastOpenTrack = data->IsPremium ? kPremium2 : kNormal;
    for (const Data_BattlePass_GroupRow& tier : TableManager::_DATA_BATTLEPASS_GROUP()) {
        // Goes on instead of stopping, so the tiers need not be sorted by points.
        if (data->point < tier.m_NeedPoint) continue;
        for (int track = kNormal; track <= lastOpenTrack; ++track) {
            if (!IsGetReward(tier.m_UniqueIndex, track)) return true;
        }
    }
    return false;
}

} // namespace game::CDBPass
