/*
 * Runs single behaviour tree nodes on a bare monster and checks where it ends up or which pattern
 * it picks. Make builds a monster whose tree is the given nodes followed by a step that sets
 * "ends"; Play clears that flag, runs the tree once and reads the flag back, so it tells success
 * from failure. Positions are compared as offsets from the player's place.
 */
#include "engine/graph/Parameters.h"
#include "support/MonsterTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class MonsterNodesTest : public MonsterTest {
protected:
    MonsterNodesTest() {
        // A2 is written before A1 so that key order and written order differ.
        WriteTable("Data_Monster_AI", "UniqueIndex,group,phase_type,phase_value,pattern,pattern2,phase_pattern",
                   {"A2,long,1,500,2,2,9", "A1,long,0,0,1,1,0", "B,long,0,0,3,3,0", "C,short,0,0,7,7,0"});
    }

    /// A monster with 1001 hit points, 60 units up from the player and facing them, whose tree is `nodes`.
    void Make(std::string_view nodes) {
        const Ref<Object> object =
            Build(fmt::format(R"(<Template extends="Prefabs/Monsters/Base" at="0 0 140" turn="0 180 0">
            <Parameters><Int name="ends"/></Parameters>
            <BehaviourTree repeats="false">{}<SetParameter to="$ends" whole="1"/></BehaviourTree></Template>)",
                              nodes));
        m_monster = object->GetComponent<MonsterBase>();
        m_monster->SetDataForce("goblin", 1001, 1);
        m_monster->Container().Set("Target", MonsterBase::Target());
        // Without its collider the monster can go right up to the player.
        m_monster->SetCollider(false);
        RunFrames(2);
    }
    /// Runs the tree once. Returns whether it succeeded.
    bool Play() {
        // A run that succeeded leaves the flag at 1, so it has to be cleared or the next failure
        // would pass for a success.
        m_monster->Container().Set("ends", 0);
        m_monster->BTree()->Play();
        EXPECT_TRUE(RunUntil([&] { return !m_monster->BTree()->IsPlaying(); }, 15));
        return m_monster->Container().Get<bool>("ends");
    }
    Vec3 Offset() const { return m_monster->Position() - kMiddle; }

    Ref<MonsterBase> m_monster;
};

TEST_F(MonsterNodesTest, TheFeederWalksItsRowsInKeyOrderAndSurvivesAShorterCycle) {
    Make("<BtreeSetAI/>");
    const auto feed = [&](std::string key, int count) {
        m_monster->Container().Set("AIKey", key);
        std::vector<int> patterns;
        while (count-- > 0 && Play()) patterns.push_back(m_monster->Container().Get<int>("Pattern"));
        return patterns;
    };
    m_monster->SetHp(500);
    // Sorted by key the group is A1, A2, B, which gives 1, 2, 3 and then starts over.
    EXPECT_THAT(feed("long", 4), ElementsAre(1, 2, 3, 1));
    m_monster->SetHp(499);
    // The cycle goes on from where it stood, so this is A2 again. At 500 hit points it gave its
    // pattern 2; at 499 it gives its phase pattern 9.
    EXPECT_THAT(feed("long", 1), ElementsAre(9));
    // The group "short" has one row, while the position carried over from the longer group is
    // already past it. The unknown group after it leaves the last pattern, 7, in place, and the
    // tree still succeeds.
    EXPECT_THAT(feed("short", 2), ElementsAre(7, 7));
    EXPECT_THAT(feed("none", 1), ElementsAre(7));
}

TEST_F(MonsterNodesTest, DecoratorsGuardByHealthDistanceAndTime) {
    Make(R"(<Sequence><BtreeCheckHp hpMin="50"/><DistanceCheck _Target="$Target" compareType="below" _Distance="61"/>
                      <TimeCheck _Seconds="5"/></Sequence>)");
    RunSeconds(5);
    m_monster->SetHp(501);
    // With 1001 hit points the limit of 50 percent falls between 501, which fails, and 502, which
    // passes.
    EXPECT_FALSE(Play());
    m_monster->SetHp(502);
    EXPECT_TRUE(Play());
    RunSeconds(4.8);
    EXPECT_FALSE(Play());
    // Now 5.1 seconds after the last success, though only 0.3 after the failed try.
    RunSeconds(0.3);
    EXPECT_TRUE(Play()) << "a check that failed does not restart the cool-down";
    // Longer than the cool-down, so only the distance, 62 against a limit of 61, can make the next
    // run fail.
    RunSeconds(6);
    m_monster->Agent()->Warp(kMiddle + Vec3{0, 0, 62});
    EXPECT_FALSE(Play());
}

