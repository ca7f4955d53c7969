/*
 * Stages small scenes from XML and checks contacts, ray and shape casts, and fast movement at
 * several frame rates. ContactProbe moves its object and journals contacts through Probe;
 * NextFrame runs a frame and takes the journal, so an expected string covers the contacts since
 * the last take. Stage replaces the scene that Named looks in, and a test that stages repeatedly
 * destroys the old one first.
 */
#include "engine/physics/Physics.h"

#include "engine/content/Register.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

/// Flies, writes down its contacts, and may end or bounce at a solid.
class ContactProbe final : public Component {
    COMPONENT(ContactProbe, Component);

public:
    Vec3 velocity;
    bool ends = false;
    bool bounces = false;
    Vec3 point, normal, touchedAt;

protected:
    void OnFrame() override { SetPosition(Position() + velocity * Time::Delta()); }
    void OnTriggerEnter(Collider& other) override { Probe::Write(Name() + "+" + other.Name()); }
    void OnTriggerExit(Collider& other) override { Probe::Write(Name() + "-" + other.Name()); }
    void OnCollisionEnter(const Collision& collision) override {
        Probe::Write(Name() + "!" + collision.OtherObject().Name());
        point = collision.point;
        normal = collision.normal;
        // At the time of the call the object already stands past the surface; taking off the
        // overshoot gives the place where it touched.
        touchedAt = Position() - collision.overshoot;
        // Changes the velocity alone. The object stays beyond the surface until the next frame
        // carries it back.
        if (bounces) velocity = Vec3::Reflect(velocity, normal);
        if (ends) SetActive(false);
    }
};

REGISTER(ContactProbe, velocity, ends, bounces);

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("it is {} {} {}", arg.x, arg.y, arg.z);
    return Vec3::Distance(arg, expected) < 0.02f;
}

class PhysicsTest : public EngineTest {
protected:
    void Stage(std::string_view objects) { m_stage = Build(fmt::format("<Template>{}</Template>", objects)); }
    // The name must exist on the current stage, as the result of Find is dereferenced unchecked.
    Object& Named(std::string_view name) { return *m_stage->Find(name); }
    std::string NextFrame() {
        RunFrames();
        return Probe::Take();
    }

    Ref<Object> m_stage;
};

