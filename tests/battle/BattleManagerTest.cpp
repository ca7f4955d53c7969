/*
 * Plays runs through the battle rules without a map: starting and shuffling stages, continuing a
 * saved record, drawing and settling rewards, and learning abilities. The constructor writes small
 * tables in which chapter 1 is a normal one on stage group 1 and chapter 10 a dungeon on group 3.
 * A test starts a run, changes or advances its record in `RunRecord`, settles it where needed, and
 * then reads the account, the chapter and the mission data.
 */
#include "battle/BattleManager.h"

#include "account/Account.h"
#include "account/CDBItem.h"
#include "account/Chapter.h"
#include "account/Energy.h"
#include "account/Record.h"
#include "account/missions/MissionManager.h"
#include "battle/BattleRewards.h"
#include "battle/zones/DroneProducts.h"
#include "data/TableManager.h"
#include "support/AccountTest.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

using namespace BattleManager;
using namespace GameManager;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

/// The run's rules, on small tables. No frame runs, so no map is loaded.
class BattleManagerTest : public AccountTest {
protected:
    BattleManagerTest() {
        WriteTable("Data_Chapter", "UniqueIndex,LinkStageGroup,LinkChapter,EnergyUse,LinkCharLv,ChapterType",
                   {"1,1,2,5,1,0", "10,3,0,5,1,1"});
        // Group 1 has seven stages. Stages 2, 3 and 4 share random group 5, and so do 6 and 7, but
        // stage 5 with group 0 stands between them and keeps the two sets apart.
        WriteTable("Data_Stage", "UniqueIndex,TableGroup,StageNum,RandomGroup,ClearExp",
                   {"1,1,0,0,0", "2,1,1,5,10", "3,1,2,5,25", "4,1,3,5,40", "5,1,4,0,0", "6,1,5,5,0", "7,1,6,5,0",
                    "11,3,0,0,0", "12,3,1,0,0", "13,3,2,0,0"});
        // Both stage groups share mission group 7, so a star credited to the wrong one would show.
        WriteTable("Data_StageGroup", "UniqueIndex,stageMissionGroup", {"1,7", "3,7"});
        WriteTable("Data_Stage_Mission", "UniqueIndex,group,missionIndex,startfloor,endfloor,missionType01",
                   {"1,7,1,1,2,1"});
        WriteTable("Data_Char_Level", "UniqueIndex,LinkLv,Exp", {"1,1,0", "2,1,10", "3,1,20", "4,1,30"});
        WriteTable("Data_Stage_Reward", "UniqueIndex,Group,ItemIndex,Chance,Count", {"1,1,200,1,70", "2,2,1001,1,3"});
        WriteTable("Data_Stage_Ads_Reward", "UniqueIndex,Group,itemtype,ItemIndex,Chance,Count", {"1,1,2,13,1,1"});
        WriteTable("Data_Drone_StageShop", "UniqueIndex,DroneShopGroup,itemtype,ItemIndex,Chance",
                   {"1,1,2,13,100000", "2,1,1,21,5"});
        // Four starts of chapter 1 at 5 each.
        ENERGY::SetEnergy(20);
    }

    static void Start(int chapter, int stage = 0) { StartBattle(chapter, true, stage, false, true, true); }
};

TEST_F(BattleManagerTest, OnlyNeighboursOfOneRandomGroupChangePlaces) {
    std::set<std::vector<int>> orders;
    // Three neighbours have 6 orders and two have 2, which makes 12 together. With even draws, a
    // hundred runs miss one of them only about twice in a thousand tries.
    for (int run = 0; run < 100; ++run) {
        Start(1);
        const std::vector<int> order = RunRecord::BattleData().listStage;
        EXPECT_EQ(order[0], 1);
        EXPECT_THAT(std::span(order).subspan(1, 3), UnorderedElementsAre(2, 3, 4));
        EXPECT_EQ(order[4], 5);
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6 * 2);
    // Each start adds to the count, whether or not the run was finished.
    EXPECT_EQ(GetStageCount(1, 1), 100);
}

