/*
 * Starts coroutine tasks on components and checks when they resume, and what stops them: a call to
 * Stop, a fault, deactivation or destruction. Three small coroutines leave marks in the Probe's
 * record, so a missing mark tells where a task ended. StartTask runs a task at once up to its
 * first wait.
 */
#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

// The parameters are taken by value because they must outlive the call: the coroutine still uses
// them after its first wait.
Task Steps(std::string name, Wait wait, int count = 1) {
    for (int i = 0; i < count; ++i) {
        Probe::Write(name + std::to_string(i));
        co_await wait;
    }
    Probe::Write(name + ".end");
}

Task After(Task awaited) {
    co_await awaited;
    Probe::Write("waiter");
}

Task Doing(std::function<void()> action) {
    // Puts the action off by a frame, so that the caller has stored the returned Task by then.
    co_await Wait::Frame();
    action();
    Probe::Write("ran-on");
    co_await Wait::Frame();
    // Reached only if the action failed to end the task.
    Probe::Write("too-far");
}

class TaskTest : public EngineTest {
protected:
    Ref<Probe> m_owner = Object::Create("owner")->AddComponent<Probe>();
    Ref<Probe> m_other = Object::Create("other")->AddComponent<Probe>();
};

TEST_F(TaskTest, WaitsEndAtTheirPlaceInTheFrameAndNeverInTheirOwn) {
    m_owner->StartTask(Steps("end", Wait::EndOfFrame(), 2));
    m_owner->StartTask(Steps("zero", Wait::Seconds(0), 2));
    m_owner->StartTask(Steps("step", Wait::PhysicsStep()));
    EXPECT_EQ(Probe::Take(), "end0 zero0 step0");
    RunFrames();
    // A wait of zero seconds still lasts until the next frame, and within a frame it resumes
    // before the end-of-frame waits.
    EXPECT_EQ(Probe::Take(), "zero1 end1");
    RunFrames();
    EXPECT_EQ(Probe::Take(), "step.end zero.end end.end");
}

TEST_F(TaskTest, ScaledWaitsStandStillWhilePausedAndLongFramesAreCapped) {
    const Task scaled = m_owner->StartTask(Steps("scaled", Wait::Seconds(0.2f)));
    const Task real = m_owner->StartTask(Steps("real", Wait::RealSeconds(0.2f)));
    Time::SetScale(0);
    // The real wait of 0.2 seconds is over in the twelfth frame, although the game is paused.
    RunFrames(11);
    EXPECT_TRUE(real.IsRunning());
    RunFrames();
    EXPECT_FALSE(real.IsRunning());

    Time::SetScale(1);
    m_frameSeconds = 5;
    RunFrames();
    // The five seconds are cut to less than 0.2, or the scaled wait would be over in this one
    // frame.
    EXPECT_TRUE(scaled.IsRunning());
    RunFrames();
    EXPECT_FALSE(scaled.IsRunning());
}

TEST_F(TaskTest, AWaiterResumesAtOnceWhenItsTaskIsStoppedOrFaults) {
    const Task slow = m_other->StartTask(Steps("slow", Wait::Seconds(9), 2));
    m_owner->StartTask(After(slow));
    slow.Stop();
    EXPECT_EQ(Probe::Take(), "slow0 waiter");
    m_other->StartTask(slow);
    // A stopped task that is started again goes on after the wait it was stopped in, not from its
    // beginning.
    EXPECT_EQ(Probe::Take(), "slow1");

    m_owner->StartTask(After(Doing([] { Ref<Object>()->Destroy(); })));
    RunFrames();
    // Neither ran-on nor too-far: the fault ends the inner task, and its waiter goes on.
    EXPECT_EQ(Probe::Take(), "waiter");
    EXPECT_EQ(Faults::Take().size(), 1u);
}

TEST_F(TaskTest, StoppingATaskLeavesThoseItStartedButDeactivationEndsAll) {
    m_owner->StartTask(After(Steps("child", Wait::Frame()))).Stop();
    m_owner->SetEnabled(false);
    RunFrames();
    // The child outlives both its stopped waiter and the disabling of its owner.
    EXPECT_EQ(Probe::Take(), "child0 child.end");

    m_owner->StartTask(After(Steps("child", Wait::Frame())));
    m_owner->CallAfter(0.01f, [] { Probe::Write("call"); });
    m_owner->SetActive(false);
    EXPECT_FALSE(m_owner->StartTask(Steps("never", Wait::Frame())));
    RunFrames(2);
    // Deactivation ends the child and lets no new task start, but the delayed call still comes.
    EXPECT_EQ(Probe::Take(), "child0 call");
}

TEST_F(TaskTest, ATaskThatEndsItselfRunsOnToItsNextWait) {
    Task self;
    self = m_owner->StartTask(Doing([&] { self.Stop(); }));
    m_other->StartTask(Doing([this] { m_other->Owner().DestroyImmediate(); }));
    m_other->CallAfter(0, [] { Probe::Write("call"); });
    RunFrames(3);
    // Both tasks finish the stretch they are in and stop at the next wait. Destroying the owner,
    // unlike deactivating it, also drops its delayed call.
    EXPECT_EQ(Probe::Take(), "ran-on ran-on");
}

} // namespace
} // namespace engine
