/*
 * Moves a hero under a tilted camera rig and checks where the view ends up after lag, confinement
 * and shake. Most checks go through LookedAt, which turns the camera's place into a point on the
 * ground, so they do not depend on the rig's distance or tilt.
 */
#include "engine/camera/CameraRig.h"

#include "engine/camera/ImpulseSource.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CameraRigTest : public EngineTest {
protected:
    /// The ground point in the middle of the view.
    Vec3 LookedAt() const { return m_rig->Lens().ScreenToGround(m_rig->Lens().PixelArea().Center()); }

    // Has to be declared before the rig and the hero, which are looked up in it during
    // construction.
    const Ref<Object> m_stage = Build(R"(
        <Template>
          <Object name="hero" at="10 0 20"/>
          <Object name="box" active="false"><CameraConfiner/></Object>
          <Object turn="52 0 0"><CameraRig target="hero" confiner="box" damping="1" softZone="0.5"/><ImpulseSource/></Object>
        </Template>)");
    const Ref<CameraRig> m_rig = m_stage->GetComponentInChildren<CameraRig>();
    const Ref<Object> m_hero = m_stage->Find("hero");
};

TEST_F(CameraRigTest, LagsAlikeAtAnyFrameRateButNeverBeyondTheSoftZone) {
    RunFrames();
    EXPECT_NEAR(LookedAt().z, 20, 0.01f);
    for (const int rate : {30, 144}) {
        m_frameSeconds = 1.0 / rate;
        m_rig->ForcePosition({10, 700, 50});
        EXPECT_NEAR(LookedAt().z, 50, 0.01f);
        RunFrames(rate / 2);
        // Of the 30 units between 50 and 20 a tenth is left after half a second, in 15 frames as
        // in 72.
        EXPECT_NEAR(LookedAt().z, 23, 0.01f);
    }

    m_hero->SetPosition({300, 0, 300});
    m_rig->SetSoftZoneWidth(0);
    RunFrames();
    EXPECT_NEAR(m_rig->Lens().WorldToViewport(m_hero->Position()).x, 0.5f, 0.001f);
    // The height keeps its soft zone of 0.5, so the hero may be at most 0.25 from the middle.
    EXPECT_NEAR(m_rig->Lens().WorldToViewport(m_hero->Position()).y, 0.75f, 0.001f);
}

TEST_F(CameraRigTest, TheConfinerDrawsItInAndLetsGo) {
    const auto confiner = m_stage->Find("box")->GetComponent<CameraConfiner>();
    // Moved back along the view by the rig's distance, the box limits the looked-at point to x
    // from -2 to 2.
    confiner->SetBox(m_rig->Forward() * -m_rig->Distance(), {4, 1, 100});
    confiner->SetDamping(1);
    confiner->SetActive(true);
    RunFrames(5);
    EXPECT_THAT(LookedAt().x, ::testing::AllOf(::testing::Gt(3), ::testing::Lt(9)));
    confiner->SetDamping(-0.01f);
    RunFrames();
    // With a damping below zero the view is at the box's edge within one frame.
    EXPECT_NEAR(LookedAt().x, 2, 0.01f);
    EXPECT_NEAR(LookedAt().z, 20, 0.01f);
    confiner->SetActive(false);
    RunFrames();
    EXPECT_NEAR(LookedAt().x, 10, 0.01f);
}

TEST_F(CameraRigTest, AShakeDiesDownEvenInAPause) {
    RunFrames();
    const Vec3 rest = m_rig->Position();
    m_rig->GetComponent<ImpulseSource>()->Shake(1);
    RunFrames();
    EXPECT_GT(Vec3::Distance(m_rig->Position(), rest), 0.5f);
    Time::SetScale(0);
    RunSeconds(0.5);
    EXPECT_EQ(m_rig->Position(), rest);
}

} // namespace
} // namespace engine