TEST_F(BattleManagerTest, ALaterStartGrantsTheSkippedExperienceAndTheTableEndsLevelling) {
    Start(1, 3);
    EXPECT_EQ(ENERGY::Energy(), 15);
    // The skipped stages 0 to 2 give 0 + 10 + 25 = 35 experience. Level 2 takes 10 and level 3
    // takes 20, which leaves 5.
    EXPECT_EQ(RunRecord::BattleData().playerLevel, 3);
    EXPECT_EQ(RunRecord::BattleData().currentExp, 5);
    BattleRewards::AddExp(500);
    // Level 4 is the last row, so the large gain stops there, and the need becomes a number out of
    // reach.
    EXPECT_EQ(RunRecord::BattleData().playerLevel, 4);
    EXPECT_EQ(BattleRewards::NeedExp(), 1000000);
}

TEST_F(BattleManagerTest, ARecordThatTheTablesDoNotFitIsNotContinued) {
    // Each breaks one rule: a chapter without a row, a zone past the last of seven, a negative
    // zone, a stage without a row, and a list shorter than the table's.
    const std::function<void(CDBBattle&)> damages[] = {
        [](CDBBattle& record) { record.playChapter = 77; }, [](CDBBattle& record) { record.playZoneIndex = 7; },
        [](CDBBattle& record) { record.playZoneIndex = -1; }, [](CDBBattle& record) { record.listStage[6] = 99; },
        [](CDBBattle& record) { record.listStage.pop_back(); }};
    for (const auto& damage : damages) {
        Start(1);
        // The undamaged record is continued first, which shows that the refusal below comes from
        // the damage alone.
        ContinueBattle(true);
        EXPECT_TRUE(RunRecord::Run().needAbilityLoad);
        damage(RunRecord::BattleData());
        ContinueBattle(true);
        EXPECT_FALSE(RunRecord::Run().needAbilityLoad);
    }
    // Declining to continue also drops the saved run.
    ContinueBattle(false);
    EXPECT_FALSE(CDBBattle::Load().isBattle);
}

TEST_F(BattleManagerTest, TheSettlementPaysWhatWasDrawnAndSkipsRowsThatAreGone) {
    Start(1);
    const int goldBefore = ACCOUNT::Coin();
    // No reward row has this index, so the settlement has to pass over it and still pay the
    // others.
    RunRecord::BattleData().AddRewardData({99});
    EXPECT_EQ(BattleRewards::GetRewardIndex(1), 1);
    EXPECT_EQ(BattleRewards::GetRewardIndex(2), 2);
    // A group without rows draws 0, meaning nothing.
    EXPECT_EQ(BattleRewards::GetRewardIndex(3), 0);
    EXPECT_EQ(BattleRewards::GetAdsRewardIndex(1), 1);
    // A defeat still pays what was drawn, but clears no chapter.
    BattleState::SetState(eBATTLE_STATE::DEFEAT2);
    BattleRewards::Settle();
    EXPECT_EQ(ACCOUNT::Coin(), goldBefore + 70);
    EXPECT_EQ(CDBItem::GetItemCount(1001), 3);
    EXPECT_FALSE(CHAPTER::IsClearNormal(1));
    EXPECT_FALSE(CDBBattle::Load().isBattle);
    EXPECT_FALSE(RunRecord::IsCleared());
}

TEST_F(BattleManagerTest, ClearingADungeonCostsNoEnergyAndOpensNoChapter) {
    Start(10);
    BattleRewards::ClearBattle();
    BattleRewards::Settle();
    EXPECT_TRUE(RunRecord::IsCleared()) << "a settled run still knows that it was won";
    // The table asks 5 for this chapter, yet all 20 remain.
    EXPECT_EQ(ENERGY::Energy(), 20);
    EXPECT_FALSE(Selection::IsClearStage(1, false));
    EXPECT_EQ(CHAPTER::UNLOCK_LV(), 0);
    // The win is remembered until the state returns to READY.
    BattleState::SetState(eBATTLE_STATE::READY);
    EXPECT_FALSE(RunRecord::IsCleared());
}

