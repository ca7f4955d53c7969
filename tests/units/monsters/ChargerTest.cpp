/*
 * Follows the beetle's state machine through a whole charge: fight, aim, brace, dash and recover,
 * with a return to brace while charges are left. Tests spawn the beetle into m_beetle first, since
 * the helpers read it, and then wait for states by name. They compare what the machine does with
 * what the player is shown, and check that a dash ends by time as well as by distance.
 */
#include "engine/animation/Animator.h"
#include "engine/graph/Parameters.h"
#include "engine/graph/StateMachine.h"
#include "engine/ui/widgets/Label.h"
#include "support/MonsterTest.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The shipped beetle, whose machine charges.
class ChargerTest : public MonsterTest {
protected:
    std::string_view State() const { return m_beetle->Fsm()->CurrentState(); }
    bool RunUntilState(std::string_view state, double seconds = 10) {
        return RunUntil([&] { return State() == state; }, seconds);
    }
    /// Whatever the tree drew, the next charge comes `charges` times in a row.
    void NextChargeComes(int charges) {
        // The number is set while the machine aims, after the tree's draw and before the charge
        // shows its count. A failed wait leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(RunUntilState("aim"));
        m_beetle->Container().Set("charges", charges);
    }
    std::string Badge() { return m_beetle->GetTransformByName("chargeCount")->GetComponent<Label>()->Text(); }
    bool Shows(std::string_view name) { return m_beetle->GetTransformByName(name)->ActiveInHierarchy(); }
    Animator& Animation() { return *m_beetle->GetAnimator(); }

    Ref<MonsterBase> m_beetle;
};

TEST_F(ChargerTest, ItChasesAndShakesOffHitsTwiceAsFastWhileChasing) {
    m_beetle = Spawn("beetle", {0, 0, 90});
    ASSERT_TRUE(RunUntilState("fight"));
    const float before = Vec3::Distance(m_beetle->Position(), m_player->Position());
    const float weight = m_beetle->Weight();
    Hit(*m_beetle, {.dmg = 1, .knockPower = 1});
    // The hit adds a tenth to the weight, and a quarter of a second of chasing takes half of that
    // away again.
    EXPECT_NEAR(m_beetle->Weight(), weight * 1.1f, 0.01f);
    RunSeconds(0.25);
    EXPECT_EQ(State(), "fight");
    EXPECT_NEAR(m_beetle->Weight(), weight * 1.05f, 0.03f) << "two updates a frame";
    EXPECT_LT(Vec3::Distance(m_beetle->Position(), m_player->Position()), before - 2);
}

TEST_F(ChargerTest, ItShowsItsWayAndCountThenChargesAlongThatWayAsFarAsItSaid) {
    m_beetle = Spawn("beetle", {0, 0, 40});
    NextChargeComes(2);
    ASSERT_TRUE(RunUntilState("brace", 1));
    EXPECT_EQ(Animation().StateName(), "brace");
    RunFrames(2);
    EXPECT_EQ(Badge(), "2");
    EXPECT_TRUE(Shows("chargeBadge"));
    EXPECT_TRUE(Shows("rushMark"));
    // Taken during the brace, so it is the way the mark showed, whatever the player does next.
    const Vec3 way = m_beetle->Forward();
    // The player steps aside, but the charge keeps to the way that the mark showed.
    m_player->Agent()->Warp(kMiddle + Vec3{25, 0, 0});
    ASSERT_TRUE(RunUntilState("dash", 1));
    const Vec3 from = m_beetle->Position();
    // Gives the animator time to follow the machine into the dash.
    RunFrames(2);
    EXPECT_TRUE(Animation().GetBool("isCharging"));
    EXPECT_EQ(Animation().StateName(), "rush");
    EXPECT_FALSE(m_beetle->BTree()->IsPlaying());

    ASSERT_TRUE(RunUntil([&] { return State() != "dash"; }, 1));
    const Vec3 run = m_beetle->Position() - from;
    // The charge covers about 40 and stays within roughly 8 degrees of the way shown.
    EXPECT_NEAR(run.Length(), 40, 2.5f);
    EXPECT_NEAR(Vec3::Dot(run.Normalized(), way), 1, 0.01f);
    EXPECT_FALSE(Animation().GetBool("isCharging"));

    // The second of the two.
    ASSERT_TRUE(RunUntilState("brace", 1));
    RunFrames(2);
    // The badge counts the charges still to come, including the one being braced.
    EXPECT_EQ(Badge(), "1");
    ASSERT_TRUE(RunUntilState("recover", 2));
    EXPECT_FALSE(m_beetle->ConIsAttack());
    ASSERT_TRUE(RunUntilState("fight", 2));
    EXPECT_FALSE(Shows("chargeBadge"));
}

TEST_F(ChargerTest, AFrozenChargeStandsAndStillEndsInTime) {
    m_beetle = Spawn("beetle", {0, 0, 40});
    NextChargeComes(1);
    ASSERT_TRUE(RunUntilState("dash", 2));
    // With no speed the beetle can never cover its distance, so only the time limit of about 0.75
    // seconds can end the dash.
    m_beetle->ChangeMoveSpeed(0);
    const Vec3 from = m_beetle->Position();
    const double start = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return State() != "dash"; }, 2));
    EXPECT_NEAR(Time::Now() - start, 0.75, 0.05);
    EXPECT_LT(Vec3::Distance(m_beetle->Position(), from), 0.5f);
}

} // namespace
} // namespace game
