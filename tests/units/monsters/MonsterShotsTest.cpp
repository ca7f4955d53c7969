/*
 * Fires monster shots one at a time, without an attack behind them, and checks their timing,
 * steering and collisions. Define writes a small template and makes it current; Fire then takes a
 * shot of the current template from the pool, so a case must define or choose the template first.
 * The shooter stands off to the side as owner of the shots and as the object that runs their
 * coroutines. Damage is 10 a hit, which makes HpLost a count of hits.
 */
#include "engine/physics/Collider.h"
#include "support/MonsterTest.h"
#include "units/projectiles/monsters/BulletBat.h"
#include "units/projectiles/monsters/BulletFlower.h"
#include "units/projectiles/monsters/BulletHumanoidBig.h"

namespace game {
namespace {

using testing::ElementsAre;

class MonsterShotsTest : public MonsterTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the shooter is spawned into what it prepares.
        MonsterTest::SetUp();
        m_shooter = SpawnIdle("goblin", {80, 0, 80});
    }

    /// Defines the shot that `Fire` takes from the pool.
    void Define(const std::string& name, std::string_view body) {
        WriteResource(name + ".xml",
                      fmt::format(R"(<Template extends="Prefabs/MonsterShots/Shot">{}</Template>)", body));
        m_template = Template<>(name);
    }
    /// It does 10 damage. `offset` is from the player.
    template <class T = BaseBullet>
    Ref<T> Fire(Vec3 offset, Vec3 dir = {}) {
        // T has to be the component that the current template carries. The shot flies at height 5,
        // whatever height the offset gives.
        const Ref<T> shot = BaseBullet::Get<T>(m_template, kMiddle + offset.WithY(5));
        shot->SetData({.owner = m_shooter, .dmg = 10, .dir = dir});
        return shot;
    }

    Ref<MonsterBase> m_shooter;
    Template<> m_template;
};

TEST_F(MonsterShotsTest, ATimedBombEndedByAHitWarnsAgainNextTime) {
    Define("Bomb",
           R"(<BulletCloneBomb fTime="2" goCollider="volume"/><Object name="goAim"/><Object name="goEffect"/>)");
    // The second round runs the bomb after an earlier one was cut short. It must wait as long as
    // the first: no damage at 0.65 seconds, 10 by 0.8, well before its fTime of 2.
    for (const int lost : {0, 10}) {
        const Ref<BaseBullet> bomb = Fire({});
        RunSeconds(0.65);
        EXPECT_EQ(HpLost(), lost);
        RunSeconds(0.15);
        EXPECT_EQ(HpLost(), lost + 10);
        EXPECT_FALSE(bomb->IsRunning());
        RunSeconds(1);
    }
}

