/*
 * Walks agents over a small floor with a wall, a gate and a pillar, and checks the mesh, the
 * routes and the final positions. The fixture builds the zone before a test body runs, so Walker
 * can place agents on it at once. Follow or LookAt gives an order, frames carry it out, and
 * Arrives waits for IsDone or gives up after its time limit.
 */
#include "engine/nav/Navigation.h"

#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/nav/AgentController.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// A floor whose walkable part is x -37..37, z -97..97. A wall leaves a way past at x above 13, which a gate can shut.
constexpr std::string_view kZone = R"(
    <Template>
      <NavFloor size="80 200"/>
      <Object name="wall" layer="Map" at="-15 7 0"><BoxCollider size="50 16 4"/></Object>
      <Object name="gate" active="false" at="25 0 0"><NavObstacle size="30 4"/></Object>
      <Object name="pillar" layer="Map" at="0 7 50"><CapsuleCollider radius="7" height="30"/></Object>
    </Template>)";

class NavigationTest : public EngineTest {
protected:
    Ref<AgentController> Walker(Vec3 at, std::string_view crowding = "yields") {
        return Build(fmt::format(R"(<Template at="{} {} {}"><NavAgent crowding="{}"/><AgentController/></Template>)",
                                 at.x, at.y, at.z, crowding))
            ->GetComponent<AgentController>();
    }
    bool Arrives(Ref<AgentController> walker, double seconds = 20) {
        return RunUntil([&] { return walker->IsDone(); }, seconds);
    }
    static bool IsAt(Ref<AgentController> walker, Vec3 point, float within = 0.05f) {
        return Vec3::Distance(walker->Position(), point) <= within;
    }

    const Ref<Object> m_zone = Build(kZone);
};

TEST_F(NavigationTest, WallsAndObstaclesCutTheMeshWhileTheyStand) {
    EXPECT_TRUE(Navigation::IsOnMesh({36, 9, 96}));
    EXPECT_FALSE(Navigation::IsOnMesh({38, 0, 20}));
    // The pillar's radius of 7 and the margin of 3 close a circle of 10 around z 50, and this
    // point is 8 from its centre.
    EXPECT_FALSE(Navigation::IsOnMesh({0, 0, 42}));
    // About 12.7 from the pillar's centre, so open, though a square cut of the same reach would
    // cover it.
    EXPECT_TRUE(Navigation::IsOnMesh({9, 0, 59}));
    // The wall's cut ends at z -5, 2 away, so a reach of 1 finds nothing and the reach of 4 below
    // does.
    EXPECT_FALSE(Navigation::NearestPoint({-10, 0, -3}, 1));
    // Height counts here: the floor lies 2 below the point, beyond the reach of 1.
    EXPECT_FALSE(Navigation::NearestPoint({-10, 2, -30}, 1));
    EXPECT_NEAR(Navigation::NearestPoint({-10, 0, -3}, 4).value().z, -5, 0.01f);
    EXPECT_NEAR(Navigation::Trace({-10, 0, -50}, {-10, 0, 20}).value().z, -5, 0.01f);

    // Trace returns the point where it is stopped, so no value means a free line. At x 25 that
    // line runs past the wall and through the gate.
    const auto isOpen = [] { return !Navigation::Trace({25, 0, -90}, {25, 0, 90}); };
    EXPECT_TRUE(isOpen());
    m_zone->Find("gate")->SetActive(true);
    EXPECT_FALSE(isOpen());
    m_zone->Find("gate")->SetActive(false);
    EXPECT_TRUE(isOpen());
    // Now spans x -10 to 40 and blocks the line by itself, with the gate still off.
    m_zone->Find("wall")->SetPosition({15, 7, 0});
    RunFrames();
    EXPECT_FALSE(isOpen());
}

