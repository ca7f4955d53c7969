// The counts and angles of the bosses' and elites' volleys, through the shipped templates.

#include "account/Account.h"
#include "account/missions/MissionManager.h"
#include "engine/core/Scenes.h"
#include "engine/graph/BehaviourTree.h"
#include "engine/graph/StateMachine.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "support/RangeTest.h"
#include "units/monsters/props/MonsterLuckyBag.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class PatternsTest : public RangeTest {
protected:
    PatternsTest() { Enter(); }

    /// It stands behind the player and faces it, so that a heading of 0 is straight at the player.
    Ref<MonsterBase> Behind(const std::string& key) { return Dummy(0, -60, kTough, key); }

    /// The headings of the shots that a clip's event fires, in 0..360.
    static std::vector<float> Volley(Ref<MonsterBase> monster, const char* event) {
        // Shots left from an earlier volley would be counted in this one.
        BaseBullet::DestroyAll();
        EXPECT_TRUE(monster->Owner().Send(event));
        std::vector<float> headings;
        // The 0.01 keeps a heading a hair under 0 from wrapping to nearly 360, where it would sort
        // last and miss the 0 it should meet; `Fan` allows 0.1 either way.
        for (const auto& shot : Shots()) headings.push_back(Math::Repeat(shot->Direction().Yaw() + 0.01f, 360));
        std::ranges::sort(headings);
        return headings;
    }
    // The expected headings are wrapped and sorted as in `Volley`, so that the two lists can be
    // compared in order: `Fan(7, -54, 18)` gives 0, 18, 36, 54, 306, 324, 342.
    static auto Fan(int count, float first, float step) {
        std::vector<float> headings;
        for (int i = 0; i < count; ++i) headings.push_back(Math::Repeat(first + step * static_cast<float>(i), 360));
        std::ranges::sort(headings);
        return Pointwise(FloatNear(0.1f), headings);
    }
    /// Runs one node on the monster.
    Ref<MonsterBase> After(const std::string& prefab, const std::string& key, const std::string& node) {
        // This graph takes the place of the one at that path, and has to be written before the
        // monster is made. The long wait after the node keeps the graph idle for the rest of a
        // test.
        WriteResource("Graphs/Monsters/" + prefab + ".xml",
                      "<Graph>" + node + R"(<WaitSeconds seconds="99"/></Graph>)");
        const Ref<MonsterBase> monster = Behind(key);
        // `Dummy` switched the graphs off, so the node runs from here on; it gets 1.5 s before the
        // monster is handed back.
        LetFight(monster);
        RunSeconds(1.5);
        return monster;
    }
    static void LetFight(Ref<MonsterBase> monster) {
        monster->Fsm()->SetEnabled(true);
        monster->BTree()->SetEnabled(true);
    }
};

TEST_F(PatternsTest, TheToadsRingsKeepTheirAimThroughACycle) {
    const auto toad = Behind("toad");
    EXPECT_THAT(Volley(toad, "oaa2"), Fan(36, -5, 10));
    // From (0, 0, -60) the player is now at heading 45. The next two rings still start from the
    // old aim of 0, and the fourth, which opens a new cycle, from 45 - 5 = 40.
    m_player->SetPosition({60, 0, 0});
    EXPECT_THAT(Volley(toad, "oaa2"), Fan(18, 0, 20));
    EXPECT_THAT(Volley(toad, "oaa2"), Fan(18, -10, 20));
    EXPECT_THAT(Volley(toad, "oaa2"), Fan(36, 40, 10));
    for (const float swing : {0.0f, -6.25f, 12.5f})
        EXPECT_THAT(Volley(toad, "oaa3"), Fan(16, 45 + 12.5f + swing, 22.5f));
}

