// The later chapters' bosses and creatures, through the shipped templates.

#include "account/missions/MissionManager.h"
#include "data/rows/BattleRows.h"
#include "engine/animation/Animator.h"
#include "engine/graph/Parameters.h"
#include "engine/render/GroundMark.h"
#include "support/MonsterTest.h"
#include "units/monsters/bosses/MonsterAngryGhost.h"
#include "units/monsters/bosses/MonsterBossWorm.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Drives bosses and creatures mostly by sending the events their animations would send, then reads
// the bullets, summons and kill counts that follow. Most monsters are spawned idle, so that
// nothing but the test makes them act.
class LateMonstersTest : public MonsterTest {
protected:
    // The player is made invincible, so the long waits cannot end in a defeat.
    void SetUp() override {
        MonsterTest::SetUp();
        m_player->SetHp(m_player->MaxHp());
        GameEdit::Get().isInvincibility = true;
    }

    /// Idle, and facing along +z at the player, so that headings count from the line to them.
    Ref<MonsterBase> Behind(const std::string& key) { return SpawnIdle(key, {0, 0, -70}); }

    // Old bullets go first, so what is found afterwards belongs to this event. Send reports
    // whether anything answered, which catches an event name the monster does not know.
    static void Fire(Ref<MonsterBase> monster, const char* event) {
        BaseBullet::DestroyAll();
        ASSERT_TRUE(monster->Owner().Send(event));
    }

    // Goes by health and key, so the dead that are still listed do not count.
    static std::vector<Ref<MonsterBase>> Living(const std::string& key) {
        std::vector<Ref<MonsterBase>> monsters = MonsterBase::MonsterList();
        std::erase_if(monsters,
                      [&](Ref<MonsterBase> each) { return each->Hp() <= 0 || each->DataRow()->m_UniqueIndex != key; });
        return monsters;
    }

    // The count runs on through the test, so callers compare it with a value taken earlier.
    static int Kills() { return MissionManager::battleData().nMonsterKill; }
};

TEST_F(LateMonstersTest, TheCloneFansOutAsItsGraphSaysAndOnlyItsDiagonalsBounce) {
    const auto clone = Behind("clone");
    Fire(clone, "oaa1");
    EXPECT_THAT(Headings("YetiShard"), ElementsAre(0));

    // Two more forward shots make three at 0, and two diagonal levels give 30 and 60 to either
    // side, with the left ones written as 330 and 300.
    clone->Container().Set("shotForward", 2);
    clone->Container().Set("shotDiag", 2);
    clone->Container().Set("shotReflect", 2);
    Fire(clone, "oaa1");
    EXPECT_THAT(Headings("YetiShard"), UnorderedElementsAre(0, 0, 0, 30, 330, 60, 300));
    // Shots along the clone's own forward get no bounces, and the others get the 2 set above.
    for (const auto& shot : Shots("YetiShard"))
        EXPECT_EQ(shot->reflectCount, shot->Direction() == clone->Forward() ? 0 : 2);
}

TEST_F(LateMonstersTest, TheCloneSummonsByItsHealthAndEachCopyDiesOnce) {
    const auto clone = Behind("clone");
    clone->SetDataForce("clone", 1000, 1);
    clone->Ready();
    // The first copy comes at 430 health, not yet at 431, and the second has come by 330. The
    // first is still there, so the numbers add up.
    for (const auto& [hp, copies] : {std::pair{431, 0u}, {430, 1u}, {330, 2u}}) {
        clone->SetHp(hp);
        RunSeconds(3.2);
        EXPECT_EQ(Living("clone_summon").size(), copies) << hp;
    }
    // One copy is killed alone, and the clone then takes the other with it. That makes three
    // kills, and the wait shows that none is counted again later.
    const int before = Kills();
    Living("clone_summon").front()->JustKilled();
    clone->JustKilled();
    RunSeconds(6);
    EXPECT_TRUE(Living("clone_summon").empty());
    EXPECT_EQ(Kills() - before, 3);
}

