#pragma once

#include "account/Selection.h"
#include "app/Prelude.h"

namespace game {

class MonsterBase;
struct Data_Event_LuckyBag_RewardRow;
struct Data_Stage_Ads_RewardRow;
struct Data_Stage_RewardRow;
struct Data_StageRow;

/// What a run earns. It gathers in the run's record, and reaches the account only in the settlement.
namespace BattleRewards {

// Coins and experience

int GetCoinCount();
void SetCoinCount(int coins);
/// Fires with the new count in `SetCoinCount`.
Event<int>& _EventChangeCoin();
/// A draw from the present stage's range, with the player's bonus.
int DrawClearCoins();
/// Books the present zone's coins and account experience.
void ZoneClear();
void ZoneClear(int coin);

/// What a stage is worth, with the enhancement's bonus but not the talent's.
int ClearExp(const Data_StageRow& stage);
/// What the present level takes to leave.
int NeedExp();
/// Gains as many levels as that pays for. Only survival opens their popups from here.
void AddExp(float exp);

// Kills

/// Counts a kill and rolls its drops.
void KilledMonster(MonsterBase& mon);
/// Whether it fell near the player.
bool IsBonusExp(const MonsterBase& mon);

// Drawn rewards. Each draw is recorded, and gives the row's key, or 0 if there was nothing to draw.

int GetRewardIndex(int group);
/// Leaves out abilities that are at their top level.
int GetAdsRewardIndex(int group);
int StageReward();
int NomissReward();
/// Whether the present stage has a supply drop.
bool IsReward();
/// Draws from the present stage's three groups.
std::vector<int> GetStageRewardList();
std::vector<const Data_Stage_RewardRow*> GetgStageRewardRowList();
const Data_Stage_RewardRow* GetgStageRewardRow(int key);
const Data_Stage_Ads_RewardRow* GetgStageAdsRewardRow(int key);

// What the run has won so far, in order. Entries whose row is gone are left out.
std::vector<const Data_Stage_RewardRow*> GetReward();
std::vector<const Data_Stage_Ads_RewardRow*> GetAdsReward();
std::vector<const Data_Event_LuckyBag_RewardRow*> GetLuckyBagReward();

// The end

/// The last boss has fallen. Does nothing if the run is already over.
void ClearBattle();
/// Pays the run out, saves it as finished and moves to `EXIT`, all in one frame. `BattleReferee` calls it.
void Settle();
void SaveLuckyBagItems(const std::vector<const Data_Event_LuckyBag_RewardRow*>& rows);

} // namespace BattleRewards
} // namespace game