TEST_F(NavigationTest, AnAgentSlidesSnapsAndAdoptsWrittenPositions) {
    const auto walker = Walker({-10, 3, -2});
    NavAgent& agent = walker->Agent();
    // Placed inside the wall's margin and above the floor, the agent starts at the nearest point
    // of the mesh.
    EXPECT_TRUE(IsAt(walker, {-10, 0, -5}));
    agent.Move({4, 0, 4});
    // The wall's edge takes away the z part of the move; the x part is kept in full.
    EXPECT_TRUE(IsAt(walker, {-6, 0, -5}));
    EXPECT_TRUE(agent.Warp({45, 0, 20}));
    EXPECT_TRUE(IsAt(walker, {37, 0, 20}));

    walker->SetPosition({39, 6, 22});
    RunFrames();
    // The first frame brings x back to the edge at 37 but keeps the written height of 6; the next
    // one drops the agent to the floor. Neither counts as moving.
    EXPECT_TRUE(IsAt(walker, {37, 6, 22}));
    RunFrames();
    EXPECT_TRUE(IsAt(walker, {37, 0, 22}));
    EXPECT_FALSE(walker->IsMoving());

    agent.SetEnabled(false);
    walker->SetPosition({50, 0, 22});
    // Has no effect while the agent is disabled, and the position off the mesh is left alone.
    agent.Move({1, 0, 0});
    RunFrames();
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_TRUE(IsAt(walker, {50, 0, 22}));
}

TEST_F(NavigationTest, AKeptAgentTakesToTheNextScenesFloorHoweverLarge) {
    const auto walker = Walker({0, 0, -50});
    Scenes::Keep(walker->Owner());
    WriteResource("Scenes/Plain.xml", R"(<Scene><Object at="0 0 2000"><NavFloor size="3000"/></Object></Scene>)");
    Scenes::Load("Plain");
    RunFrames(2);
    // The new floor starts at z 2000 - 1500 = 500, and the margin of 3 makes 503 the nearest place
    // to stand.
    EXPECT_TRUE(IsAt(walker, {0, 0, 503}));
    walker->Follow(Vec3{1400, 0, 3400}, 600);
    // The way is about 3218 long, or 5.4 s at a speed of 600.
    EXPECT_TRUE(Arrives(walker, 5.5));
    EXPECT_TRUE(IsAt(walker, {1400, 0, 3400}));
}

TEST_F(NavigationTest, FollowingGoesRoundTheWallOrAsNearAsItCan) {
    const auto walker = Walker({-20, 0, -20});
    walker->Follow(Vec3{-20, 0, 20}, 20);
    EXPECT_FALSE(walker->IsDone());
    RunFrames();
    EXPECT_TRUE(walker->IsMoving());
    // The shortest way is 82.5 long.
    EXPECT_FALSE(Arrives(walker, 4));
    // 82.5 at a speed of 20 takes 4.13 s, so the walker is still on its way at 4 s and there well
    // before 4.3 s.
    EXPECT_TRUE(Arrives(walker, 0.3));
    EXPECT_TRUE(IsAt(walker, {-20, 0, 20}));
    // The last leg runs from the wall's end at (13, 5) back to (-20, 20), mostly towards -x.
    EXPECT_LT(walker->Forward().x, -0.8f);
    RunFrames();
    EXPECT_FALSE(walker->IsMoving());

    walker->Follow(Vec3{-20, 0, -20}, 20);
    RunSeconds(0.5);
    // Shuts the only way past the wall while the walker is under way. The order still ends, at the
    // wall's edge on the near side.
    m_zone->Find("gate")->SetActive(true);
    EXPECT_TRUE(Arrives(walker));
    EXPECT_NEAR(walker->Position().z, 5, 0.05f);
}

TEST_F(NavigationTest, AnyPointOfAClutteredFloorCanBeReachedFromAnyOther) {
    for (const Vec3 at : {Vec3{-12, 0, -70}, {15, 0, -36}, {-20, 0, 28}, {18, 0, 76}}) {
        Build(fmt::format(R"(<Template at="{} 0 {}" turn="0 {} 0"><NavObstacle size="16 5"/></Template>)", at.x, at.z,
                          at.z));
    }
    const auto walker = Walker({0, 0, -20});
    for (int trip = 0; trip < 200; ++trip) {
        // Reaches past the floor's edges on purpose; such a wish must end at the nearest point of
        // the mesh, which is computed before setting out.
        const Vec3 wish{Random::Range(-45.0f, 45.0f), 0, Random::Range(-100.0f, 100.0f)};
        const Vec3 goal = Navigation::NearestPoint(wish, 30).value();
        walker->Follow(wish, Random::Range(30.0f, 200.0f));
        ASSERT_TRUE(Arrives(walker, 10)) << "trip " << trip;
        ASSERT_TRUE(IsAt(walker, goal)) << "trip " << trip;
    }
}

