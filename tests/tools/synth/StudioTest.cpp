/*
 * Renders short recipes and measures the samples that come out, for pitch, level, length and the
 * seam of a loop, and then checks the messages that faulty recipes give.
 */
#include "synth/Studio.h"

#include "support/Listening.h"

namespace synth {
namespace {

std::vector<float> Stretch(const Sound& sound, double from, double to) {
    std::vector<float> samples;
    for (size_t i = ToFrames(from); i < ToFrames(to); ++i) samples.push_back(sound.signal.at(i).left);
    return samples;
}

TEST(StudioTest, APatternFollowsTheChordsAndItsTailRingsIntoTheStartOfTheLoop) {
    // At 120 beats a minute each chord lasts 2 s and each of its 4 steps 0.5 s. So C4 (`1`) sounds
    // at 0.5 s, the fixed F#5 at 1 s, and A3 at 2.5 s under the second chord. The last step, `3`,
    // is the third note of A minor, E4 at 329.6 Hz; its release of 0.3 s wraps round to the start,
    // where the first step is a rest.
    const Sound music = Studio()
                            .Read(R"(
        music Test tempo=120
          section C Am
            sine sustain=1 release=0.3 steps=4 : . 1 F#5 3)",
                                  "test")
                            .at(0);
    EXPECT_EQ(music.signal.size(), ToFrames(4));
    EXPECT_NEAR(engine::Frequency(Stretch(music, 0.5, 1)), 261.6, 3);
    EXPECT_NEAR(engine::Frequency(Stretch(music, 1.25, 1.5)), 740, 5);
    EXPECT_NEAR(engine::Frequency(Stretch(music, 2.5, 3)), 220, 3);
    EXPECT_NEAR(engine::Frequency(Stretch(music, 0, 0.2)), 329.6, 6);
    EXPECT_EQ(engine::Level(Stretch(music, 0.3, 0.45)), 0);

    // The last note still rings as the loop starts over, so a seam would be a step far larger than any between two
    // neighbouring frames inside.
    const Signal& signal = music.signal;
    float largestStep = 0;
    for (size_t i = 1; i < signal.size(); ++i)
        largestStep = std::max(largestStep, std::abs(signal[i].left - signal[i - 1].left));
    EXPECT_GT(std::abs(Stretch(music, 3.95, 4).back()), largestStep * 3);
    EXPECT_LE(std::abs(signal.front().left - signal.back().left), largestStep);
}

TEST(StudioTest, LoudnessIsWhatTheHeadingSaysWeightedAsItIsHeard) {
    // Deep bass must be stronger, and a high whistle weaker, to sound as loud as a middle tone.
    const std::pair<int, float> cases[] = {{400, 0.1f}, {50, 0.157f}, {4000, 0.063f}};
    for (const auto& [hertz, level] : cases) {
        // -20 dB is a level of 10^(-20/20) = 0.1, which the 400 Hz tone must meet; the gain of 9
        // must not show.
        const auto recipe = fmt::format("sound Test loud=-20\n sine {} len=0.5 sustain=1 gain=9", hertz);
        const Sound sound = Studio().Read(recipe, "test").at(0);
        EXPECT_NEAR(engine::Level(Stretch(sound, 0.1, 0.4)), level, level * 0.06) << hertz;
    }
}

TEST(StudioTest, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"sound A\n sine 440 lenght=1", "test:2: lenght"},
        {"sound A\n\n harp : C4", "test:3: \"harp\""},
        {"sound A\n sine : H4", "test:2: \"H4\""},
        {"sound A\n sine : .", "test:1: it is silent"},
        {"music A\n section C C\n sine steps=2 : 1 | 1 2 3", "test:3: bar 1"}};
    for (const auto& [recipe, problem] : cases) {
        EXPECT_THAT([&] { Studio().Read(recipe, "test"); },
                    testing::ThrowsMessage<std::exception>(testing::StartsWith(problem)));
    }
}

} // namespace
} // namespace synth