TEST_F(PatternsTest, TheToadIsOutOfReachUntilItLandsAndKeepsSixMarks) {
    const auto toad = Behind("toad");
    toad->Owner().Send("oaa1");
    Shoot(Vec3::Back);
    RunSeconds(1);
    EXPECT_EQ(std::pair(toad->IgnoreTarget(), Taken(toad)), std::pair(true, 0));
    toad->Owner().Send("OnAnimationJump");
    RunSeconds(0.8);
    Shoot(Vec3::Back);
    RunSeconds(1);
    EXPECT_EQ(std::pair(toad->IgnoreTarget(), Taken(toad)), std::pair(false, 100));

    const auto marks = [] { return std::ranges::count(AllComponents(), "Pond", &Component::Name); };
    toad->Owner().Send("OnAnimationJumpEnd");
    // One landing may leave several components, so the limit is counted in multiples of it.
    const auto one = marks();
    // Each second landing is on the last one's mark, where the effect is refused.
    for (int i = 2; i < 20; ++i) {
        // Landings 2 and 3 are both at x 10, and so on to 18 and 19 at x 90: nine new places, more
        // than the six marks that may remain.
        const int pair = i / 2;
        toad->SetPosition({pair * 10.0f, 0, -60});
        toad->Owner().Send("OnAnimationJumpEnd");
    }
    EXPECT_EQ(marks(), 6 * one);
}

TEST_F(PatternsTest, TheForemanMinesThePlayersPlaceAndSetsItOffLater) {
    m_player->SetPosition({0, 0, 90});
    const auto foreman = Behind("foreman");
    foreman->Owner().Send("oaa2");
    RunSeconds(2);
    ASSERT_EQ(Shots().size(), 5);
    EXPECT_EQ(Shots()[0]->Position(), m_player->Position());
    for (const auto& bomb : Shots()) EXPECT_LT(bomb->Position().z, 100);
    EXPECT_EQ(m_player->Hp(), 1000);

    foreman->Owner().Send("oaa3");
    RunSeconds(0.2);
    // Five bombs go off, yet the player pays for one.
    EXPECT_EQ(m_player->Hp(), 1000 - foreman->attackDamage);
    RunSeconds(2);
    EXPECT_TRUE(Shots().empty());
}

TEST_F(PatternsTest, EachOfTheSnailsAttacksHasItsOwnDamage) {
    const auto snail = Behind("snail");
    std::vector<int> damages;
    for (const char* event : {"oaa1", "oaa2", "oaa3", "oaa4"}) {
        // `Volley` clears the earlier shots, so the first in flight belongs to this event.
        Volley(snail, event);
        damages.push_back(Shots().at(0)->AttackDamage());
    }
    EXPECT_THAT(damages,
                ElementsAre(snail->attackDamage, snail->attackDamage2, snail->attackDamage3, snail->attackDamage4));
}

TEST_F(PatternsTest, TheBoarsChargeTearsTheGroundAndEndsOnThePlayer) {
    const auto boar = After("Boar/Fight", "boar", R"(<SubTree graph="Graphs/Monsters/Boar/Charge"/>)");
    EXPECT_TRUE(RunUntil([&] { return m_player->Hp() < 1000; }, 2));
    RunSeconds(0.3);
    EXPECT_NEAR(boar->Position().z, -18, 2);
    std::vector<int> places;
    // The charge starts at z -60 and strikes every 15, so places 1, 2 and 3 are z -45, -30 and
    // -15.
    for (const auto& strike : Shots()) places.push_back(Math::RoundToInt((strike->Position().z + 60) / 15));
    EXPECT_THAT(places, ElementsAre(1, 2, 3));
}

TEST_F(PatternsTest, FansHaveTheirCountsAndAngles) {
    // `angle` is read in two ways. The gunner spreads 60 over its 5 shots, 60 / 5 = 12 apart from
    // -30 on, so the last is at 18; for the lion and the fish 25 is the gap itself.
    const auto gunner = After("Gunner", "bazooka_elite", R"(<ActionHumanoidBazPattern angle="60" bulletCount="5"/>)");
    EXPECT_THAT(Volley(gunner, "oaa1"), Fan(3, -20, 20));
    EXPECT_THAT(Volley(gunner, "oaa2"), Fan(5, -30, 12));
    const auto lion = After("Lion", "lion", R"(<ActionLionPattern2 angle="25" bulletCount="3"/>)");
    EXPECT_THAT(Volley(lion, "oaa2"), Fan(3, -24, 25));
    const auto fish = After("Swordfish", "fish_elite", R"(<ActionFlyingFishPattern angle="25" bulletCount="2"/>)");
    EXPECT_THAT(Volley(fish, "oaa1"), Fan(2, -12.5f, 25));
    EXPECT_THAT(Volley(Behind("boar"), "oaa1"), Fan(7, -54, 18));
}

