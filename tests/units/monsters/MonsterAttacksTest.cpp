/*
 * Calls the attack callbacks that a monster's animation would trigger, then checks the shots that
 * come out: how many, where they head, where they land and when they hurt. A case spawns an idle
 * monster, fires one callback, and reads Shots by name either at once or after game time has run.
 * HpLost keeps adding up within a case, so a later expectation includes every earlier hit.
 */
#include "support/MonsterTest.h"
#include "units/monsters/bosses/MonsterTurtle.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using MonsterAttacksTest = MonsterTest;

TEST_F(MonsterAttacksTest, AFlowerFansThreeShotsRoundThePlayerWhereverItFaces) {
    const Ref<MonsterBase> flower = SpawnIdle("flower", {-40, 0, 0});
    // Turned away from the player on purpose. The flower stands 40 to the left, so the player
    // bears 90, and the fan is that bearing with 30 to either side.
    flower->SetRotation(Quat::Euler(0, 270, 0));
    flower->OnAnimationAttack01();
    EXPECT_THAT(Headings("FlowerSeed"), ElementsAre(60, 90, 120));
}

TEST_F(MonsterAttacksTest, ALobLandsWhereThePlayerStoodAndSplitsOnce) {
    const struct {
        const char *key, *shot;
        size_t pieces;
        int pieceDamage;
    } cases[] = {{"monkey", "MonkeyFruit", 5, 2}, {"monkey_elite", "KingFruit", 4, 8}};
    for (const auto& [key, name, pieces, pieceDamage] : cases) {
        m_player->Agent()->Warp(kMiddle);
        const Ref<MonsterBase> monkey = SpawnIdle(key);
        monkey->attackDamage = 12;
        monkey->OnAnimationAttack01();
        const Ref<BaseBullet> fruit = Shots(name).at(0);
        // The player leaves while the fruit is in the air, so a landing on kMiddle proves that the
        // aim was fixed at the throw.
        m_player->Agent()->Warp(kMiddle + Vec3{60, 0, 0});

        ASSERT_TRUE(RunUntil([&] { return !fruit->IsRunning(); }));
        EXPECT_LT(Vec3::Distance(fruit->Position(), kMiddle), 0.1f);
        ASSERT_THAT(Shots("LobPiece"), SizeIs(pieces));
        EXPECT_EQ(Shots("LobPiece")[0]->AttackDamage(), pieceDamage);
        RunSeconds(1.2);
        EXPECT_THAT(Shots("LobPiece"), IsEmpty());
    }
    EXPECT_EQ(HpLost(), 0);
}

TEST_F(MonsterAttacksTest, ThreeFlasksRingThePlayerWithPuddlesThatStingAgainAndAgain) {
    SpawnIdle("alchemist", {0, 0, 60})->OnAnimationAttack02();
    // Moved off after the throw, so the ring has to form round the old spot.
    m_player->Agent()->Warp(kMiddle + Vec3{-60, 0, 0});
    ASSERT_TRUE(RunUntil([] { return Shots("Puddle").size() == 3; }, 3));
    std::vector<int> bearings;
    for (const Ref<BaseBullet>& puddle : Shots("Puddle"))
        bearings.push_back(Math::RoundToInt((puddle->Position() - kMiddle).Yaw()));
    // The bearings are 120 apart. Landing order does not matter, hence the unordered match.
    EXPECT_THAT(bearings, UnorderedElementsAre(90, -30, -150));

    const Ref<BaseBullet> puddle = Shots("Puddle")[2];
    m_player->Agent()->Warp(puddle->Position());
    RunSeconds(2);
    EXPECT_EQ(HpLost(), 3 * puddle->AttackDamage());
    RunSeconds(2.5);
    EXPECT_THAT(Shots("Puddle"), IsEmpty());
}

TEST_F(MonsterAttacksTest, ACasterIsNotPushedWhileItAttacks) {
    const Ref<MonsterBase> shaman = SpawnIdle("shaman");
    shaman->Container().Set("isAttack", true);
    const Vec3 stood = shaman->Position();
    Hit(*shaman, {.dmg = 1, .knockPower = 50});
    RunSeconds(0.25);
    EXPECT_EQ(shaman->Position(), stood);
}

TEST_F(MonsterAttacksTest, TheTurtleFiresEveryOtherRingEachALittleFurtherRound) {
    MonsterTurtle& turtle = *SpawnIdle("turtle").As<MonsterTurtle>();
    for (int call = 0; call < 4; ++call) turtle.OnAnimationAttack05();
    ASSERT_THAT(Shots("TurtleRing"), SizeIs(24));
    // Two rings of 12 leave 30 degrees between shots, so index 11 of the first ring heads 11 * 30
    // = 330. Index 13 is the second shot of the second ring: 30 plus that ring's own offset of 7.5
    // gives 37.5.
    EXPECT_EQ(Headings("TurtleRing")[11], 330);
    EXPECT_NEAR(Shots("TurtleRing")[13]->Direction().Yaw(), 37.5f, 0.01f);
}

TEST_F(MonsterAttacksTest, TheTurtlesRocksBeginOnThePlayerAndKeepApart) {
    GameEdit::Get().isInvincibility = true;
    MonsterTurtle& turtle = *SpawnIdle("turtle").As<MonsterTurtle>();
    turtle.CollisionWall(2);
    EXPECT_THAT(Shots("TurtleRock"), IsEmpty());
    turtle.CollisionWall(3);
    EXPECT_THAT(Shots("TurtleRing"), SizeIs(32));

    const std::vector<Ref<BaseBullet>> rocks = Shots("TurtleRock");
    ASSERT_GT(rocks.size(), 3u);
    EXPECT_EQ(rocks[0]->Position(), m_player->Position());
    for (size_t i = 0; i < rocks.size(); ++i) {
        // With j below i, each pair is measured once and no rock is compared with itself.
        for (size_t j = 0; j < i; ++j) EXPECT_GE(Vec3::Distance(rocks[i]->Position(), rocks[j]->Position()), 32);
    }
}

TEST_F(MonsterAttacksTest, TheTurtleHurtsOnlyAfterAWarningAndNeverByTouch) {
    const Ref<MonsterBase> turtle = SpawnIdle("turtle", {0, 0, 8});
    turtle->OnAnimationAttack03();
    RunSeconds(1.3);
    EXPECT_THAT(Shots("TurtleBubble"), SizeIs(8));
    EXPECT_EQ(HpLost(), 0) << "the bubbles began on the player";
    // Clears the bubbles, so that damage counted from here on can come only from the next attack.
    BaseBullet::DestroyAll();

    turtle->OnAnimationAttack01();
    // The two waits bracket the blow: nothing at 0.95 seconds, the full attackDamage3 by 1.05.
    RunSeconds(0.95);
    EXPECT_EQ(HpLost(), 0);
    RunSeconds(0.1);
    EXPECT_EQ(HpLost(), turtle->attackDamage3);
    EXPECT_TRUE(RunUntil([] { return Shots("TurtleSpike").empty(); }, 12));
}

} // namespace
} // namespace game