TEST_F(LateMonstersTest, ACopysRayIsMarkedOnTheGroundUpToTheWallAndFliesWhereItPoints) {
    const auto clone = Behind("clone");
    clone->SetDataForce("clone", 1000, 1);
    // This is low enough for exactly one copy, whose ray is then watched.
    clone->SetHp(430);
    RunSeconds(3.2);
    ASSERT_FALSE(Living("clone_summon").empty());
    const Ref<MonsterBase> copy = Living("clone_summon").front();
    const Ref<Object> mark = copy->Owner().Find("aimMark");
    ASSERT_TRUE(mark);
    BaseBullet::DestroyAll();
    // The copy is moved away from the middle, so that its way to the player runs along x towards
    // the side wall.
    copy->Agent()->Warp(kMiddle + Vec3{50, 0, 0});
    copy->Owner().GetComponent<Animator>()->Play("attack03");
    RunSeconds(0.3);
    // The mark shows before any ray exists, which gives the player a warning.
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_TRUE(Shots("YetiCopyRay").empty());

    // The player steps aside while the copy conjures: the mark follows, and stops at the wall behind the player.
    m_player->Agent()->Warp(kMiddle + Vec3{80, 0, 12});
    RunSeconds(0.2);
    // Heights are dropped from both directions, so only the heading on the ground is compared.
    const Vec3 toPlayer = (m_player->Position() - copy->Position()).WithY(0).Normalized();
    const Vec3 along = mark->Forward().WithY(0).Normalized();
    EXPECT_GT(Vec3::Dot(along, toPlayer), 0.99f);
    const float length = mark->GetComponent<GroundMark>()->Size().y;
    // The far end of the mark is its position plus its length along its heading. It has to lie at
    // the wall, 100 from the middle, and not at the player, who stands at 80.
    EXPECT_NEAR((mark->Position() + along * length).x, kMiddle.x + 100, 1.0f) << "the mark ran into the wall";

    // The last place it pointed before the ray left.
    Vec3 last = along;
    // The heading is read before each frame runs, so when the mark vanishes, last holds where it
    // pointed on its final visible frame. The limit of 60 frames keeps a mark that never goes from
    // hanging the test.
    for (int frame = 0; frame < 60 && mark->ActiveSelf(); ++frame) {
        last = mark->Forward().WithY(0).Normalized();
        RunFrames();
    }
    EXPECT_FALSE(mark->ActiveSelf());
    const std::vector<Ref<BaseBullet>> rays = Shots("YetiCopyRay");
    ASSERT_FALSE(rays.empty());
    EXPECT_GT(Vec3::Dot(rays.front()->Direction().WithY(0).Normalized(), last), 0.99f) << "the ray left the mark";
}

TEST_F(LateMonstersTest, TheElephantsRingsAlternateAndItsPillarsKeepApart) {
    const auto elephant = Behind("elephant");
    // Each ring has 18 shots 20 degrees apart. The first starts at 0 and the second at 10, so it
    // fills the gaps of the first, and it curves the other way.
    for (const auto& [first, curve] : {std::pair{0, 45.0f}, {10, -45.0f}}) {
        Fire(elephant, "oaa1");
        std::vector<int> ring;
        for (int i = 0; i < 18; ++i) ring.push_back(first + 20 * i);
        EXPECT_THAT(Headings("ElephantSpray"), testing::UnorderedElementsAreArray(ring));
        EXPECT_EQ(Shots("ElephantSpray").front()->directionAngle, curve);
    }

    Fire(elephant, "oaa4");
    const auto pillars = Shots("ElephantPillar");
    ASSERT_GT(pillars.size(), 4u);
    // The first pillar comes down on the player, and no two of them are closer than 24.
    EXPECT_EQ(pillars.front()->Position(), m_player->Position());
    for (size_t i = 0; i < pillars.size(); ++i) {
        for (size_t j = 0; j < i; ++j) EXPECT_GE(Vec3::Distance(pillars[i]->Position(), pillars[j]->Position()), 24);
    }
}

