/*
 * Follows star missions from the floors of a run to the saved record and its rewards. Each floor
 * is opened by CheckStartMission and closed by CheckEndMisison, with the hits counted in between
 * in the battle data. Stars belong to the run until SaveData enters them in the record of the
 * current stage group. An interruption is a restart followed by Build, which reads records and
 * battle data back from the store.
 */
#include "account/CDBItem.h"
#include "account/Record.h"
#include "account/missions/MissionManager.h"
#include "engine/store/Store.h"
#include "support/AccountTest.h"

namespace game {
namespace {

using namespace MissionType;

class MissionTest : public AccountTest {
protected:
    void SetUp() override {
        // The chapter links stage group 1 and, as its hard mode, group 2. Both share mission group
        // 7, so stars entered in the wrong record would show up.
        WriteTable("Data_Chapter", "UniqueIndex,LinkStageGroup,HardModGroup", {"1,1,2"});
        WriteTable("Data_StageGroup", "UniqueIndex,stageMissionGroup", {"1,7", "2,7"});
        // Mission 1 covers floors 1 and 2, mission 2 floors 3 and 4. The third condition of
        // mission 1 is not met by the floors played here, so a clean pass earns two stars.
        WriteTable("Data_Stage_Mission",
                   "UniqueIndex,group,missionIndex,startfloor,endfloor,missionType01,missionType02,missionType03,"
                   "missionValue03",
                   {"1,7,1,1,2,1,2,9,20", "2,7,2,3,4,1,2,6,90"});
        MissionManager::Build();
    }

