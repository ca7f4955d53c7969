/*
 * Steps effects built from XML through simulated time and checks how many particles live and when
 * IsAlive turns false. Make splices emitter and child markup into one template; RunSeconds and
 * RunFrames then advance it at the fixture's frame length.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    Ref<ParticleSystem> Make(std::string_view emitters, std::string_view children = {}) {
        return Build(fmt::format("<Template><ParticleSystem>{}</ParticleSystem>{}</Template>", emitters, children))
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, IsAliveUntilTheLastParticleOfAnyChildIsGoneAndPlaysAgainWhenActivated) {
    // A copy of the shared random stream. If playing drew from that stream, the next values
    // compared at the end would differ.
    RandomSource untouched = Random::Source();
    const auto effect = Make(R"(<Emit count="5" life="0.2"/>)",
                             R"(<Object><ParticleSystem><Emit delay="0.5" life="0.2 0.5"/></ParticleSystem></Object>)");
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(effect->IsAlive());
        RunSeconds(0.1);
        EXPECT_EQ(effect->ParticleCount(), 5);
        RunSeconds(0.8);
        EXPECT_EQ(effect->ParticleCount(), 0);
        EXPECT_TRUE(effect->IsAlive());
        // The child's particle starts at 0.5 s and lives at most 0.5 s more, so 1.1 s is past its
        // latest end.
        RunSeconds(0.2);
        EXPECT_FALSE(effect->IsAlive());
        effect->SetActive(false);
        effect->SetActive(true);
    }
    EXPECT_EQ(Random::Value(), untouched.Value());
}

TEST_F(ParticleSystemTest, AFlowKeepsItsRateAtAnyFrameRateWaitsOutAPauseAndEndsAfterStop) {
    for (const int framesPerSecond : {30, 144}) {
        m_frameSeconds = 1.0 / framesPerSecond;
        const auto fire = Make(R"(<Emit rate="50" life="9"/>)");
        // Replaces the life of 9: 50 a second living 1 s levels off at 50.
        fire->SetStartLifetime(1);
        RunSeconds(3);
        EXPECT_NEAR(fire->ParticleCount(), 50, 1);

        fire->Stop();
        Time::SetScale(0);
        RunSeconds(2);
        EXPECT_TRUE(fire->IsAlive());
        Time::SetScale(1);
        RunSeconds(1.1);
        EXPECT_FALSE(fire->IsAlive());
    }
}

TEST_F(ParticleSystemTest, DustFollowsTheDistanceMovedButNotAJump) {
    const auto dust = Make(R"(<Emit perUnit="0.5" life="9"/>)");
    RunFrames();
    for (const float x : {10.0f, 20.0f, 500.0f}) {
        dust->SetPosition({x, 0, 0});
        // Two moves of 10 at 0.5 per unit give 5 each; the leap of 480 adds none.
        RunFrames();
    }
    EXPECT_EQ(dust->ParticleCount(), 10);
}

} // namespace
} // namespace engine
