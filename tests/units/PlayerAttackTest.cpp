/*
 * Checks what the player's attack puts into the air and what it does to targets, for learned
 * abilities, equipped weapons, movement and talents. Every test begins its fight with Enter, which
 * takes the weapons it needs. The exact tests then trigger one attack by hand through
 * OnAnimationAttack01 or Shoot and read the bullets. The timing tests let frames run and watch
 * Shots or the health of dummies, so their limits are in game seconds. What is learned in a test
 * adds up, so the order of its steps matters.
 */
#include "account/Talent.h"
#include "engine/core/Scenes.h"
#include "support/RangeTest.h"
#include "units/player/abilities/AbilityManager.h"

namespace game {
namespace {

using enum eABILITY_TYPE;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class PlayerAttackTest : public RangeTest {
protected:
    /// Each shot's heading in degrees, and how far to the right of the first muzzle it starts.
    using Shape = std::vector<std::pair<int, int>>;

    // Old bullets are destroyed first, so Shots() holds this volley alone. Calling the animation
    // event directly fires without waiting for a target or for the weapon's interval. Offsets are
    // taken along the world x axis, so they mean "to the right" only while the player faces +z.
    Shape Volley() {
        BaseBullet::DestroyAll();
        m_player->OnAnimationAttack01();
        Shape shape;
        // A shot straight back may come out with a yaw on either side of the half turn, so -179.6
        // and 179.6 are both written as 180.
        for (const Ref<BaseBullet>& shot : Shots()) {
            shape.emplace_back(
                std::abs(shot->Direction().Yaw()) > 179 ? 180 : Math::RoundToInt(shot->Direction().Yaw()),
                Math::RoundToInt(shot->Position().x - m_player->GetShotPoint(0)->Position().x));
        }
        return shape;
    }

    /// The seconds at which `dummy` is hit.
    std::vector<double> HitTimes(Ref<MonsterBase> dummy, double seconds) {
        // Steps one frame at a time and notes the time at the end of a frame in which health
        // changed. Two hits landing in one frame therefore count once, and the times are no finer
        // than a frame.
        std::vector<double> times;
        for (const double start = Time::Now(); Time::Now() < start + seconds;) {
            const int before = dummy->Hp();
            RunFrames();
            if (dummy->Hp() != before) times.push_back(Time::Now() - start);
        }
        return times;
    }
};

TEST_F(PlayerAttackTest, AbilitiesShapeTheVolley) {
    Enter();
    // The level 0 row is the plain single shot. FOWARD widens the row around the muzzle: two shots
    // at -2 and 2, then three at -2, 0 and 2. The others keep the straight shot and add theirs to
    // it.
    const std::vector<std::tuple<eABILITY_TYPE, int, Shape>> cases{
        {FOWARD, 0, {{0, 0}}},
        {FOWARD, 1, {{0, -2}, {0, 2}}},
        {FOWARD, 2, {{0, -2}, {0, 0}, {0, 2}}},
        {BACK, 1, {{0, 0}, {180, 0}}},
        {BACK, 2, {{0, 0}, {180, -2}, {180, 2}}},
        {DIAG, 1, {{0, 0}, {45, 0}, {-45, 0}}},
        {DIAG, 2, {{0, 0}, {30, 0}, {-30, 0}, {60, 0}, {-60, 0}}},
        {SIDE, 1, {{0, 0}, {90, 0}, {-90, 0}}},
    };
    for (const auto& [ability, level, shape] : cases) {
        // Without this the abilities would pile up, and the BACK rows would still carry the FOWARD
        // levels learned before them.
        AbilityManager::ClearData();
        Learn(ability, level);
        EXPECT_THAT(Volley(), UnorderedElementsAreArray(shape)) << static_cast<int>(ability) << " at " << level;
    }
}

TEST_F(PlayerAttackTest, PistolsHalveTheDamageAndEachCoverOneSide) {
    Enter({kPistols});
    Learn(SIDE);
    // The second pistol starts 6 to the left of the first. SIDE adds one shot to each instead of a
    // pair: the right one fires at 90 and the left one at -90.
    EXPECT_THAT(Volley(), UnorderedElementsAreArray(Shape{{0, 0}, {90, 0}, {0, -6}, {-90, -6}}));
    EXPECT_EQ(Shots()[0]->AttackDamage(), 50);
}

TEST_F(PlayerAttackTest, TheScattergunSharesItsDamageAndWaitsUntilInRange) {
    Enter({kScattergun}, true);
    // Five pellets spread 4 degrees apart, each with 20 damage, so a full volley adds up to 100.
    EXPECT_THAT(Volley(), UnorderedElementsAreArray(Shape{{-8, 0}, {-4, 0}, {0, 0}, {4, 0}, {8, 0}}));
    EXPECT_EQ(Shots()[0]->AttackDamage(), 20);
    // The volley fired by hand must go, or the wait below would see its bullets at once.
    BaseBullet::DestroyAll();

    const auto dummy = Dummy(0, 70);
    EXPECT_FALSE(RunUntil([] { return !Shots().empty(); }, 2));
    dummy->SetPosition({0, 0, 50});
    EXPECT_TRUE(RunUntil([&] { return Taken(dummy) > 0; }, 1));
}

// Each step keeps the earlier ones: 100, then 120 for a moving shot, 180 with RAGE at 500 health
// (120 * 1.5), and 360 with CRI_UP_S (180 * 2).
TEST_F(PlayerAttackTest, DamageStacksUpInOrder) {
    Enter();
    EXPECT_EQ(Shoot()->AttackDamage(), 100);
    m_player->isMovingShot = true;
    EXPECT_EQ(Shoot()->AttackDamage(), 120);
    Learn(RAGE);
    m_player->SetHp(500);
    EXPECT_EQ(Shoot()->AttackDamage(), 180);
    Learn(CRI_UP_S);
    EXPECT_EQ(Shoot()->AttackDamage(), 360);

    Learn(STACK_SHOT);
    // One count changes nothing. The second raises the next shot to 540 (360 * 1.5) and is spent
    // by it, so the shot after that is back at 360.
    m_player->AddStackShotCount();
    EXPECT_EQ(Shoot()->AttackDamage(), 360);
    m_player->AddStackShotCount();
    EXPECT_EQ(Shoot()->AttackDamage(), 540);
    EXPECT_EQ(Shoot()->AttackDamage(), 360);
}

TEST_F(PlayerAttackTest, ItFiresSteadilyAtTheNearestAndWastesNothingOnTheDead) {
    Enter({kBlaster}, true);
    // The near dummy stands about 28 away, behind and to the left, and the far one 45 ahead, so
    // the player has to choose by distance and not by heading.
    const auto far = Dummy(0, 45), near = Dummy(-20, -20, 200);
    ASSERT_TRUE(RunUntil([&] { return !near->IsAlive(); }, 1.2));
    EXPECT_EQ(Taken(far), 0);

    const auto times = HitTimes(far, 2.7);
    ASSERT_THAT(times, testing::SizeIs(4));
    EXPECT_LT(times[0], 0.9);
    // The steady rhythm is read from the last two of the four hits.
    EXPECT_NEAR(times[3] - times[2], 0.55, 0.06);
}

TEST_F(PlayerAttackTest, EachLevelOfMultiAddsAVolley) {
    Enter({kBlaster}, true);
    Learn(MULTI, 2);
    // HitTimes counts frames, not bullets, so the three volleys must land on separate frames to
    // give 3.
    EXPECT_EQ(HitTimes(Dummy(0, 20), 0.7).size(), 3);
}

TEST_F(PlayerAttackTest, AMagazineFiresItsBurstAndReloads) {
    Enter({kPistols}, true);
    const auto times = HitTimes(Dummy(0, 20), 3);
    ASSERT_GE(times.size(), 3);
    // The burst is two volleys 0.35 apart, and the third has to wait 2.05 for the reload. Together
    // that is 2.4 seconds, which leaves 0.6 of the 3 for the first hit.
    EXPECT_NEAR(times[1] - times[0], 0.35, 0.06);
    EXPECT_NEAR(times[2] - times[1], 2.05, 0.1);
}

TEST_F(PlayerAttackTest, PistolsHitTwoMonstersAtOnce) {
    Enter({kPistols}, true);
    const auto left = Dummy(-25, 20), right = Dummy(30, 5);
    RunSeconds(1);
    // Each pistol takes its own target: two volleys of the burst at 50 a bullet make 100 on each,
    // and the reload keeps a third out of this second. The extra parentheses keep the macro from
    // splitting the array at its comma.
    EXPECT_THAT((std::array{Taken(left), Taken(right)}), ElementsAre(100, 100));
}

TEST_F(PlayerAttackTest, TheStickMovesAtOnceAndLettingGoFiresAtOnce) {
    Enter({kBlaster}, true);
    // The stick is already held when the dummy appears, so no shot can leave before the player
    // starts walking.
    PushStick(true);
    RunFrames(2);
    Dummy(60, 0);
    RunSeconds(1);
    EXPECT_NEAR(m_player->Position().z, 38, 1);
    EXPECT_TRUE(Shots().empty());

    // The player gains only about 10 in the next second, which fits 38 less 28. The second SLOW
    // does not add to the first while that one lasts.
    m_player->AddCondition(Condition::SLOW, -28, 1);
    m_player->AddCondition(Condition::SLOW, -38, 5);
    RunSeconds(1);
    EXPECT_NEAR(m_player->Position().z, 48, 1.5);
    // The stick is still held here, so only the block keeps the player in place.
    m_player->SetMoveBlock(true);
    RunSeconds(1);
    EXPECT_NEAR(m_player->Position().z, 48, 1.5);

    m_player->SetMoveBlock(false);
    PushStick(false);
    EXPECT_TRUE(RunUntil([] { return !Shots().empty(); }, 0.15));
}

TEST_F(PlayerAttackTest, LettingGoAsTheWeaponComesReadyEarnsAMovingShot) {
    GameManager::TALENT::AddLevel(static_cast<int>(eTALENT_TYPE::MOVIN_SHOT));
    Enter();
    // The moment to let go lies between 0.3 and 0.7 seconds after the attack. The last case also
    // shows that a moving shot earned before does not stay when the next release comes too late.
    for (const auto& [seconds, earned] : {std::pair{0.3, false}, {0.5, true}, {0.7, false}}) {
        m_player->OnAnimationAttack01();
        PushStick(true);
        RunSeconds(seconds);
        PushStick(false);
        RunFrames(2);
        EXPECT_EQ(m_player->isMovingShot, earned) << seconds;
    }
}

TEST_F(PlayerAttackTest, AKillHealsAndExplodes) {
    Enter();
    Learn(VAMPIRE);
    Learn(DEATH_BOMB);
    m_player->SetHp(500);
    Dummy(0, 30, 1);
    // It stands 11 beside the victim. Its 70 must come from the explosion, since a direct shot
    // would take 100.
    const auto beside = Dummy(11, 30);
    Shoot();
    RunSeconds(0.5);
    EXPECT_EQ(m_player->Hp(), 520);
    EXPECT_EQ(Taken(beside), 70);
}

TEST_F(PlayerAttackTest, WithoutAWeaponItOnlyStands) {
    Enter({}, true);
    Dummy(0, 20);
    RunSeconds(2);
    EXPECT_TRUE(Shots().empty());
}

TEST_F(PlayerAttackTest, ThePetFightsAndFollows) {
    Enter({kBlaster, kPet});
    const auto dummy = Dummy(0, 40, 60);
    // Health has to be seen at exactly 30, half of the 60, so the first hit takes 30 and does not
    // kill.
    EXPECT_TRUE(RunUntil([&] { return dummy->Hp() == 30; }, 1));
    EXPECT_TRUE(RunUntil([&] { return !dummy->IsAlive(); }, 6));
    m_player->SetPosition({70, 0, -60});
    const Ref<Object> pet = FindObject("pet");
    EXPECT_TRUE(RunUntil([&] { return Vec3::Distance(pet->Position(), m_player->Position()) < 12; }, 6));
}

} // namespace
} // namespace game