    static MissionManager& Missions() { return MissionManager::Instance(); }
    static CDBMissionBattleData& Counts() { return MissionManager::battleData(); }
    static void PlayFloor(int floor, int hits = 0) {
        Missions().CheckStartMission(floor);
        Counts().nDamagedCount += hits;
        Missions().CheckEndMisison(floor);
    }
    void Interrupt() {
        SaveAndRestart();
        MissionManager::Build();
    }
};

// Every case is judged against the same run of 2 hits, 20 kills and 90.9 seconds. `early` is the
// answer during play and `atEnd` the one when the mission's last floor is done. Two hits are fewer
// than 3 but not fewer than 2, and 90.9 seconds still pass a limit of 90, because the fraction is
// dropped. Kills can already be won during play, where reaching the number is enough; at the end
// they must exceed it. An unknown type, 77, is never met.
TEST_F(MissionTest, EachTypeIsJudgedAtItsLimit) {
    CDBItem::Build(true);
    Counts().nDamagedCount = 2;
    Counts().nMonsterKill = 20;
    Counts().AddTime(90.9f);
    struct Case {
        int type, condition;
        bool early, atEnd;
    };
    const Case cases[] = {{kFinish, 0, false, true},          {kNoHit, 0, false, false},
                          {kNoHitAlso, 5, false, false},      {kFewerHitsThan, 3, false, true},
                          {kFewerHitsThan, 2, false, false},  {kWithinSeconds, 90, false, true},
                          {kWithinSeconds, 89, false, false}, {kWearItem, 10102, false, true},
                          {kWearItem, 10103, false, false},   {kKills, 19, true, true},
                          {kKills, 20, true, false},          {kKills, 21, false, false},
                          {kLearnAbility, 11, false, false},  {77, 0, false, false}};
    for (const auto& [type, condition, early, atEnd] : cases) {
        BattleMission mission = {1, 0, type, condition};
        EXPECT_EQ(Missions().UpdateMission(mission), early) << type << ", " << condition;
        EXPECT_EQ(Missions().UpdateEndMission(mission), atEnd) << type << ", " << condition;
    }
}

TEST_F(MissionTest, StarsOfALostRunAreKeptAndNotEarnedAgain) {
    Missions().SetCurrentMission(Missions().GetData(2));
    MissionManager::ResetBattleData();
    // These hits fall before mission 1 begins at floor 1, so they must not cost it the star for
    // taking no hits.
    PlayFloor(0, 5);
    for (const int floor : {1, 2, 3}) PlayFloor(floor);
    // The record knows nothing of the run's stars until SaveData. Floor 3 has only begun mission
    // 2, which therefore adds none.
    EXPECT_EQ(Missions().GetEveryStarCount(2), 0);
    Missions().SaveData();

    Interrupt();
    EXPECT_EQ(Missions().GetEveryStarCount(2), 2);
    EXPECT_EQ(Missions().GetEveryStarCount(1), 0);
    EXPECT_TRUE(GameManager::RECORD::Load(2, 1));
    EXPECT_FALSE(GameManager::RECORD::Load(1, 1));

    Missions().SetCurrentMission(Missions().GetData(2));
    MissionManager::ResetBattleData();
    for (const int floor : {1, 2}) PlayFloor(floor, 1);
    // The star counts as earned from the start, despite the hits of this run, and is not entered
    // in `clearList` a second time.
    EXPECT_TRUE(Missions().listActiveMisison()[1].isClear);
    EXPECT_TRUE(Counts().clearList.empty());
}

TEST_F(MissionTest, AContinuedRunKeepsItsStarsAndCounts) {
    MissionManager::ResetBattleData();
    for (const int floor : {1, 2}) PlayFloor(floor);
    PlayFloor(3, 1);

    Interrupt();
    Missions().SetMission(4);
    // No mission covers floor 99, so the one chosen for floor 4 stays current.
    Missions().SetMission(99);
    EXPECT_EQ(Missions().currentMissionIndex(), 2);
    PlayFloor(4);
    Missions().SaveData();
    // The stars of floors 1 and 2 were never saved by SaveData, so they come from the battle data
    // that outlived the restart.
    EXPECT_EQ(Missions().currentMission()->GetStarCount(1), 2);
    EXPECT_FALSE(Missions().currentMission()->IsClear(2, 1)) << "the hit before the interruption counts";
    EXPECT_TRUE(Missions().currentMission()->IsClear(2, 2));
}

TEST_F(MissionTest, AContinuedRunDoesNotTakeTheStarsOfTheRunBefore) {
    Missions().SetCurrentMission(Missions().GetData(2));
    for (const int floor : {1, 2}) PlayFloor(floor);
    Missions().SaveData();
    MissionManager::ResetBattleData();

    Interrupt();
    Missions().SetMission(0);
    Missions().SaveData();
    // ResetBattleData must clear the stored battle data too, or this SaveData would credit group 1
    // with the stars won in group 2.
    EXPECT_EQ(Missions().GetEveryStarCount(1), 0);
}

TEST_F(MissionTest, RewardsAreTakenOnceAndStarsAndRewardsOutliveALongerTable) {
    // Saved when the table had only the first mission group, with a star and its reward taken.
    Store::SetString("mission_data_1", R"({"listReward":[10],"listStageGroup":[{"index":1,"isGetReward":true,)"
                                       R"("listMission":[{},{},{"index":2,"nType":9,"isClear":true}]}]})");
    // Each entry names a mission and a star position counted from 0. `1_0` and `2_1` fit; mission
    // 9, position 7 and `x` do not and are passed over.
    Store::SetString("battle_mission_data", R"({"clearList":["1_0","9_0","1_7","x","2_1"]})");
    Interrupt();
    Missions().SaveData();
    CDBMission& record = *Missions().GetData(1);
    // Mission 1 has the star saved at position 2 and the one from `1_0`, mission 2 only the one
    // from `2_1`. The three together allow the reward for 3 stars but not the one for 4.
    EXPECT_EQ(std::tuple(record.GetStarCount(1), record.GetStarCount(2)), std::tuple(2, 1));
    EXPECT_TRUE(record.IsCanGet(3));
    EXPECT_FALSE(record.IsCanGet(4));
    EXPECT_FALSE(record.GetStarReward(10));
    EXPECT_TRUE(record.GetStarReward(3));
    EXPECT_FALSE(record.GetStageReward(1));
    EXPECT_TRUE(record.GetStageReward(2));
    for (const int missing : {0, 3}) EXPECT_FALSE(record.GetStageReward(missing));

    Interrupt();
    EXPECT_FALSE(Missions().GetData(1)->IsCanGet(3));
    EXPECT_FALSE(Missions().GetData(1)->GetStageReward(2));
    EXPECT_EQ(Missions().GetData(1)->GetEveryStarCount(), 3);
    // The chapter has only two stage groups.
    EXPECT_EQ(Missions().GetData(3), nullptr);

    // One that cannot be read starts over.
    Store::SetString("mission_data_1", "{");
    Interrupt();
    EXPECT_EQ(Missions().GetData(1)->GetEveryStarCount(), 0);
    // The record taken before is gone with the unreadable text, so the reward can be claimed
    // again.
    EXPECT_TRUE(Missions().GetData(1)->GetStageReward(1));
}

TEST_F(MissionTest, TextsSpellOutTheCondition) {
    EXPECT_EQ(MissionManager::GetString(kWithinSeconds, 125, true), "Within 2:05");
    // The bracket shows the 1 hit so far against the limit and appears only when the last argument
    // asks for it.
    EXPECT_EQ(MissionManager::GetString(kFewerHitsThan, 3, 1, true), "Take fewer than 3 hits (1/3)");
    EXPECT_EQ(MissionManager::GetString(kNoHit, 0, 1, false), "Take no hits");
}

} // namespace
} // namespace game
