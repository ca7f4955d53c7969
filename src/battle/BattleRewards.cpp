/*
 * Gathers what a run earns in its record: coins, account experience, levels and the keys of drawn
 * rewards. Draws run from a stage's reward group through `DrawAndRecord`, which stores only keys;
 * the getters later look the rows up again through `RowsOf`. Kills and experience arrive through
 * the listeners registered at the end. Booking a zone and adding experience both stop once the run
 * is over.
 */
#include "battle/BattleRewards.h"

#include "account/CDBCharEnhance.h"
#include "app/CChanceData.h"
#include "battle/BattleManager.h"
#include "battle/RunScreens.h"
#include "data/TableExtensions.h"
#include "units/player/PlayerBase.h"
#include "units/player/abilities/AbilityManager.h"

namespace game::BattleRewards {
namespace {

using namespace TableManager;

/// What a level past the table's end takes.
constexpr int kEndlessExp = 1000000;
// The `m_itemtype` for which `m_ItemIndex` is read as an `eABILITY_TYPE`.
constexpr int kAbilityReward = 2;

// A type of its own, so that `State` can tell this event from others that also carry an int.
struct CoinEvent : Event<int> {};

int Enhancement(CDBCharEnhance::eType type) {
    return Math::ToInt(CDBCharEnhance::GetValue(type));
}

/// Gold goes straight to the run's coins; anything else is noted in `won`.
template <class Row>
int DrawAndRecord(const Rows<Row>& rows, std::vector<CDBBattle::JSONReward>& won) {
    CChanceData<const Row*> picker;
    for (const Row* row : rows) picker.AddData(row, row->m_Chance);
    const Row* drawn = picker.GetRandom();
    // 0 stands for "nothing drawn" here and in the functions that pass the key on.
    if (!drawn) return 0;
    if (drawn->m_ItemIndex == eTOTAL_INDEX::COIN) {
        RunRecord::BattleData().get_coin = Math::SaturatingAdd(RunRecord::BattleData().get_coin, drawn->m_Count);
    } else {
        won.push_back({drawn->m_UniqueIndex});
    }
    return drawn->m_UniqueIndex;
}

// Keeps order and repeats: keys 4, 9, 4 give the row of 4 twice if 9 has left the table.
template <class Row>
Rows<Row> RowsOf(const std::vector<CDBBattle::JSONReward>& won, const Table<Row>& table) {
    Rows<Row> rows;
    for (const auto& entry : won) {
        if (const Row* row = table.GetRow(entry.uniqueIndex)) rows.push_back(row);
    }
    return rows;
}

// The member pointer picks which of the stage's group columns to draw from. Without a present
// stage nothing is drawn.
int DrawFromStage(int Data_StageRow::* group) {
    return RunRecord::Run().dataStage ? GetRewardIndex(RunRecord::Run().dataStage->*group) : 0;
}

} // namespace

int GetCoinCount() {
    return RunRecord::BattleData().get_coin;
}

// Stores before firing, so a listener that calls `GetCoinCount` already sees the new number.
void SetCoinCount(int coins) {
    RunRecord::BattleData().get_coin = coins;
    _EventChangeCoin().Fire(coins);
}

Event<int>& _EventChangeCoin() {
    return State<CoinEvent>();
}

// The bonus is a percentage on top: 40 coins with a bonus of 25 give 40 + 10 = 50. Without a
// player there is no bonus.
int DrawClearCoins() {
    const Data_StageRow* stage = RunRecord::Run().dataStage;
    if (!stage) return 0;
    const int coins = Random::Range(stage->m_ClearCrystalMin, stage->m_ClearCrystalMax);
    const int bonus = PlayerBase::Main() ? PlayerBase::Main()->DataChar().coin_percent : 0;
    return coins + Math::RoundToInt(static_cast<float>(coins * bonus) * 0.01f);
}

void ZoneClear() {
    ZoneClear(DrawClearCoins());
}

// Ignored once the run is over, so a late call cannot add to what is being paid out. The sums
// saturate instead of overflowing.
void ZoneClear(int coin) {
    if (!RunRecord::Run().dataStage || RunRecord::IsOver()) return;
    SetCoinCount(Math::SaturatingAdd(GetCoinCount(), coin));
    const int exp = RunRecord::Run().dataStage->m_AccountExp + Enhancement(CDBCharEnhance::eType::ADD_ACCOUNT_EXP);
    RunRecord::BattleData().get_accountExp = Math::SaturatingAdd(RunRecord::BattleData().get_accountExp, exp);
}

int ClearExp(const Data_StageRow& stage) {
    return stage.m_ClearExp + Enhancement(CDBCharEnhance::eType::ADD_CLEAR_EXP);
}

// The level is an index into the list: with 20 rows, level 19 reads the last one and level 20
// falls back to `kEndlessExp`, as does a negative level.
int NeedExp() {
    const auto& levels = RunRecord::Run().dataCharLevelList;
    const int level = RunRecord::BattleData().playerLevel;
    return level >= 0 && level < std::ssize(levels) ? levels[level]->m_Exp : kEndlessExp;
}

void AddExp(float exp) {
    if (RunRecord::IsOver()) return;
    CDBBattle& record = RunRecord::BattleData();
    // A damaged save could hold so much that taking a level's worth off would change nothing.
    record.currentExp = std::min(record.currentExp + exp, static_cast<float>(kEndlessExp));
    // One gain can pay for several levels. If the next two take 100 and 150, a total of 280 leaves
    // 180, then 30, two levels higher. The test for more than 0 keeps a level without a cost from
    // being passed for nothing.
    while (NeedExp() > 0 && record.currentExp >= static_cast<float>(NeedExp())) {
        // Subtract before raising the level, since `NeedExp` goes by the level in the record.
        record.currentExp -= static_cast<float>(NeedExp());
        record.playerLevel = Math::SaturatingAdd(record.playerLevel, 1);
        // Offered inside the loop, so each level gained brings its own choice.
        if (RunRecord::IsSurvival()) RunScreens::Get().OfferLevelUp(RunScreens::Reroll::None);
    }
    if (RunRecord::IsSurvival()) {
        RunScreens::Get().SetExp(0, static_cast<float>(NeedExp()), record.currentExp);
        RunScreens::Get().SetLevel(record.playerLevel);
    }
}

int GetRewardIndex(int group) {
    return DrawAndRecord(TableExtensions::GetRows(_DATA_STAGE_REWARD(), group), RunRecord::BattleData().get_reward);
}

int GetAdsRewardIndex(int group) {
    // `rows` is a copy, so the filter does not touch the table. If every row is an ability at its
    // top level, nothing is drawn or recorded.
    auto rows = TableExtensions::GetRows(_DATA_STAGE_ADS_REWARD(), group);
    std::erase_if(rows, [](const Data_Stage_Ads_RewardRow* row) {
        return row->m_itemtype == kAbilityReward &&
               AbilityManager::IsMaxLv(static_cast<eABILITY_TYPE>(row->m_ItemIndex));
    });
    return DrawAndRecord(rows, RunRecord::BattleData().get_ads_reward);
}

int StageReward() {
    return DrawFromStage(&Data_StageRow::m_LinkReward1);
}

int NomissReward() {
    return DrawFromStage(&Data_StageRow::m_NoMissReward);
}

bool IsReward() {
    return RunRecord::Run().dataStage && RunRecord::Run().dataStage->m_LinkReward1 > 0;
}

// Every call draws and records anew, so this is no getter to call twice. Braces evaluate from left
// to right, which puts the rewards in the record in the order 1, 2, 3.
std::vector<int> GetStageRewardList() {
    return {StageReward(), DrawFromStage(&Data_StageRow::m_LinkReward2), DrawFromStage(&Data_StageRow::m_LinkReward3)};
}

// Draws as well, through `GetStageRewardList`. Gold is part of the result, because its key is
// returned even though only its coins are recorded.
Rows<Data_Stage_RewardRow> GetgStageRewardRowList() {
    Rows<Data_Stage_RewardRow> rows;
    for (const int key : GetStageRewardList()) {
        if (const auto* row = key != 0 ? GetgStageRewardRow(key) : nullptr) rows.push_back(row);
    }
    return rows;
}

const Data_Stage_RewardRow* GetgStageRewardRow(int key) {
    return _DATA_STAGE_REWARD().GetRow(key);
}

const Data_Stage_Ads_RewardRow* GetgStageAdsRewardRow(int key) {
    return _DATA_STAGE_ADS_REWARD().GetRow(key);
}

// Reads the record without drawing. Gold is missing here, as it went to the coins.
Rows<Data_Stage_RewardRow> GetReward() {
    return RowsOf(RunRecord::BattleData().get_reward, _DATA_STAGE_REWARD());
}

Rows<Data_Stage_Ads_RewardRow> GetAdsReward() {
    return RowsOf(RunRecord::BattleData().get_ads_reward, _DATA_STAGE_ADS_REWARD());
}

Rows<Data_Event_LuckyBag_RewardRow> GetLuckyBagReward() {
    return RowsOf(RunRecord::BattleData().get_luckyback_reward, _DATA_EVENT_LUCKYBAG_REWARD());
}

namespace {

/// The units' kills and gains reach the rewards from the start, whoever else listens.
const bool kListens = [] {
    // Runs while statics are being initialised, so `RunNotes::Get()` has to work that early.
    RunRecord::RunNotes::Get().monsterKilled.Add([](MonsterBase& mon) { KilledMonster(mon); });
    RunRecord::RunNotes::Get().expGained.Add([](float exp) { AddExp(exp); });
    return true;
}();

} // namespace

} // namespace game::BattleRewards