TEST_F(PatternsTest, TheBatsRingFliesTogetherAndThenBursts) {
    const auto bat = After("BatCount", "bat_elite",
                           R"(<ActionBatPattern patternNumber="3" bulletCount="7" radius="5" spreadTime="0.3"/>)");
    // All seven share heading 0 until the spread time is over.
    EXPECT_THAT(Volley(bat, "oaa1"), Fan(7, 0, 0));
    RunSeconds(0.4);
    ASSERT_EQ(Shots().size(), 7);
    // A seventh of 360 in whole degrees is 51, and the last shot is 6 steps on, at 6 * 51 = 306.
    EXPECT_EQ(Shots().back()->Direction(), Vec3::FromYaw(90 - 306));
}

TEST_F(PatternsTest, TheFlowerGathersAWreath) {
    const auto flower =
        After("FlowerQueen", "flower_elite",
              R"(<ActionFlowerPattern patternNumber="3" bulletCount="4" radius="7" gatherTime="0.5"/>)");
    EXPECT_EQ(Volley(flower, "oaa1").size(), 4);
    RunSeconds(0.7);
    const auto shots = Shots();
    ASSERT_EQ(shots.size(), 4);
    // Four shots on a circle of radius 7: each and the next but one are opposite, a diameter of 14
    // apart.
    EXPECT_NEAR(Vec3::Distance(shots[0]->Position(), shots[2]->Position()), 14, 0.1);
    EXPECT_NEAR(Vec3::Distance(shots[1]->Position(), shots[3]->Position()), 14, 0.1);
}

TEST_F(PatternsTest, ALuckyBagOpensOnceAndOnlyForThePlayer) {
    const auto bag = Template<MonsterLuckyBag>("Prefabs/Monster/5_Color/Purple/Event_LuckyBag").Instantiate({0, 0, 20});
    bag->SetData("1ch_18_g1_n_bug_p", 10, 10);
    // A shot must not open the bag; walking into it does.
    Shoot();
    RunSeconds(0.5);
    ASSERT_TRUE(bag);
    PushStick(true);
    RunSeconds(1);
    EXPECT_FALSE(bag);
    EXPECT_EQ(std::pair(GameManager::ACCOUNT::LuckyBagCount(), m_player->Hp()), std::pair(1, 1000));
}

TEST_F(PatternsTest, WhatDoesNotHurtByTouchIsNoHitWhenTouched) {
    const auto bag = Template<MonsterLuckyBag>("Prefabs/Monster/5_Color/Purple/Event_LuckyBag").Instantiate({0, 0, 20});
    bag->SetData("1ch_18_g1_n_bug_p", 0, 0);
    const auto medbox = Dummy(0, 40, 100, "medbox");
    PushStick(true);
    ASSERT_TRUE(RunUntil([&] { return m_player->Position().z > 25; }));
    EXPECT_FALSE(bag);
    // Up against the medbox, again and again.
    for (int touch = 0; touch < 20; ++touch) {
        // With the stick still held the player walks into the medbox anew after each warp, so a
        // hit counted per touch would show up many times over.
        m_player->Agent()->Warp({0, 0, 25});
        RunSeconds(0.6);
    }
    EXPECT_TRUE(medbox->IsAlive());
    EXPECT_EQ(std::pair(m_player->damagedCount, MissionManager::battleData().nDamagedCount), std::pair(0, 0));
}

} // namespace
} // namespace game