TEST_F(MonsterNodesTest, EachMoveEndsWhereItShould) {
    // Each offset follows from a start at 0, 0, 60 facing the player. Moving sideways at speed 10
    // for 1 second gives x 10, and approaching at 10 for 2 seconds leaves 60 - 20 = 40. The random
    // move finds no place 500 units away, so it stays put and still succeeds. One RushCount ends
    // 10 short of the lower wall, at -90; two rushes of the fish bring it back up to 90.
    const struct {
        const char* node;
        Vec3 offset;
        float tolerance;
    } cases[] = {
        {R"(<ActionFollow _Target="$Target" _Speed="40" _StopDistance="20"/>)", {0, 0, 20}, 1},
        {R"(<ActionMove _TargetPosition="30 0 140" _Speed="10" _ExitTime="1"/>)", {10, 0, 60}, 1},
        {R"(<ActionMoveBack _TargetPosition="$Target" _Distance="20" _Speed="40" _ExitTime="5"/>)", {0, 0, 80}, 1.5f},
        {R"(<AgentMoveToTransformTimeExit _TargetTransform="$Target" _Speed="10" _ExitTime="2"/>)", {0, 0, 40}, 1},
        {R"(<ActionAgentRandomMove _MoveArea="500" _Speed="40"/>)", {0, 0, 60}, 0.1f},
        {R"(<BtreeRush _Direction="0 0 -1" _Speed="60" _StoppingDistance="7"/>)", {0, 0, 10}, 1.5f},
        {R"(<BtreeRush_2 _RushDistance="30" _Speed="60" _TimeLimit="2"/>)", {0, 0, 30}, 1},
        {R"(<BtreeRushJump _RushDistance="30" _JumpHight="9" _TimeLimit="1" _curveUp="1" _curveDown="1.2"/>)",
         {0, 0, 30},
         0.5f},
        {R"(<BtreeRushCount _Count="1" _Speed="90" _StoppingDistance="10"/>)", {0, 0, -90}, 2},
        {R"(<BtreeRushFish _Count="2" _Wait="0.5" _Speed="90" _StoppingDistance="10"/>)", {0, 0, 90}, 2},
    };
    for (const auto& [node, offset, tolerance] : cases) {
        Make(node);
        EXPECT_TRUE(Play()) << node;
        EXPECT_LE(Vec3::Distance(Offset(), offset), tolerance)
            << node << " ended at " << Offset().x << ", " << Offset().z;
        // Removed at once, so the next monster starts on an empty spot.
        m_monster->Owner().DestroyImmediate();
    }
}

TEST_F(MonsterNodesTest, WandersKeepToTheirAreaAndFailWithoutRoom) {
    Make(R"(<ActionAgentRandomMoveTime _MoveArea="25" _Speed="50" _ExitTime="3"/>)");
    const Vec3 start = Offset();
    EXPECT_TRUE(Play());
    EXPECT_NEAR(Vec3::Distance(Offset(), start), 25, 1.5f);
    Make(R"(<ActionAgentRandomMoveTime _MoveArea="500" _Speed="50" _ExitTime="3"/>)");
    // Unlike ActionAgentRandomMove, the timed one fails when no point at that distance can be
    // found.
    EXPECT_FALSE(Play());
}

TEST_F(MonsterNodesTest, TheZigzagEndsOnItsSecondCorner) {
    Make(R"(<BtreeZMove _Target="$Target" _Speed="60"/>)");
    EXPECT_TRUE(Play());
    // The first swing may go to either side, so only the distance from the middle line counts.
    EXPECT_NEAR(std::abs(Offset().x), 30, 3.5f);
    EXPECT_NEAR(Offset().z, 20, 3.5f);
}

} // namespace
} // namespace game