TEST_F(BattleManagerTest, ADungeonEarnsTheStarsAndRecordsOfItsOwnGroupAndNotOfTheChapterShown) {
    MissionManager::Build();
    // The lobby shows group 1 while the run belongs to group 3, so crediting the selected group
    // would fail the checks below.
    Selection::SetSelectStageGroup(1);
    Start(10);
    MissionManager& missions = MissionManager::Instance();
    // The mission spans floors 1 to 2, and both are passed before the run is cleared.
    for (int floor = 1; floor <= 2; ++floor) {
        RunRecord::BattleData().playZoneIndex = floor;
        MissionCheck(true);
        MissionCheck(false);
    }
    BattleRewards::ClearBattle();
    BattleRewards::Settle();

    EXPECT_TRUE(missions.GetData(3)->IsClear(1, 0));
    EXPECT_FALSE(missions.GetData(1)->IsClear(1, 0));
    EXPECT_TRUE(RECORD::Load(3, 1));
    EXPECT_FALSE(RECORD::Load(1, 1));
    EXPECT_TRUE(CHAPTER::GetStageData(3).isClear);
    EXPECT_EQ(CHAPTER::GetStageData(1).topFloor, 0);
}

TEST_F(BattleManagerTest, AnAbilityAtItsTopLevelIsNeitherDrawnNorSold) {
    // Both draws give row 1, whose share of 100000 takes in every draw.
    EXPECT_THAT(DrawDroneProducts(1), ElementsAre(1, 1));
    // One level is already the top for this ability, so both the ad reward and the shop must drop
    // it.
    AbilityManager::Lvup(eABILITY_TYPE::PIERCING);
    EXPECT_EQ(BattleRewards::GetAdsRewardIndex(1), 0);
    // The key lies beyond the last share, so no draw reaches it.
    EXPECT_THAT(DrawDroneProducts(1), IsEmpty());
}

TEST_F(BattleManagerTest, AbilitiesAddUpOrReplaceAndAreOfferedByTheirPool) {
    using namespace AbilityManager;
    using enum eABILITY_TYPE;
    AbilityStat stat;
    for (int level = 0; level < 2; ++level) {
        stat.UpStatus(ATK_UP_S, {.m_ATK = 10, .m_Avalue = 5, .m_Rvalue = 10}, 123, 0);
        stat.UpStatus(STACK_SHOT, {.m_Avalue = 4 - level, .m_Rvalue = 50}, 0, 0);
    }
    // Each level adds 5 and ten percent of 123, about 17, so two levels make 34.
    EXPECT_EQ(stat.atk, 34);
    EXPECT_FLOAT_EQ(stat.dmgFow, 1.2f);
    // The stack count is replaced by the latest level, 4 and then 3, while the rate adds up: 50 +
    // 50.
    EXPECT_EQ(stat.stackCount, 3);
    EXPECT_EQ(stat.GetRValue(STACK_SHOT), 100);

    using ::testing::Field;
    // This id is a pool of its own: it offers only its own rows, whereas an ordinary level offers
    // all rows up to it.
    EXPECT_THAT(GetUnlearned(HEAL_ZONE_UNLOCK_ID), Each(Field(&Data_AbilityRow::m_UnlockLv, HEAL_ZONE_UNLOCK_ID)));
    EXPECT_THAT(GetUnlearned(2), Each(Field(&Data_AbilityRow::m_UnlockLv, ::testing::Le(2))));
    const size_t offered = GetUnlearned(2).size();
    Lvup(PIERCING);
    Lvup(MULTI, true);
    // Only PIERCING leaves the offer, as it has reached its top level.
    EXPECT_EQ(GetUnlearned(2).size(), offered - 1);
    EXPECT_THAT(GetLearnList(), ElementsAre(PIERCING, MULTI));
    // MULTI, learned with `true`, counts as learned but is not written to the run's record.
    EXPECT_THAT(RunRecord::GetLearnAbility(), ElementsAre(PIERCING));
}

} // namespace
} // namespace game
