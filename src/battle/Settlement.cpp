/*
 * Ends a run in two steps. ClearBattle marks a win and records the first clear of an ordinary
 * chapter; Settle leaves the battle, pays coins, experience and items, and stores the progress.
 * Both read the run's battle record. For a win ClearBattle must come first, because Settle learns
 * of it from the CLEAR state alone; a run in another state is paid too, but stored as not cleared.
 */
#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Chapter.h"
#include "account/Grant.h"
#include "account/events/CDBWanted.h"
#include "account/missions/MissionManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewards.h"
#include "data/TableManager.h"
#include "engine/text/Format.h"
#include "engine/time/Clock.h"
#include "online/AnalyticsManager.h"

namespace game::BattleRewards {
namespace {

using namespace GameManager;

constexpr int kItemReward = 1;

/// Counts by grant.
using Tally = std::map<int, int>;

/// Dungeons and survival have keys above the chapters', and must not count as having cleared those.
bool IsOrdinaryChapter() {
    // A run without a chapter row is not ordinary either.
    return RunRecord::Run().dataChapter && RunRecord::Run().dataChapter->m_ChapterType == 0;
}

// Gives the run's rewards, the item rows among the ad rewards, and the lucky bags' items. The
// tally adds up rows of the same item for the report: 2 and then 3 of one item are reported as 5.
void GrantItems() {
    Tally tally;
    const auto grant = [&](const auto* row) {
        AddItem(row->m_ItemIndex, row->m_Count);
        tally[row->m_ItemIndex] += row->m_Count;
    };
    std::ranges::for_each(GetReward(), grant);
    for (const auto* row : GetAdsReward()) {
        if (row->m_itemtype == kItemReward) grant(row);
    }
    // These are added to the items by their own function and do not enter the tally reported
    // below.
    SaveLuckyBagItems(GetLuckyBagReward());
    AnalyticsManager::SendCustom_Item("item", "item_get", {tally.begin(), tally.end()});
}

// Sends each figure twice, as text and as a number. The hours keep two decimals in the text and
// are made whole in the number.
void ReportFirstClear(int chapter, bool isHard) {
    const int level = isHard ? 2 : 1;
    const double hours = (Clock::Uptime() - ACCOUNT::DateFirstStart()).TotalHours();
    const int tries = BattleManager::GetStageCount(chapter, level);
    AnalyticsManager::SendCustom(fmt::format("clear_ch_{}_{}", chapter, level),
                                 {{"hour_since_install", ToText(hours, "N2")},
                                  {"try_count", ToText(tries)},
                                  {"hour_since_install_total", Math::ToInt(hours)},
                                  {"try_count_total", tries}});
}

} // namespace

void ClearBattle() {
    if (RunRecord::IsOver()) return;
    BattleState::SetState(eBATTLE_STATE::CLEAR);
    const CDBBattle& record = RunRecord::BattleData();
    // The check has to come before ClearStage marks the chapter in this mode, so that only the
    // first clear is reported.
    if (IsOrdinaryChapter() && !Selection::IsClearStage(record.playChapter, record.isHardMode)) {
        ReportFirstClear(record.playChapter, record.isHardMode);
        Selection::ClearStage(record.playChapter, record.isHardMode);
    }
    CDBWanted::ClearChapter(record.playChapter);
}

void Settle() {
    // Read before the next step replaces the state with EXIT; afterwards a win could no longer be
    // told from a defeat here.
    const bool cleared = RunRecord::BattleState() == eBATTLE_STATE::CLEAR;
    // First, so that a fault further down cannot have the run paid again in the next frame.
    BattleState::SetState(eBATTLE_STATE::EXIT);
    CDBBattle& record = RunRecord::BattleData();
    // Saved ahead of the payments, so that a record loaded after a break in the middle no longer
    // says that a battle is on.
    record.isBattle = false;
    record.Save();

    ACCOUNT::SetLastBattleCoin(record.get_coin);
    ACCOUNT::AddCoin(record.get_coin);
    ACCOUNT::AddExp(record.get_accountExp);
    GrantItems();

    CHAPTER::SetData(record.playChapter, record.playZoneIndex, cleared, record.isHardMode);
    CHAPTER::SetStageData(record.stageGroup, record.playZoneIndex, cleared);
    MissionManager::Instance().SaveData();
}

// Adds each row's items, then hands the whole list over in one call to be tallied as lucky bag
// winnings.
void SaveLuckyBagItems(const Rows<Data_Event_LuckyBag_RewardRow>& rows) {
    Rewards won;
    for (const auto* row : rows) {
        AddItem(row->m_Reward, row->m_Count);
        won.push_back({row->m_Reward, row->m_Count});
    }
    CDBItem::TallyLuckyBags(won);
}

} // namespace game::BattleRewards
