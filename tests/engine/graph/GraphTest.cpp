/*
 * Runs state machines and behaviour trees built from XML and compares the order of their hooks
 * with a journal. TestBehaviour and TestAction write to Probe as they are called, and taking the
 * journal empties it, so an expected string covers what happened since the last take. Parameters,
 * triggers and content errors are checked on the same machines and trees.
 */
#include "engine/graph/BehaviourTree.h"
#include "engine/graph/GraphCodecs.h"
#include "engine/graph/StateMachine.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

/// Notes its hooks, and follows `to` from inside the one named by `in`.
class TestBehaviour final : public StateBehaviour {
    REFLECT(TestBehaviour, StateBehaviour);

protected:
    void OnStateBegin() override { Hook("begin"); }
    void OnStateUpdate() override { Hook("update"); }
    void OnStateLateUpdate() override { Hook("late"); }
    void OnStateEnd() override { Hook("end"); }

private:
    void Hook(const std::string& hook) {
        // Asks before writing, so a transition made on the spot would put "a.end" ahead of
        // "a.update" in the journal.
        if (hook == in) Transition(to);
        Probe::Write(name + "." + hook);
    }

    std::string name, in;
    StateLink to;
};
REGISTER(TestBehaviour, name, in, to);

/// Finishes after `frames` executions, twice over, the second time with the opposite result.
class TestAction final : public TreeAction {
    REFLECT(TestAction, TreeAction);

protected:
    void OnStart() override {
        Probe::Write(name);
        m_left = frames;
        // With no frames to wait for, the action must finish here, as OnExecute would count from 0
        // to -1 and never meet 0.
        if (frames == 0) FinishTwice();
    }
    void OnExecute() override {
        if (--m_left == 0) FinishTwice();
    }
    void OnEnd() override {
        // Frames still left mean that something else ended the action before it finished itself.
        if (m_left > 0) Probe::Write(name + ".aborted");
    }

private:
    void FinishTwice() {
        Finish(!fails);
        // The first result must stand. If this one counted, an action meant to succeed would fail
        // its parent and change the journals below.
        Finish(fails);
    }

    std::string name;
    int frames = 0, m_left = 0;
    bool fails = false;
};
REGISTER(TestAction, name, frames, fails);

using GraphTest = EngineTest;

TEST_F(GraphTest, ATransitionAskedInAHookHappensWhenThatHookReturns) {
    const auto object = Build(R"(<Template><StateMachine>
        <State name="one"><TestBehaviour name="a" in="update" to="two"/><TestBehaviour name="b"/></State>
        <State name="two"><TestBehaviour name="c" in="begin" to="three"/><TestBehaviour name="never"/></State>
        <State name="three"><TestBehaviour name="d"/></State></StateMachine></Template>)");
    RunFrames();
    // The update of "a" asks for "two", so "b" gets no update but still gets its end. "c" leaves
    // from its own begin, so "never" does not begin. "d" begins too late for this frame's update
    // and gets just the late one.
    EXPECT_EQ(Probe::Take(), "a.begin b.begin a.update a.end b.end c.begin c.end d.begin d.late");
    object->GetComponent<StateMachine>()->ForceState("one");
    // Outside a hook the change is immediate: no frame runs between the call and this journal.
    EXPECT_EQ(Probe::Take(), "d.end a.begin b.begin");
}