TEST_F(NavigationTest, RepeatingAnOrderDoesNotHideThatItIsDone) {
    const auto walker = Walker({0, 0, -90});
    const auto prey = Object::Create("prey");
    prey->SetPosition({0, 0, -60});
    EXPECT_TRUE(RunUntil([&] {
        prey->SetPosition(prey->Position() + Vec3{0.05f, 0, 0});
        // Given anew each frame to a target that keeps moving. If repeating the order cleared the
        // done state, this loop would run into its time limit.
        walker->Follow(prey, 20, 8);
        return walker->IsDone();
    }));
    EXPECT_NEAR(Vec3::Distance(walker->Position(), prey->Position()), 8, 0.5f);

    const Vec3 post{0, 0, -30};
    walker->Follow(post, 20, 1);
    EXPECT_TRUE(Arrives(walker));
    walker->Follow(post, 20, 1);
    EXPECT_TRUE(walker->IsDone());
    walker->Agent().Move({9, 0, 0});
    walker->Follow(post, 20, 1);
    // The push of 9 leaves the walker outside the stopping distance of 1, so the same order has
    // work to do again.
    EXPECT_FALSE(walker->IsDone());
}

TEST_F(NavigationTest, LookingTurnsOnTheSpotAndAPauseStopsIt) {
    const auto walker = Walker({0, 0, -50});
    walker->Follow(Vec3{0, 0, -20}, 20);
    // Replaces the Follow order: the walker turns but stays where it is.
    walker->LookAt(Vec3{-30, 9, -50}, 180);
    RunSeconds(0.25);
    EXPECT_FALSE(walker->IsMoving());
    Time::SetScale(0);
    RunSeconds(1);
    // A quarter of a second at 180 degrees a second makes 45 of the 90 degrees, and the paused
    // second adds nothing.
    EXPECT_NEAR(walker->Forward().Yaw(), -45, 3.1f);
    Time::SetScale(1);
    EXPECT_TRUE(Arrives(walker, 0.3));
    EXPECT_NEAR(walker->Forward().Yaw(), -90, 0.6f);
    EXPECT_TRUE(IsAt(walker, {0, 0, -50}));
}

TEST_F(NavigationTest, ACrowdKeepsApartGetsRoundTheWallAndTouchesItsPrey) {
    const auto prey = Walker({-15, 0, 25}, "ignores");
    const auto plant = Walker({0, 0, -20}, "holds");
    std::vector<Ref<AgentController>> pack;
    for (int i = 0; i < 12; ++i) pack.push_back(Walker({-20, 0, -30}));
    RunSeconds(1);
    for (const auto& a : pack) {
        // All twelve start on one point and must have spread out; a walker is not compared with
        // itself.
        for (const auto& b : pack) EXPECT_TRUE(a == b || !IsAt(a, b->Position(), 5.5f));
    }

    for (int frame = 0; frame < 600; ++frame) {
        for (const auto& hunter : pack) hunter->Follow(&prey->Owner(), 20);
        RunFrames();
    }
    // The pack cannot all stand at the prey, so 14 is enough for the crowd while at least one must
    // come within 4.
    for (const auto& hunter : pack) EXPECT_TRUE(IsAt(hunter, prey->Position(), 14));
    EXPECT_TRUE(std::ranges::any_of(pack, [&](auto hunter) { return IsAt(hunter, prey->Position(), 4); }));
    // Neither the prey nor the plant may be pushed aside by the crowd.
    EXPECT_TRUE(IsAt(prey, {-15, 0, 25}));
    EXPECT_TRUE(IsAt(plant, {0, 0, -20}));
}

TEST_F(NavigationTest, TheSameSeedGivesTheSamePositions) {
    const auto play = [this](uint64_t seed) {
        m_options.seed = seed;
        Restart();
        // Restart needs a new zone built after it, before any walker is placed.
        Build(kZone);
        std::vector<Ref<AgentController>> pack;
        for (int i = 0; i < 30; ++i) pack.push_back(Walker(Random::InsideUnitSphere() * 30));
        for (int frame = 0; frame < 300; ++frame) {
            for (const auto& walker : pack) {
                if (walker->IsDone()) walker->Follow(Random::InsideUnitSphere() * 60, 25, 1);
            }
            RunFrames();
        }
        std::vector<std::pair<float, float>> positions;
        for (const auto& walker : pack) positions.emplace_back(walker->Position().x, walker->Position().z);
        return positions;
    };
    const auto first = play(7);
    // A different seed must change the outcome, or the equality below would prove nothing about
    // the seed.
    EXPECT_NE(play(8), first);
    EXPECT_EQ(play(7), first);
}

} // namespace
} // namespace engine