TEST_F(LateMonstersTest, TheWormSpraysRollsRocksFromTheNearSideAndTakesItsGrubsWithIt) {
    const auto worm = Behind("worm").As<MonsterBossWorm>();
    Fire(worm, "oaa1");
    // Seven shots 15 degrees apart, from 45 on the left, written as 315, to 45 on the right.
    EXPECT_THAT(Headings("WormSpray"), UnorderedElementsAre(315, 330, 345, 0, 15, 30, 45));

    worm->Attack04(false);
    EXPECT_EQ(Shots("WormRock").front()->Position(), (Vec3{-40, 12, kMiddle.z}));

    Fire(worm, "oaa2");
    RunSeconds(2);
    EXPECT_EQ(Living("worm_summon").size(), 1u);
    // The grub is looked for without running a frame, so it has to die in the same call as the
    // worm.
    worm->JustKilled();
    EXPECT_TRUE(Living("worm_summon").empty());
}

TEST_F(LateMonstersTest, TheWormIgnoresShotsUntilItIsBackFromItsBurrow) {
    // The replaced graph burrows once and then waits 99 seconds, so no other attack moves the worm
    // during the 17 seconds watched. It has to be written before the worm is spawned.
    WriteResource("Graphs/Monsters/Worm.xml", R"(<Graph><BossWormPattern3/><WaitSeconds seconds="99"/></Graph>)");
    const auto worm = Spawn("worm");
    const Vec3 home = worm->Position();
    // By now the worm has been moved 80 ahead of its home but is still under, so the hit costs it
    // nothing.
    RunSeconds(5);
    EXPECT_EQ(worm->Position(), home + Vec3::Forward * 80);
    Hit(*worm, {.dmg = 10});
    EXPECT_EQ(worm->Hp(), worm->MaxHp());

    // Back at home, the worm takes the same hit in full.
    RunSeconds(12);
    EXPECT_LT(Vec3::Distance(worm->Position(), home), 0.1f);
    Hit(*worm, {.dmg = 10});
    EXPECT_EQ(worm->Hp(), worm->MaxHp() - 10);
}

TEST_F(LateMonstersTest, TheGhostComesBackBesideThePlayerAndIsOutOfReachForASecondMore) {
    // With both move times at 0 the ghost returns without a random delay, and the long wait after
    // it prevents a second move.
    WriteResource(
        "Graphs/Monsters/AngryGhost.xml",
        R"(<Graph><ActionAngryGhostMove _Target="$Target" _MoveTimeMin="0" _MoveTimeMax="0"/><WaitSeconds seconds="99"/></Graph>)");
    const auto ghost = Spawn("ghost");
    // Stops on the first frame in which the ghost cannot be targeted, so the second measured below
    // starts there.
    for (int frame = 0; frame < 120 && !ghost->IgnoreTarget(); ++frame) RunFrames(1);
    EXPECT_LT(Vec3::Distance(ghost->Position(), kMiddle + Vec3{-5, 0, -5}), 0.1f);
    // Still out of reach after 0.9 seconds, and within reach again after 1.1.
    RunSeconds(0.9);
    EXPECT_TRUE(ghost->IgnoreTarget());
    RunSeconds(0.2);
    EXPECT_FALSE(ghost->IgnoreTarget());
}

TEST_F(LateMonstersTest, TheGhostLeavesNoLobHangingWhenItDies) {
    const auto ghost = Behind("ghost").As<MonsterAngryGhost>();
    // Makes the lob directly, so that the ghost dies while still holding it.
    ghost->InitBullet();
    ASSERT_EQ(Shots("GhostSun").size(), 1u);
    ghost->JustKilled();
    EXPECT_TRUE(Shots("GhostSun").empty());
}

