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
}

TEST(StudioTest, LoudnessIsWhatTheHeadingSaysWhateverTheGains) {
    const Sound sound = Studio().Read("sound Test loud=-20\n saw 200 len=0.5 sustain=1 gain=9", "test").at(0);
    EXPECT_NEAR(engine::Level(Stretch(sound, 0.1, 0.4)), 0.1, 0.005);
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
