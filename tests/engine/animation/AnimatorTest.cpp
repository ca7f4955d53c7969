/*
 * Runs an animation controller and a timeline in frames of 0.1 seconds and checks the poses,
 * states and event calls that result. The constructor writes two controllers, the second extending
 * the first, and builds an object with a Probe, an arm and a lamp. Events call Note on the Probe,
 * and Probe::Take hands over what was noted since the last Take, so the order of the Takes
 * matters.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Timeline.h"
#include "engine/core/Time.h"
#include "engine/ui/Widget.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

namespace engine {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        WriteResource("Base.xml", R"(<AnimatorController><Trigger name="attack"/><Float name="move"/>
            <State name="idle" loop="true"><Go to="walk" when="move above 0.5" fade="1"/><Go to="attack" when="attack" fade="0"/></State>
            <State name="walk" loop="true"><Move bone="arm missing" hold="10 0 0"/></State>
            <State name="attack"/>
            <State name="tick" length="0.04" loop="true"><Event at="0" call="Note" with="a"/><Event at="0.03" call="Note" with="b"/></State>
            <State name="blink"><Active bone="lamp" keys="0: true, 0.5: false"/><Alpha bone="lamp" keys="0: 1, 1: 0" ease="linear"/></State>
            <State name="vanish"><Active keys="0: true, 0.1: false"/><Move bone="arm" hold="5 0 0"/></State>
            <Layer><State name="aim"><Move bone="arm" hold="0 4 0"/></State></Layer></AnimatorController>)");
        // Base leaves attack empty; this one adds a length, a follower and events. The event
        // without a time fires at the end of the state.
        WriteResource("Own.xml", R"(<AnimatorController extends="Base"><State name="attack" length="0.5" next="idle">
            <Event at="0" call="Note" with="start"/><Event call="Note" with="end"/></State></AnimatorController>)");
        m_object = Build(
            R"(<Template name="o"><Animator controller="Own"/><Probe/><Object name="arm" at="1 0 0"/><Image name="lamp"/></Template>)");
        m_animator = m_object->GetComponent<Animator>();
        m_frameSeconds = 0.1;
    }

    Vec3 Arm() const { return m_object->Find("arm")->LocalPosition(); }

    Ref<Object> m_object;
    Ref<Animator> m_animator;
};

TEST_F(AnimatorTest, EventsFireOnceEachInLongFramesAndBackward) {
    m_animator->Play("tick");
    RunFrames();
    // The state lasts 0.04, so one frame of 0.1 passes a at 0, 0.04 and 0.08, and b at 0.03 and
    // 0.07.
    EXPECT_EQ(Probe::Take(), "o:a o:b o:a o:b o:a");
    m_animator->speed = -0.5f;
    RunFrames();
    // Half speed backward leads from 0.1 to 0.05, over a at 0.08 and b at 0.07.
    EXPECT_EQ(Probe::Take(), "o:a o:b");
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndTheLastEventComesBeforeTheNextState) {
    m_animator->Play("attack");
    m_animator->SetTrigger("attack");
    RunFrames(5);
    EXPECT_EQ(Probe::Take(), "o:start o:end");
    EXPECT_GE(m_animator->NormalizedTime(), 1);
    RunFrames(2);
    // Attack has gone on to idle, where the trigger, still set, led straight back into attack.
    EXPECT_EQ(m_animator->StateName(), "attack");
    m_animator->CrossFade("attack", 0);
    RunFrames(20);
    // The first start belongs to the attack that the trigger began, which the cross fade cut off
    // before its end. The trigger is used up by then, so idle lasts.
    EXPECT_EQ(Probe::Take(), "o:start o:start o:end");
    EXPECT_EQ(m_animator->StateName(), "idle");
}

TEST_F(AnimatorTest, PosesAreOffsetsThatFadeAddUpAndResetWithTheObject) {
    RunFrames();
    m_animator->SetFloat("move", 1);
    m_animator->SetLayerWeight(1, 0.5f);
    RunFrames(5);
    // Half of the one-second fade is over: the arm's own 1 plus half of 10.
    EXPECT_NEAR(Arm().x, 6, 0.01f);
    RunFrames(10);
    EXPECT_EQ(Arm(), (Vec3{11, 2, 0}));

    m_animator->Play("vanish");
    RunFrames(2);
    // The Active clip of vanish names no bone and so switches off the object that carries the
    // Animator.
    ASSERT_FALSE(m_object->ActiveSelf());
    m_object->SetActive(true);
    EXPECT_EQ(Arm(), (Vec3{1, 0, 0}));
    RunFrames(3);
    EXPECT_EQ(m_animator->StateName(), "idle");
    EXPECT_TRUE(m_object->ActiveSelf());
}

TEST_F(AnimatorTest, ClipsDriveActivityAndAlphaAndStandStillInAPause) {
    const auto lamp = m_object->Find("lamp");
    m_animator->Play("blink");
    RunFrames(3);
    Time::SetScale(0);
    RunFrames(9);
    // The nine paused frames do not count: 0.3 seconds of a fall from 1 to 0 leave 0.7.
    EXPECT_NEAR(lamp->GetComponent<Widget>()->Alpha(), 0.7f, 0.01f);
    Time::SetScale(1);
    RunFrames(3);
    EXPECT_FALSE(lamp->ActiveSelf());
}

TEST_F(AnimatorTest, ASkippedTimelineStillStartsEveryClipOnce) {
    const auto scene = Build(R"x(<Template name="t"><Probe/><Object name="banner" active="false"/>
        <Timeline onFinished="Note(done)"><TimelineTrack target="banner"><ActivateClip start="0.1" duration="2"/></TimelineTrack>
        <TimelineTrack><CallClip call="Note(ready)"/><CallClip start="3" call="Note(go)"/></TimelineTrack></Timeline></Template>)x");
    RunFrames(3);
    EXPECT_TRUE(scene->Find("banner")->ActiveSelf());
    scene->GetComponent<Timeline>()->SeekToEnd();
    RunFrames(3);
    // The jump passes go at 3 seconds and the banner's end at 2.1, and does not repeat ready.
    EXPECT_EQ(Probe::Take(), "t:ready t:go t:done");
    EXPECT_FALSE(scene->Find("banner")->ActiveSelf());
}

} // namespace
} // namespace engine
