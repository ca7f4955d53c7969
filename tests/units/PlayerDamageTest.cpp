/*
 * Checks what lowers, restores and protects the player's health: hits of different kinds, dodging,
 * death and revival, timed invincibility, and what carries over from one scene to the next. Tables
 * and talent levels that a test replaces are written before Enter, so the player starts with them.
 * The rest is a sequence of hits and waits in which each expected health builds on the one before,
 * so changing one wait or one hit shifts all the numbers after it.
 */
#include "account/CDBBattle.h"
#include "account/Talent.h"
#include "battle/BattleState.h"
#include "engine/core/Scenes.h"
#include "engine/graph/StateMachine.h"
#include "stage/FollowPosition.h"
#include "support/RangeTest.h"

namespace game {
namespace {

using enum eABILITY_TYPE;
using PlayerDamageTest = RangeTest;

TEST_F(PlayerDamageTest, EachKindOfHitMeetsItsOwnDefenceAndStartsTheGraceTime) {
    Enter();
    // The shot costs 95 of its 100, and the crash 0.4 seconds later falls into the grace time and
    // costs nothing.
    ShootAtPlayer(Dummy(0, 20), 100);
    RunSeconds(0.4);
    m_player->OnTakeCrashDamage(100);
    EXPECT_EQ(m_player->Hp(), 905);
    RunSeconds(0.5);
    // The crash of 10 takes no health and starts no grace time, so the crash of 100 right after it
    // still lands, for 90.
    m_player->OnTakeCrashDamage(10);
    m_player->OnTakeCrashDamage(100);
    EXPECT_EQ(m_player->Hp(), 815);
    RunSeconds(0.6);
    // This kind meets no defence and takes the full 100. Three hits have cost health by now, yet
    // the count is 4, so one that cost nothing is counted too.
    m_player->OnTakeDamageImmediately(100);
    EXPECT_EQ(m_player->Hp(), 715);
    EXPECT_EQ(m_player->damagedCount, 4);

    // The wait lets the grace time run out, so that only the READY state can be what stops this
    // hit.
    RunSeconds(0.6);
    BattleState::SetState(eBATTLE_STATE::READY);
    m_player->OnTakeDamageImmediately(100);
    EXPECT_EQ(m_player->Hp(), 715);
}

TEST_F(PlayerDamageTest, ADodgeHeals) {
    WriteTable("Data_Character", "UniqueIndex,Resource,MaxHp,dodge,dodge_Recovery", {"1,Prefabs/Hero/Pip,1000,99,2"});
    Enter();
    m_player->SetHp(500);
    m_player->OnTakeCrashDamage(100);
    // The dodge gives back 20, which is 2 percent of the 1000 maximum, and the hit is not counted.
    EXPECT_EQ(std::pair(m_player->Hp(), m_player->damagedCount), std::pair(520, 0));
}

TEST_F(PlayerDamageTest, TheFallenStayDownUntilRevived) {
    Enter();
    m_player->OnTakeDamageImmediately(1500);
    // The total records the whole blow of 1500, although there was only 1000 health to lose.
    EXPECT_EQ(CDBBattle::Current().fTotalDamaged, 1500);
    m_player->Heal(100);
    PushStick(true);
    RunSeconds(1);
    EXPECT_EQ(m_player->Hp(), 0);
    EXPECT_EQ(m_player->Position(), Vec3::Zero);

    m_player->OnRevive();
    BattleState::SetState(eBATTLE_STATE::BATTLE);
    Time::SetScale(1);
    PushStick(false);
    RunFrames(2);
    EXPECT_EQ(m_player->Fsm()->CurrentState(), "getUp");
    // Protection after a revival ends about three seconds in: a hit after 2.8 does nothing, and
    // one 0.3 later takes its 1.
    RunSeconds(2.8);
    m_player->OnTakeDamageImmediately(1);
    EXPECT_EQ(m_player->Hp(), 1000);
    RunSeconds(0.3);
    m_player->OnTakeDamageImmediately(1);
    EXPECT_EQ(m_player->Hp(), 999);
}

TEST_F(PlayerDamageTest, InvincibilityComesRoundAndAtItsSecondLevelTurnsShotsIntoHealth) {
    Enter();
    Learn(INVINCIBILITY, 2);
    m_player->SetHp(500);
    const auto dummy = Dummy(0, 20);
    RunSeconds(0.9);
    EXPECT_FALSE(m_player->isInvincibility);
    // The shot leaves before the bubble is up and arrives while it stands, so it adds 15 health
    // where it would have taken some.
    ShootAtPlayer(dummy, 100);
    RunSeconds(0.5);
    EXPECT_EQ(m_player->Hp(), 515);
    EXPECT_TRUE(FindObject("Bubble"));
    RunSeconds(0.8);
    EXPECT_FALSE(FindObject("Bubble"));
}

TEST_F(PlayerDamageTest, HealthAndBallsOutlastTheSceneButNotTheRun) {
    Enter();
    Learn(FLAME_BALL, 3);
    m_player->SetHp(400);
    // A second scene without weapons leaves only the balls among the bullets, and health stays at
    // 400 instead of being refilled.
    Enter({});
    EXPECT_EQ(m_player->Hp(), 400);
    EXPECT_EQ(Shots().size(), 4);
    PlayerBase::ClearData();
    Enter({});
    EXPECT_EQ(m_player->Hp(), 1000);
}

// With one shield and two balls, the balls sit a quarter turn apart and the shield takes no share of the half turn.
TEST_F(PlayerDamageTest, BallsShareHalfATurnAndAShieldTakesNoShare) {
    WriteTable("Data_SkillAbility", "UniqueIndex,Group,Lv,Avalue,Rvalue",
               {"1,401,1,0,40", "2,401,2,0,20", "3,402,1,0,40", "4,405,1,0,0"});
    Enter();
    Learn(SHIELD);
    Learn(FLAME_BALL, 2);
    // Gives each carrier's unsigned angle from world forward, in the order the components are
    // found. ElementsAre checks that order as well.
    const auto turns = [](std::string_view name) {
        std::vector<float> degrees;
        for (const Ref<FollowPosition>& carrier : FindComponents<FollowPosition>()) {
            if (carrier->Owner().Name() == name)
                degrees.push_back(std::abs(Vec3::SignedAngle(Vec3::Forward, carrier->Owner().Forward(), Vec3::Up)));
        }
        return degrees;
    };
    EXPECT_THAT(turns("FlameBalls"), testing::ElementsAre(testing::FloatNear(0, 0.01), testing::FloatNear(90, 0.01)));
    EXPECT_THAT(turns("Shields"), testing::ElementsAre(testing::FloatNear(0, 0.01)));

    // A third ball of another kind makes the share 180 / 3 = 60. The frost ball takes the place at
    // 60, and the second flame ball moves from 90 to 120.
    Learn(FROZEN_BALL);
    EXPECT_THAT(turns("FlameBalls"), testing::ElementsAre(testing::FloatNear(0, 0.01), testing::FloatNear(120, 0.01)));
    EXPECT_THAT(turns("FrostBalls"), testing::ElementsAre(testing::FloatNear(60, 0.01)));
}

TEST_F(PlayerDamageTest, ATalentCountsAtItsOwnLevelUpToTheTop) {
    WriteTable("Data_TalentAbility", "UniqueIndex,Group,Level,Value", {"1,11,1,5", "2,11,2,9"});
    GameManager::TALENT::SetLevel(11, 2);
    Enter();
    // Only the row of the current level counts: 9, not 5 and not their sum of 14. A talent without
    // a level gives 0.
    EXPECT_EQ(m_player->GetTalentValue(eTALENT_TYPE::EXP_UP), 9);
    EXPECT_EQ(m_player->GetTalentValue(eTALENT_TYPE::LUCKY), 0);
}

} // namespace
} // namespace game
