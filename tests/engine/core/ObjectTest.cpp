/*
 * Covers the life of objects and what hangs on it: hooks, references, places, scenes, events,
 * states, random draws and the timing of frame steps. Most tests let a Probe write down what
 * happens and compare the whole record, so both the order and the absence of an entry count.
 * Probe::Take empties that record; where its result is ignored, it only clears the way for the
 * next check.
 */
#include "engine/content/Element.h"
#include "engine/content/Register.h"
#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

using ObjectTest = EngineTest;

/// Writes down when its memory is freed.
class Freed final : public Component {
    COMPONENT(Freed, Component);

public:
    // Written in the destructor and not in a hook, because an object can be destroyed some time
    // before its memory goes.
    ~Freed() override { Probe::Write(Name() + ":freed"); }
};

REGISTER(Freed);

TEST_F(ObjectTest, HooksRunInTheirOrderAndOnlyOnWokenComponents) {
    const auto a = Build(R"(<Template name="a"><Probe hooks="true"/>
        <Object name="off"><Probe hooks="true" enabled="false"/></Object>
        <Object name="asleep" active="false"><Probe hooks="true"/></Object></Template>)");
    // A disabled component on an active object is woken but not activated. One on an inactive
    // object gets neither.
    EXPECT_EQ(Probe::Take(), "a:wake a:activated off:wake");

    Time::SetScale(0);
    RunFrames(2);
    // Start and frame hooks run even at time scale 0, and start comes just before the first frame.
    EXPECT_EQ(Probe::Take(), "a:start a:frame a:frame");

    a->SetActive(false);
    RunFrames();
    a->SetActive(true);
    a->Destroy();
    // Destroy only marks the object: it lives on through the next frame, while DestroyImmediate
    // acts at once.
    EXPECT_TRUE(a);
    RunFrames();
    // There is no second start after the reactivation, and nothing from asleep, which was never
    // woken and so is not told of its end.
    EXPECT_EQ(Probe::Take(), "a:deactivated a:activated a:frame a:deactivated a:destroyed off:destroyed");
    EXPECT_FALSE(a);
}

TEST_F(ObjectTest, ADeadReferenceFaultsOneHookAndStaysDeadWhenItsSlotIsReused) {
    const Ref<Object> dead = Object::Create("dead");
    dead->DestroyImmediate();
    const auto probe = Object::Create("heir")->AddComponent<Probe>();
    EXPECT_FALSE(dead);

    // Two separate calls: the fault in the first must not keep the second from running.
    probe->CallAfter(0, [dead] { dead->SetActive(false); });
    probe->CallAfter(0, [probe] { probe->Note("ran on"); });
    RunFrames();
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("Probe on /heir: used an empty reference")));
    EXPECT_EQ(Probe::Take(), "heir:ran on");
}

TEST_F(ObjectTest, PlacesFollowParentsAndSurviveReparenting) {
    const auto parent =
        Build(R"(<Template at="10 0 0" turn="0 90 0" scale="2"><Object name="child" at="0 0 1"/></Template>)");
    const auto child = parent->Find("child");
    // The child's 1 on z is doubled by the scale and turned onto x by the 90 degrees, which gives
    // 10 + 2.
    EXPECT_LT(Vec3::Distance(child->Position(), {12, 0, 0}), 1e-4f);

    const uint32_t version = child->PlaceVersion();
    parent->SetPosition({0, 5, 0});
    // Nothing was set on the child itself; moving the parent is enough to change its version.
    EXPECT_NE(child->PlaceVersion(), version);
    child->SetParent({});
    // The child keeps its place and size in the world, so the parent's offset and scale pass into
    // its local values.
    EXPECT_LT(Vec3::Distance(child->LocalPosition(), {2, 5, 0}), 1e-4f);
    EXPECT_EQ(child->LocalScale(), Vec3::One * 2);
}

TEST_F(ObjectTest, ScenesLoadAtTheFramesEndBoundBeforeTheyWake) {
    WriteResource("Scenes/One.xml", R"x(<Scene><Object name="a"><Probe hooks="true" onWake="b.Note(bound)"/></Object>
        <Object name="b" active="false"><Probe/></Object></Scene>)x");
    WriteResource("Scenes/Two.xml", "<Scene/>");
    const auto kept = Object::Create("kept");
    Scenes::Keep(*kept);
    Scenes::Loaded().Add([](const std::string& name, SceneMode) { Probe::Write(name); });

    Scenes::Load("One");
    // Load only asks for the scene; nothing is built until the frame runs.
    EXPECT_EQ(Probe::Take(), "");
    RunFrames();
    // The wake hook of a already reaches b, which stands later in the file and is inactive. Loaded
    // listeners hear of the scene after activation and before the first start.
    EXPECT_EQ(Probe::Take(), "a:wake b:bound a:activated One a:start");
    EXPECT_EQ(FindComponents<Probe>().size(), 1u);

    const auto load = Scenes::LoadInBackground("Two");
    // Holds the finished load back, so the old scene goes on running until this is set to true.
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_FALSE(load->isDone);
    Probe::Take();
    load->allowActivation = true;
    RunFrames();
    EXPECT_EQ(Probe::Take(), "a:frame a:deactivated a:destroyed Two");
    EXPECT_TRUE(kept);
}

