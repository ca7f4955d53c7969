/*
 * Fires single shots at dummies and reads off who lost how much health, to pin down how a shot
 * ends, is used again, and changes with an ability learnt. The fixture enters the range with the
 * player holding its fire, so no stray shot blurs the counts. Dummies stand still and a plain hit
 * takes 100, so the damages can be compared exactly.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "support/RangeTest.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

using enum eABILITY_TYPE;
using testing::ElementsAre;

class BaseBulletTest : public RangeTest {
protected:
    BaseBulletTest() { Enter(); }

    /// Halts the orbits where they start: straight ahead of the player and behind it.
    static void StopOrbits() { FindObject("wheel")->GetComponent<Animator>()->speed = 0; }
};

TEST_F(BaseBulletTest, AShotEndsAtTheFirstMonsterAndIsUsedAgain) {
    const auto first = Dummy(0, 20), second = Dummy(0, 40);
    const auto shot = Shoot();
    // The first shot is still in flight, so this must be another object; once the first has ended,
    // `Shoot` gives it out again.
    EXPECT_NE(Shoot(Vec3::Right), shot);
    RunSeconds(0.5);
    EXPECT_THAT((std::array{Taken(first), Taken(second)}), ElementsAre(100, 0));
    EXPECT_EQ(Shoot(), shot);
    RunSeconds(0.5);
    EXPECT_EQ(Taken(first), 200);

    // Long enough unused for `GC` to destroy the idle shot, which turns the reference false.
    Skip(Span::FromSeconds(31));
    BaseBullet::GC();
    RunFrames();
    EXPECT_FALSE(shot);
}

TEST_F(BaseBulletTest, PiercingHurtsTwoInARow) {
    Learn(PIERCING);
    const auto first = Dummy(0, 20), second = Dummy(0, 40), third = Dummy(0, 60);
    Shoot();
    RunSeconds(0.7);
    EXPECT_THAT((std::array{Taken(first), Taken(second), Taken(third)}), ElementsAre(100, 70, 0));
}

TEST_F(BaseBulletTest, AReboundTurnsOnceToTheNearest) {
    Learn(REBOUND);
    // From the first monster `near` is 25 away (20 across, 15 on) and `far` 40, so the one turn
    // goes to `near`.
    const auto first = Dummy(0, 20), far = Dummy(-40, 20), near = Dummy(20, 35);
    Shoot();
    RunSeconds(1);
    EXPECT_THAT((std::array{Taken(first), Taken(near), Taken(far)}), ElementsAre(100, 70, 0));
    EXPECT_TRUE(Shots().empty());
}

TEST_F(BaseBulletTest, VenomAtItsSecondLevelAlsoPoisonsThoseBeside) {
    for (const int level : {1, 2}) {
        // Without this the second round would learn two levels on top of the first.
        AbilityManager::ClearData();
        Learn(POISON, level);
        const auto target = Dummy(0, 20), beside = Dummy(15, 20), far = Dummy(26, 20);
        Shoot();
        RunSeconds(1.3);
        // The shot's own 100, then the ticks so far.
        const int ticks = Taken(target) - 100;
        EXPECT_GT(ticks, 0) << level;
        EXPECT_EQ(Taken(beside), level == 2 ? ticks : 0) << level;
        EXPECT_EQ(Taken(far), 0) << level;
        for (const auto& dummy : {target, beside, far}) dummy->SetHp(0);
        RunFrames();
    }
}

TEST_F(BaseBulletTest, AWallStopsEveryShotAlongTheSameWay) {
    for (int i = 0; i < 3; ++i) {
        Shoot();
        RunSeconds(1);
        EXPECT_TRUE(Shots().empty());
    }
}

TEST_F(BaseBulletTest, AReflectingShotBouncesThreeTimesAndPaysForTheFirst) {
    Learn(REFLECT);
    const auto shot = Shoot();
    shot->lifeTime = 20;
    // The shot sets out towards +z, so the first wall sends it to -z. The damage falls to 70 at
    // the first bounce and stays there, rather than dropping to 49 at the second.
    for (const float way : {-1.0f, 1.0f, -1.0f}) {
        ASSERT_TRUE(RunUntil([&] { return shot->Direction().z * way > 0.99f; }, 2));
        EXPECT_EQ(shot->AttackDamage(), 70);
    }
    EXPECT_TRUE(RunUntil([] { return Shots().empty(); }, 2));
}

TEST_F(BaseBulletTest, AMonstersShotPassesMonstersAndEndsWithItsShooter) {
    const auto shooter = Dummy(0, 80), between = Dummy(0, 65);
    const auto shot = ShootAtPlayer(shooter, 100);
    // Time for the shot to pass z 65 but not to reach the player, which would end it.
    RunSeconds(0.6);
    EXPECT_EQ(Taken(between), 0);
    EXPECT_TRUE(shot->IsRunning());
    shooter->SetHp(0);
    RunFrames();
    EXPECT_FALSE(shot->IsRunning());
}

TEST_F(BaseBulletTest, ABallHurtsAgainAndAgainAndSurvivesItsKills) {
    Learn(FLAME_BALL);
    StopOrbits();
    const auto weak = Dummy(-4, 17, 60), alsoWeak = Dummy(4, 17, 60);
    // A touch takes 40: 60 becomes 20 at once, and a second touch within 0.3 s kills.
    RunFrames(2);
    EXPECT_EQ(weak->Hp(), 20);
    RunSeconds(0.3);
    EXPECT_FALSE(weak->IsAlive());
    EXPECT_FALSE(alsoWeak->IsAlive());
    EXPECT_EQ(Shots().size(), 2);
}

TEST_F(BaseBulletTest, TheShieldStopsOnlyMonstersShots) {
    Learn(SHIELD);
    StopOrbits();
    const auto dummy = Dummy(0, 40);
    ShootAtPlayer(dummy, 100);
    Shoot();
    RunSeconds(1);
    EXPECT_EQ(std::pair(m_player->Hp(), Taken(dummy)), std::pair(1000, 100));
}

} // namespace
} // namespace game
