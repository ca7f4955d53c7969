#pragma once

#include "account/ClaimList.h"
#include "account/JSONDate.h"
#include "account/Rewards.h"
#include "app/Prelude.h"

namespace game {
struct Data_BattlePass_GroupRow;
}

/// The battle pass: a season in which the daily quests' points open tiers of rewards. It needs the game clock, so
/// nothing is loaded or changed while offline.
namespace game::CDBPass {

inline constexpr std::string_view KEY = "passData";
inline constexpr int kSeasonMinutes = 14 * 24 * 60;

/// The tracks of a tier, which the `type` arguments name.
inline constexpr int kNormal = 0, kPremium = 1, kPremium2 = 2;

struct JSONClass {
    int point = 0;
    bool IsPremium = false;
    JSONDate dateEnd;
    ClaimList listGetNormal, listGetPremium, listGetPremium2;
    FIELDS(point, IsPremium, dateEnd, listGetNormal, listGetPremium, listGetPremium2)
};

using SData = Reward;

/// False while offline. The first load starts a season if none is running.
bool Load();
void Save();
/// Null until loaded.
JSONClass* GetData();

/// Starts the next season if this one is over.
void UpdateData();
/// The end of the season that holds the present, if seasons have followed one another since `datePrev`.
Date CalculateEndTime(Date datePrev);
/// Whole days.
int GetRemainDay();

int point();
/// Does not save.
void SetPoint(int value);
/// Offline, the points are lost.
void AddPoint(int point);

/// Whether the pass table has its product. Without it no pass or package can be activated.
bool IsOnSale();
/// Opens the premium tracks for this season. False if it could not.
bool ActivePass();
/// Fires when `ActivePass` has opened them and saved.
Event<>& _EventActivePass();
bool IsPremium();

SData GetItemData(const Data_BattlePass_GroupRow& row, int type);
/// The tiers claimed on a track; null for no track, or until loaded.
ClaimList* GetList(int type);
bool IsGetReward(int index, int type);
/// Pays and shows a reward whose tier is reached. The caller sees to it that the track is open and unclaimed.
bool GetReward(const Data_BattlePass_GroupRow* row, int type);
/// Whether anything can be claimed.
bool IsNew();

} // namespace game::CDBPass