TEST_F(LateMonstersTest, ElitesFireTheirFansAndBeams) {
    Fire(Behind("crocodile_elite"), "oaa1");
    EXPECT_THAT(Headings("CrocodileGob"), ElementsAre(0));
    // The single gob and the seven sprays come from the same event. ElementsAre also fixes the
    // order, from left to right.
    EXPECT_THAT(Headings("CrocodileSpray"), ElementsAre(300, 320, 340, 0, 20, 40, 60));

    Fire(Behind("crow_elite"), "oaa1");
    // The feathers are told apart by how they curve: three to one side, three to the other and one
    // straight.
    std::vector<float> curls;
    for (const auto& shot : Shots("CrowKingFeather")) curls.push_back(shot->directionAngle);
    EXPECT_THAT(curls, ElementsAre(-90, -90, -90, 90, 90, 90, 0));

    const auto seer = SpawnIdle("crow_laser", {0, 0, -40});
    Fire(seer, "oaa1");
    EXPECT_EQ(Shots("CrowBeam").size(), 1u);
    std::vector<std::pair<int, int>> beams;
    for (const auto& beam : Shots("CrowSideBeam"))
        beams.emplace_back(Math::RoundToInt(beam->Position().x - seer->Position().x),
                           Math::RoundToInt(beam->Forward().Yaw()));
    // The side beams start in pairs to the right and left and lean inwards: the one 20 to the
    // right points 30 to the left, and the outer pair leans further, by 50.
    EXPECT_EQ(beams, (std::vector<std::pair<int, int>>{{20, -30}, {-20, 30}, {40, -50}, {-40, 50}}));
}

TEST_F(LateMonstersTest, TheEliteDogDripsOnlyWhileItsGraphSaysSo) {
    const auto dog = Behind("dog_elite");
    // The odd number shows the rounding: a drop carries half the damage, and 3.5 is cut to 3.
    dog->attackDamage = 7;
    RunSeconds(2);
    EXPECT_TRUE(Shots("HoundDrool").empty());
    // One second of dripping gives a single drop, and the second after it, switched off, adds
    // none.
    dog->Container().Set("isSalivate", true);
    RunSeconds(1);
    dog->Container().Set("isSalivate", false);
    RunSeconds(1);
    ASSERT_EQ(Shots("HoundDrool").size(), 1u);
    EXPECT_EQ(Shots("HoundDrool").front()->AttackDamage(), 3);

    // It goes on with the pause it was in, not with its first delay.
    dog->Container().Set("isSalivate", true);
    RunSeconds(0.3);
    EXPECT_EQ(Shots("HoundDrool").size(), 2u);
}

TEST_F(LateMonstersTest, AnEggDiesOnceWhetherOrNotItIsKilledWhileHatching) {
    // The event is sent twice to show that an egg bursts only once. The second round also kills it
    // in the middle of hatching, and the count must still rise by one.
    for (const bool isKilled : {false, true}) {
        const auto egg = Behind("egg");
        const int before = Kills();
        egg->Owner().Send("oaa1");
        egg->Owner().Send("oaa1");
        EXPECT_EQ(Shots("EggBlast").size(), 1u);
        if (isKilled) egg->JustKilled();
        RunSeconds(5);
        EXPECT_EQ(Kills() - before, 1);
    }
}

TEST_F(LateMonstersTest, WhatDiedHiddenIsRebornWithinReach) {
    for (const auto& [key, event] :
         {std::pair{"egg", "oaa1"}, {"clone", "OnAnimationJumpStart"}, {"crocodile", ""}, {"ghost", ""}}) {
        const auto monster = Behind(key);
        // Each monster is hidden its own way: by an event if it answers one, and otherwise by
        // beginning its move.
        if (!monster->Owner().Send(event)) monster->OnMoveBegin();
        // The rest means something only if the monster really dies while it cannot be targeted.
        ASSERT_TRUE(monster->IgnoreTarget()) << key;
        monster->JustKilled();
        RunSeconds(5);
        // Only the same object from the pool could bring the hidden state back with it.
        ASSERT_EQ(Spawn(key), monster) << key;
        EXPECT_TRUE(monster->IsTargetable()) << key;
        // Takes this monster off the field before the next key has its turn.
        monster->SetActive(false);
    }
}

} // namespace
} // namespace game