TEST_F(ObjectTest, ASceneThatCannotBeReadEndsTheGameWithItsFileAndLine) {
    // Run on, the game would show a black screen, or wait for ever on the one before.
    WriteResource("Scenes/Unclosed.xml", "<Scene>\n<Object name=\"a\">\n</Scene>");
    WriteResource("UI/Unclosed.xml", "<Rect>\n<Rect>\n</Rect>");
    WriteResource("Scenes/WithUnclosedLayout.xml", R"(<Scene><Canvas><Rect extends="UI/Unclosed"/></Canvas></Scene>)");
    const struct {
        std::string scene, says;
    } cases[] = {
        {"Unclosed", "Scenes/Unclosed.xml:3"},
        {"WithUnclosedLayout", "UI/Unclosed.xml:"},
        {"Absent", "there is no scene Scenes/Absent.xml"},
    };
    for (const auto& [scene, says] : cases) {
        for (const bool background : {false, true}) {
            // Each case needs a fresh engine, as the error of the one before has ended its run.
            Restart();
            // Both branches of the conditional must have the same type, so the returned load is
            // cast to void.
            background ? void(Scenes::LoadInBackground(scene)) : Scenes::Load(scene);
            // The error comes out of the frame and not out of the call that asked for the scene. A
            // broken layout is reported under its own file, not the scene's.
            EXPECT_THAT([&] { RunFrames(2); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(says))) << scene;
            Faults::Take();
        }
    }
}

TEST_F(ObjectTest, ASingleLoadFreesTheOldSceneBeforeBuildingTheNewOne) {
    // Or a run and the lobby would take memory together, and the heap stay that much larger.
    WriteResource("Scenes/Old.xml", R"(<Scene><Object name="old"><Freed/></Object></Scene>)");
    WriteResource("Scenes/New.xml", R"(<Scene><Object name="new"><Probe hooks="true"/></Object></Scene>)");
    Scenes::Load("Old");
    RunFrames();
    Scenes::Load("New");
    RunFrames();
    // The old component's memory is gone before the new scene's first hook.
    EXPECT_EQ(Probe::Take(), "old:freed new:wake new:activated new:start");
}

TEST_F(ObjectTest, EventsMayChangeWhileTheyFireAndDropDeadListeners) {
    const auto a = Object::Create("a")->AddComponent<Probe>();
    const auto b = Object::Create("b")->AddComponent<Probe>();
    Event<std::string> event;
    event.Add(a.Get(), &Probe::Note);
    event.Add(a.Get(), &Probe::Note);
    event.Add(a, [&](const std::string&) {
        event.Remove(a.Get(), &Probe::Note);
        // The listener runs on the second Fire as well, when b is already dead, hence the check.
        if (b) b->Owner().DestroyImmediate();
    });
    event.Add(b.Get(), &Probe::Note);

    event.Fire("1");
    event.Fire("2");
    // Remove takes out one of the two equal entries, so the second Fire reaches Note once. The
    // listener of b died before its turn came.
    EXPECT_EQ(Probe::Take(), "a:1 a:1 a:2");
}

TEST_F(ObjectTest, ProfileStatesAreDroppedAndAllStatesEndWithTheEngine) {
    struct Wallet : ProfileState {
        int coins = 0;
    };
    struct Volume {
        int level = 0;
    };
    State<Wallet>().coins = State<Volume>().level = 7;
    // Only states derived from ProfileState are dropped, so Wallet starts again at 0 and Volume
    // keeps its 7.
    DropProfileStates();
    EXPECT_EQ(State<Wallet>().coins, 0);
    EXPECT_EQ(State<Volume>().level, 7);
    Restart();
    EXPECT_EQ(State<Volume>().level, 0);
}

TEST(Random, IntegerDrawsExcludeTheirSecondBound) {
    RandomSource source(3);
    std::set<int> forward, reversed;
    // In 200 draws from three values, missing one of them is next to impossible.
    for (int i = 0; i < 200; ++i) {
        forward.insert(source.Range(1, 4));
        reversed.insert(source.Range(4, 1));
    }
    EXPECT_EQ(forward, (std::set{1, 2, 3}));
    // The first bound is included even when it is the higher one, so 4 down to 1 yields 4, 3 and
    // 2.
    EXPECT_EQ(reversed, (std::set{2, 3, 4}));
    // An empty range returns its bound.
    EXPECT_EQ(source.Range(5, 5), 5);
}

TEST_F(ObjectTest, TimedStepsChargeEachPartOfTheFrameToItsOwnStep) {
    // A clock that only the steps below move, by an amount that tells them apart.
    double clock = 0;
    Engine& engine = Engine::Current();
    engine.AddStep(Phase::Navigation, [&] { clock += 2; });
    engine.AddStep(Phase::Commit, [&] { clock += 5; });
    RunFrames();
    EXPECT_EQ(engine.StepCosts()[static_cast<size_t>(FrameStep::Commit)], 0) << "untimed frames leave zeros";

    // From here on the engine reads the test's clock, so a step costs exactly what it adds to it.
    engine.TimeSteps([&] { return clock; });
    RunFrames();
    Engine::StepArray expected{};
    expected[static_cast<size_t>(FrameStep::Navigation)] = 2;
    expected[static_cast<size_t>(FrameStep::Commit)] = 5;
    // Comparing the whole array also proves that no other step was charged.
    EXPECT_EQ(engine.StepCosts(), expected);
    EXPECT_STREQ(Engine::StepName(FrameStep::Commit), "commit");
    EXPECT_STREQ(Engine::StepName(FrameStep::Navigation), "navigation");
}

} // namespace
} // namespace engine