TEST_F(MonsterShotsTest, ARemoteBombWaitsForItsTriggerAndLetsItsBlastFinish) {
    Define("Mine", R"(<BulletHumanoidBig bulletCollider="volume" efLifeTime="0.5"/>
                      <Object name="indicator"/><Object name="explosionEffect"/>)");
    const auto mine = Fire<BulletHumanoidBig>({});
    RunSeconds(2);
    EXPECT_EQ(HpLost(), 0);
    // The coroutine runs on the shooter; until it is started the mine does nothing, even with the
    // player on top of it.
    m_shooter->StartTask(mine->coExplosiveTirgger());
    RunSeconds(0.4);
    EXPECT_EQ(HpLost(), 10);
    // The blast has hurt but its effect lasts 0.5 seconds, so the shot is still running at 0.4 and
    // gone by 0.6.
    EXPECT_TRUE(mine->IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(mine->IsRunning());
}

TEST_F(MonsterShotsTest, AGroundFireBurnsOnlyWithinItsHours) {
    Define(
        "Fire",
        R"(<BulletFireBottom goFireCollider="volume" lifeTime="4" fDelayed="1" fCoolTime="0.8" fColliderTime="3"/>)");
    const Ref<BaseBullet> fire = Fire({});
    RunSeconds(0.95);
    EXPECT_EQ(HpLost(), 0);
    RunSeconds(3.9);
    // Three hits, and then the burning stops while the fire is still there. The fire itself ends
    // after its delay of 1 and its life of 4, between 4.85 and 5.05 seconds.
    EXPECT_EQ(HpLost(), 30);
    EXPECT_TRUE(fire->IsRunning());
    RunSeconds(0.2);
    EXPECT_FALSE(fire->IsRunning());
}

TEST_F(MonsterShotsTest, AnEliteRocketHomesForThreeAndAHalfSeconds) {
    Define("Rocket", R"(<BulletBazukaElite settingSpeed="5"/>)");
    const Ref<BaseBullet> rocket = Fire({0, 0, 80}, Vec3::Right);
    RunSeconds(3.6);
    // The height is taken out because the rocket flies above the ground on which kMiddle lies.
    EXPECT_LT(Vec3::Angle(rocket->Forward(), kMiddle - rocket->Position().WithY(0)), 5);
    const Vec3 heading = rocket->Forward();
    // The player jumps far to the side. A rocket still homing would turn, so an unchanged heading
    // shows that it has stopped.
    m_player->Agent()->Warp(kMiddle + Vec3{-80, 0, 80});
    RunSeconds(1);
    EXPECT_EQ(rocket->Forward(), heading);
}

TEST_F(MonsterShotsTest, ARocketThatHasTurnedRoundStillEndsAtTheWall) {
    m_template = Template<>("Prefabs/MonsterShots/GunnerRocket");
    m_player->Agent()->Warp(kMiddle + Vec3{0, 0, -90});
    // Lets the rocket fly through the player, so that only the wall can end it.
    m_player->GetComponent<Collider>()->SetEnabled(false);
    const Ref<BaseBullet> rocket = Fire({0, 0, 0}, Vec3{1, 0, 0.2f}.Normalized());
    ASSERT_TRUE(RunUntil([&] { return !rocket->IsRunning(); }));
    EXPECT_NEAR(rocket->Position().z, kMiddle.z - 100, 3);
}

TEST_F(MonsterShotsTest, TheShamansOrbGivesUpOnceThePlayerIsRoundIt) {
    m_template = Template<>("Prefabs/MonsterShots/ShamanOrb");
    const Ref<BaseBullet> orb = Fire({0, 0, -60});
    m_player->Agent()->Warp(kMiddle + Vec3{60, 0, -90});
    RunSeconds(3);
    // From the orb's start the player bears about 117. A heading that stays near 60 means that it
    // stopped turning about halfway.
    EXPECT_NEAR(orb->Forward().Yaw(), 60, 3);
}

TEST_F(MonsterShotsTest, AShooterCanTurnAndGatherItsShots) {
    Define("Turning", R"(<BulletBat settingSpeed="10"/>)");
    const auto turning = Fire<BulletBat>({30, 0, 0}, Vec3::Forward);
    m_shooter->StartTask(turning->SpreadBullet(1, Vec3::Right));
    Define("Gathering", R"(<BulletFlower settingSpeed="10"/>)");
    const auto gathering = Fire<BulletFlower>({-30, 0, 0}, Vec3::Forward);
    m_shooter->StartTask(gathering->coGatherToCenterAndShot(1, {-60, 5, 80}));

    RunSeconds(2);
    // One second forward at speed 10 goes from 30, 5, 80 to 30, 5, 90, and one second to the right
    // ends at 40, 5, 90. The other shot spends its first second reaching -60, 5, 80 and its next
    // flying forward to z 90.
    EXPECT_LT(Vec3::Distance(turning->Position(), {40, 5, 90}), 0.5f);
    EXPECT_LT(Vec3::Distance(gathering->Position(), {-60, 5, 90}), 0.5f);
}

TEST_F(MonsterShotsTest, ATurnOrGatherLeavesAloneTheNextFlightOfItsShot) {
    Define("Turning", R"(<BulletBat settingSpeed="10"/>)");
    // Kept aside because the next Define replaces the current template, and both are needed again
    // below.
    const Template<> turningShot = m_template;
    const auto turning = Fire<BulletBat>({30, 0, 0}, Vec3::Forward);
    m_shooter->StartTask(turning->SpreadBullet(1, Vec3::Right));
    Define("Gathering", R"(<BulletFlower settingSpeed="10"/>)");
    const Template<> gatheringShot = m_template;
    const auto gathering = Fire<BulletFlower>({-30, 0, 0}, Vec3::Forward);
    m_shooter->StartTask(gathering->coGatherToCenterAndShot(1, {-60, 5, 80}));
    RunSeconds(0.3);

    // Each ends early, as on the player, and its object is taken again at once for another shot.
    turning->Destroy();
    gathering->Destroy();
    m_template = turningShot;
    const Ref<BaseBullet> again = Fire({40, 0, 0}, Vec3::Back);
    // If the pool gave another object, the checks below would say nothing about reuse.
    ASSERT_EQ(again, turning);
    m_template = gatheringShot;
    const Ref<BaseBullet> anew = Fire({-40, 0, 0}, Vec3::Back);
    ASSERT_EQ(anew, gathering);

    // Carries on past the 1 second mark at which the old coroutines, still owned by the shooter,
    // would have turned or moved the shots. The new flight back at speed 10 covers 15.
    RunSeconds(1.5);
    EXPECT_EQ(again->Direction(), Vec3::Back);
    EXPECT_LT(Vec3::Distance(anew->Position(), kMiddle + Vec3{-40, 5, -15}), 0.5f);
}

TEST_F(MonsterShotsTest, ABlockerSwallowsOnlyThePlayersShots) {
    Define("Wall", R"(<BulletElephantAtk2/><Edit name="volume"><SphereCollider radius="6"/></Edit>)");
    const Ref<BaseBullet> wall = Fire({0, 0, 30});
    Define("Plain", R"(<BulletNormal settingSpeed="40"/>)");
    // Starts 15 to the left of the wall and covers 20 in the half second, so it does enter the
    // sphere of radius 6.
    const Ref<BaseBullet> theirs = Fire({-15, 0, 30}, Vec3::Right);
    const Ref<BaseBullet> ours = BaseBullet::Get(Template<>("Prefabs/PlayerShots/Bolt"), kMiddle.WithY(5));
    ours->SetData({.owner = m_player, .dir = Vec3::Forward});
    RunSeconds(0.5);
    EXPECT_THAT((std::array{wall->IsRunning(), theirs->IsRunning(), ours->IsRunning()}),
                ElementsAre(true, true, false));
}

} // namespace
} // namespace game