TEST_F(PhysicsTest, EnablingGivesAFreshEnterAndDisablingNoExit) {
    Stage(R"(<Object name="a"><SphereCollider trigger="true" radius="2"/><ContactProbe/></Object>
             <Object name="b" at="2 0 0"><BoxCollider trigger="true"/><ContactProbe/></Object>)");
    const auto volume = Named("a").GetComponent<Collider>();
    EXPECT_EQ(NextFrame(), "a+b b+a");
    EXPECT_EQ(NextFrame(), "");

    volume->SetEnabled(false);
    volume->SetEnabled(true);
    // Off and on between two frames gives a second enter without an exit. The order is reversed
    // from the first frame.
    EXPECT_EQ(NextFrame(), "b+a a+b");
    Named("b").SetPosition({9, 0, 0});
    EXPECT_EQ(NextFrame(), "b-a a-b");
    // Stretching one axis by 5 takes the sphere's radius from 2 to 10, enough to reach "b" at 9.
    Named("a").SetLocalScale({5, 1, 1});
    EXPECT_EQ(NextFrame(), "b+a a+b");
    Named("b").DestroyImmediate();
    // Destroying a partner, like disabling it, reports no exit.
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(PhysicsTest, ContactsReachTheBodyAndRespectTheLayers) {
    Stage(R"(<Object name="shot" layer="PlayerShot"><PhysicsBody/><ContactProbe/>
               <Object name="box"><SphereCollider/><ContactProbe/></Object>
               <Object name="aura" layer="Default"><SphereCollider trigger="true" radius="0.1"/></Object>
             </Object>
             <Object name="hero" layer="Player" at="-1.5 0 0"><SphereCollider/></Object>
             <Object name="beast" layer="Monster" at="1.5 0 0"><PhysicsBody/><ContactProbe/>
               <Object name="hide"><SphereCollider/></Object>
             </Object>)");
    // The box's contact goes to the box and to the body above it, and the other side is named by
    // its body: "beast", not "hide". The hero is just as near as the beast, so it is the layers
    // that keep it out.
    EXPECT_EQ(NextFrame(), "box!beast shot!beast beast!shot");
}

TEST_F(PhysicsTest, AJumpHitsNothingOnTheWay) {
    Stage(R"(<Object name="unit"><SphereCollider/><ContactProbe/></Object>
             <Object name="trap" at="0 0 5"><SphereCollider trigger="true"/></Object>)");
    RunFrames();
    Named("unit").SetPosition({0, 0, 10});
    // Without this the move from 0 to 10 would be swept through the trap at 5.
    Physics::SkipSweep(Named("unit"));
    EXPECT_EQ(NextFrame(), "");
    // Passes the trap again without SkipSweep: a move of 210 in one frame is taken as a jump by
    // itself.
    Named("unit").SetPosition({0, 0, -200});
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(PhysicsTest, EveryKindOfShapeMeetsEveryOtherAtItsSurface) {
    // Each reaches 2 along x.
    const std::string_view shapes[] = {
        R"(><SphereCollider radius="2"/>)",
        R"(><CapsuleCollider radius="2" height="9"/>)",
        R"(scale="2"><CapsuleCollider radius="0.5" height="2" axis="1 0 0"/>)",
        R"(turn="0 90 0"><BoxCollider size="7 3 4"/>)",
    };
    for (const std::string_view first : shapes) {
        for (const std::string_view second : shapes) {
            SCOPED_TRACE(fmt::format("{} and {}", first, second));
            // The shapes complete an open Object tag, which lets an entry bring its own scale or
            // turn. With a reach of 2 each, centres 4.1 apart leave a gap of 0.1, and 3.5 apart
            // overlap by 0.5.
            Stage(fmt::format(R"(<Object name="a" at="-4.1 0 0" {}<ContactProbe/></Object>
                                 <Object name="b" {}</Object>)",
                              first, second));
            EXPECT_EQ(NextFrame(), "");
            Named("a").SetPosition({-3.5f, 0, 0});
            EXPECT_EQ(NextFrame(), "a!b");
            const auto probe = Named("a").GetComponent<ContactProbe>();
            // The normal points out of the surface that was hit, from "b" towards "a", and the
            // point lies on that surface at x -2.
            EXPECT_THAT(probe->normal, IsNear(Vec3::Left));
            EXPECT_NEAR(probe->point.x, -2, 0.02f);

            Named("a").SetActive(false);
            // Moved while inactive, so there is no path to sweep: the contact must come from the
            // overlap alone, even with both centres on one spot, where no direction stands out.
            Named("a").SetPosition(Vec3::Zero);
            Named("a").SetActive(true);
            EXPECT_EQ(NextFrame(), "a!b");
            // Clears the pair away before the next one is staged in the same place.
            m_stage->DestroyImmediate();
        }
    }
}

TEST_F(PhysicsTest, RaysAndSweepsFindWhatIsThereNow) {
    Stage(R"(<Object name="self"><CapsuleCollider radius="3" height="12"/></Object>
             <Object name="wall" layer="Map" at="0 0 5000"><BoxCollider size="900 20 2"/></Object>
             <Object name="water" at="0 0 10"><BoxCollider trigger="true"/></Object>
             <Object name="beast" at="5 0 40"><CapsuleCollider radius="3" height="12"/></Object>)");
    const auto names = [](const std::vector<RayHit>& hits) {
        std::vector<std::string> all;
        all.reserve(hits.size());
        for (const RayHit& hit : hits) all.push_back(hit.collider->Name());
        return all;
    };
    // The direction need not have length 1. The ray starts inside "self", which is not reported,
    // passes the trigger by default, and meets the wall's face at 5000 - 1.
    const auto hit = Physics::Raycast({}, {0, 0, 7});
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(Vec3{0, 0, 4999}));
    EXPECT_THAT(hit->normal, IsNear(Vec3::Back));
    EXPECT_FALSE(Physics::Raycast({}, Vec3::Forward, {.maxDistance = 4990}));
    EXPECT_FALSE(Physics::Raycast({}, Vec3::Zero));
    // The beast stands 5 to the side: a thin ray misses it, but radii of 2.5 and 3 together reach
    // 5.5.
    EXPECT_THAT(names(Physics::SphereCastAll({}, 2.5f, Vec3::Forward)), ElementsAre("beast", "wall"));

    Named("beast").SetPosition({0, 0, 40});
    // No frame runs after the move, so the query must see the new position: 40 - 3 - 2 = 35.
    EXPECT_NEAR(Physics::SphereCast({}, 2, Vec3::Forward).value().distance, 35, 0.01f);
    EXPECT_THAT(names(Physics::RaycastAll({}, Vec3::Forward, {.triggers = true})),
                ElementsAre("water", "beast", "wall"));
    EXPECT_THAT(names(Physics::RaycastAll({}, Vec3::Forward, {.layers = Layers::Mask({"Map"})})), ElementsAre("wall"));
}