TEST_F(GraphTest, TriggersLatchAndAReactivatedMachineRestartsWithItsParameters) {
    WriteResource("Base.xml", R"(<Graph><Int name="deaths" value="5"/><Float name="pause" value="9"/>
        <State name="ready"><After seconds="$pause" to="fight"/></State>
        <State name="fight"><OnTrigger name="Damaged" to="hurt"/></State>
        <State name="hurt"/>
        <State name="*"><OnTrigger name="Die" to="die"/></State><State name="die"/></Graph>)");
    // The template's pause of 0.1 overrides the graph's 9, or "fight" would not be reached in 0.2
    // s. Its "die" state adds an OnLeave to the state of that name in the graph.
    const auto object = Build(R"(<Template><Parameters><Float name="pause" value="0.1"/></Parameters>
        <StateMachine graph="Base"><State name="die"><OnLeave><SetParameter to="$deaths" whole="6"/></OnLeave></State></StateMachine></Template>)");
    const auto machine = object->GetComponent<StateMachine>();
    machine->GetParameters().Find("deaths")->changed.Add([] { Probe::Write("changed"); });

    // Sent while still in "ready", where nothing listens. It has to wait until "fight" is entered
    // at 0.1 s, and then leads on to "hurt".
    machine->SendTrigger("Damaged");
    RunSeconds(0.2);
    EXPECT_EQ(machine->CurrentState(), "hurt");
    // "hurt" has no transitions of its own; the one under "*" applies to it.
    machine->SendTrigger("Die");
    RunFrames();
    EXPECT_EQ(machine->CurrentState(), "die");

    // Latched in "die" and dropped by the reactivation: otherwise the restarted machine would go
    // on from "fight" to "hurt".
    machine->SendTrigger("Damaged");
    object->SetActive(false);
    object->SetActive(true);
    RunSeconds(0.2);
    EXPECT_EQ(machine->CurrentState(), "fight");
    // Leaving "die" through deactivation still runs OnLeave, which takes deaths from 5 to 6, and
    // the restart does not put back the 5. The listener hears that one change.
    EXPECT_EQ(machine->GetParameters().Get<int>("deaths"), 6);
    EXPECT_EQ(Probe::Take(), "changed");
}

TEST_F(GraphTest, TreeNodesCombineAsDocumented) {
    WriteResource("Shared.xml",
                  R"(<Graph><Float name="n" value="2"/><Repeat count="$n"><TestAction name="s"/></Repeat></Graph>)");
    // Pairs of nodes and expected journal. Top-level nodes run as a sequence, so in the first case
    // the failure of "b" keeps "c" from starting. A Parallel ends with its first finished child
    // and aborts the rest, unless all="true" makes it wait. In the Multiply case y is 4 * 2 = 8,
    // so "below 8 | !$x" fails on both sides while "is 8, $x" holds on both. The last tree
    // switches off its own object, so "a" never starts.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<TestAction name="a"/><TestAction name="b" frames="2" fails="true"/><TestAction name="c"/>)", "a b"},
        {R"(<Selector><TestAction name="a" fails="true"/><TestAction name="b"/><TestAction name="c"/></Selector><TestAction name="d"/>)",
         "a b d"},
        {R"(<RandomSelector><TestAction name="a" weight="0"/><TestAction name="b"/></RandomSelector>)", "b"},
        {R"(<Parallel><TestAction name="a" frames="9"/><TestAction name="b" frames="2"/></Parallel>)", "a b a.aborted"},
        {R"(<Parallel all="true"><TestAction name="a" frames="3"/><TestAction name="b"/></Parallel><TestAction name="c"/>)",
         "a b c"},
        {R"(<SubTree graph="Shared"/><TestAction name="a"/>)", "s s a"},
        {R"(<Int name="x" value="4"/><Multiply value="$x" by="2" result="$y"/><Selector>
            <TestAction name="a"><When test="$y below 8 | !$x"/></TestAction>
            <TestAction name="b"><When test="$y is 8, $x"/></TestAction></Selector>)",
         "b"},
        {R"(<Bool name="go" value="true"/><Parallel all="true"><TestAction name="a" frames="9"><When test="$go" aborts="true"/></TestAction>
            <SetParameter to="$go" flag="false"/></Parallel>)",
         "a a.aborted"},
        {R"x(<Call action="SetActive(false)"/><TestAction name="a"/>)x", ""},
    };
    for (const auto& [nodes, journal] : cases) {
        const auto object =
            Build(fmt::format(R"(<Template><BehaviourTree repeats="false">{}</BehaviourTree></Template>)", nodes));
        RunFrames(5);
        EXPECT_EQ(Probe::Take(), journal) << nodes;
        // Without repeats a tree must come to rest, whether it succeeded, failed or was switched
        // off.
        EXPECT_FALSE(object->GetComponent<BehaviourTree>()->IsPlaying()) << nodes;
    }
}

TEST_F(GraphTest, AnUndeclaredParameterOrStateIsAContentError) {
    // Both throw from Build itself, before a frame has run: one names a parameter nobody declared,
    // the other a state that does not exist.
    EXPECT_THROW(Build(R"(<Template><BehaviourTree><WaitSeconds seconds="$typo"/></BehaviourTree></Template>)"),
                 ContentError);
    EXPECT_THROW(Build(R"(<Template><StateMachine><State name="a"><After to="b"/></State></StateMachine></Template>)"),
                 ContentError);
}

} // namespace
} // namespace engine