class PhysicsAtRateTest : public PhysicsTest, public ::testing::WithParamInterface<int> {
protected:
    // Set in the constructor, so the rate already holds when the test body stages its objects.
    PhysicsAtRateTest() { m_frameSeconds = 1.0 / GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(FramesASecond, PhysicsAtRateTest, ::testing::Values(30, 60, 144));

// Takes the Ref by value, so the coroutine has its own copy across the waits. The volume is on
// from one frame's resumption to the next.
Task FlashOnce(Ref<Collider> volume) {
    co_await Wait::Frame();
    volume->SetEnabled(true);
    co_await Wait::Frame();
    volume->SetEnabled(false);
}

TEST_P(PhysicsAtRateTest, AVolumeLiveForOneFrameAlwaysHits) {
    Stage(R"(<Object name="blast"><SphereCollider trigger="true" radius="9" enabled="false"/><ContactProbe/></Object>
             <Object name="hero" at="5 0 0"><CapsuleCollider radius="3" height="12"/></Object>)");
    const auto volume = Named("blast").GetComponent<Collider>();
    for (int flash = 0; flash < 20; ++flash) {
        volume->StartTask(FlashOnce(volume));
        // Runs 3 to 6 frames, which varies the gap between flashes and always leaves time for one
        // to end.
        RunFrames(3 + flash % 4);
        EXPECT_EQ(Probe::Take(), "blast+hero");
    }
}

TEST_P(PhysicsAtRateTest, NoShotTunnelsOrHitsBehindTheWallThatEndsIt) {
    // At 30 frames a second a shot covers 20 units a frame, so starts one unit apart try every
    // whole-unit offset of a step against the wall.
    for (int start = 0; start < 20; ++start) {
        Stage(fmt::format(R"(
            <Object name="behind" at="0 0 51"><SphereCollider radius="0.2"/></Object>
            <Object name="wall" at="0 0 50"><BoxCollider size="40 20 0.2"/></Object>
            <Object name="before" at="0 0 48"><SphereCollider radius="0.2" trigger="true"/></Object>
            <Object name="shot" at="0 0 {}"><SphereCollider radius="0.3"/><ContactProbe velocity="0 0 600" ends="true"/>
            </Object>)",
                          start));
        RunSeconds(0.3);
        const std::string journal = Probe::Take();
        // The shot clears "before" at z 48.5 and touches the wall at 49.6. An exit is journalled
        // only if a frame happens to end between the two. "behind" must never appear, even when
        // the same step reaches past it.
        EXPECT_THAT(journal, ::testing::AnyOf("shot+before shot!wall", "shot+before shot-before shot!wall"));
        const auto shot = Named("shot").GetComponent<ContactProbe>();
        // The wall's face is at 50 - 0.1, and the shot's centre is its radius of 0.3 short of
        // that.
        EXPECT_THAT(shot->point, IsNear(Vec3{0, 0, 49.9f}));
        EXPECT_THAT(shot->touchedAt, IsNear(Vec3{0, 0, 49.6f}));
        m_stage->DestroyImmediate();
    }
}

TEST_P(PhysicsAtRateTest, ABouncingShotStaysBetweenThinWalls) {
    Stage(R"(<Object name="left" at="-20 0 0"><BoxCollider size="0.2 20 4000"/></Object>
             <Object name="right" at="20 0 0"><BoxCollider size="0.2 20 4000"/></Object>
             <Object name="shot"><SphereCollider radius="0.5"/><ContactProbe velocity="217 0 90" bounces="true"/>
             </Object>)");
    for (int frame = 0; frame < 5 * GetParam(); ++frame) {
        RunFrames();
        // A shot may end a frame past the wall, by less than one frame's travel, before its
        // reflected velocity brings it back.
        ASSERT_LT(std::abs(Named("shot").Position().x), 20 + 217 * m_frameSeconds);
    }
    // The walls face along x, so bounces leave the z speed alone: 90 for 5 s.
    EXPECT_NEAR(Named("shot").Position().z, 450, 1);
}

} // namespace
} // namespace engine
