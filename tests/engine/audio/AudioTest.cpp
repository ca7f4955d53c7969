/*
 * Plays a generated one-second tone, first without an output and then through a loopback, and
 * measures the shipped sound files for peaks, clicks and loudness. Audio::Listen returns what was
 * heard over a stretch of time, and Frequency and Level judge it. The checks on shipped files read
 * the .ogg files under Sound and take names that begin with Bgm for music, the others for effects.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace engine {
namespace {

class AudioTest : public EngineTest {
protected:
    Ref<AudioSource> MakeHum() {
        WriteResource("Hum.ogg", SteadyTone(1));
        return Build(R"(<Template><AudioSource clip="Hum" playOnActivate="true"/></Template>)")
            ->GetComponent<AudioSource>();
    }
};

TEST_F(AudioTest, WithoutAnOutputASourceKeepsRealTime) {
    const auto source = MakeHum();
    Time::SetScale(0);
    RunSeconds(0.5);
    source->SetPitch(2);
    RunSeconds(0.2);
    // 0.5 seconds at pitch 1 and 0.2 at pitch 2 make 0.9, whatever the time scale. The next 0.1
    // would lead to 1.1, past the end.
    EXPECT_NEAR(source->PlayPosition(), 0.9f, 0.01f);
    RunSeconds(0.1);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    RunSeconds(2.2);
    // 2.2 seconds at pitch 2 cover 4.4 of the clip: four whole rounds and 0.4.
    EXPECT_NEAR(source->PlayPosition(), 0.4f, 0.01f);
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VolumePitchAndStopAreHeard) {
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto source = MakeHum();
    const auto plain = Audio::Listen(0.2);
    EXPECT_NEAR(Frequency(plain), 440, 10);

    source->SetVolume(0.5f);
    source->SetPitch(2);
    // Thrown away, so that no sound from before the change falls into the measured stretch.
    Audio::Listen(0.05);
    const auto changed = Audio::Listen(0.2);
    EXPECT_NEAR(Frequency(changed), 880, 10);
    EXPECT_NEAR(Level(changed) / Level(plain), 0.5f, 0.05f);

    source->Stop();
    Audio::Listen(0.1);
    EXPECT_LT(Level(Audio::Listen(0.1)), 1e-4f);
}

TEST_F(AudioTest, AFileThatIsNoSoundIsAContentError) {
    WriteResource("Broken.ogg", "not a sound");
    EXPECT_THROW(LoadAsset<AudioClip>("Broken"), ContentError);
}

TEST_F(AudioTest, NoShippedSoundClipsOrClicks) {
    constexpr int kFullScale = 32767, kQuiet = kFullScale / 30;
    int checked = 0;
    for (const ResourceFile& file : Resources::List("Sound")) {
        if (file.file.extension() != ".ogg") continue;
        ++checked;
        const AudioClip& clip = *LoadAsset<AudioClip>(file.path);
        const std::vector<int16_t> samples = clip.Decode();
        const auto [lowest, highest] = std::minmax_element(samples.data(), samples.data() + samples.size());
        // The sign is turned in int, because 32768 does not fit into 16 bits.
        EXPECT_LT(std::max<int>(-*lowest, *highest), kFullScale * 0.97) << file.path;
        // Music meets its own start; an effect meets silence.
        const int first = samples.front(), last = samples[samples.size() - clip.Channels()];
        const bool loops = clip.Name().starts_with("Bgm");
        // Both values are of the first channel, as last is taken one whole frame before the end.
        // kQuiet comes to 1092.
        EXPECT_LT(loops ? std::abs(first - last) : std::max(std::abs(first), std::abs(last)), kQuiet) << file.path;
    }
    // With no file found, the loop would pass without having tested anything.
    EXPECT_GT(checked, 0);
}

/// The level of a clip's loudest stretch of that many seconds, in decibels below full scale.
double Loudness(const AudioClip& clip, double seconds) {
    const std::vector<int16_t> samples = clip.Decode();
    // Counts the values of all channels together. A clip shorter than the window is measured
    // whole.
    const size_t window = std::min(samples.size(), static_cast<size_t>(samples.size() * seconds / clip.Length()));
    int64_t energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += int64_t{samples[i]} * samples[i];
        // Drops the value that leaves the window, so one pass finds the loudest stretch. Whole
        // numbers keep rounding errors from piling up.
        if (i >= window) energy -= int64_t{samples[i - window]} * samples[i - window];
        most = std::max(most, energy);
    }
    // A constant value of 16384 gives 20 * log10(0.5), about -6. Silence gives minus infinity,
    // which fails the lower bound in the test below.
    return 20 * std::log10(std::sqrt(static_cast<double>(most) / window) / 32768);
}

TEST_F(AudioTest, ShippedMusicIsEvenAndUnderTheEffectsAndNoEffectStartlesOrIsLost) {
    std::vector<double> music, effects;
    for (const ResourceFile& file : Resources::List("Sound")) {
        if (file.file.extension() != ".ogg") continue;
        const AudioClip& clip = *LoadAsset<AudioClip>(file.path);
        const bool isMusic = clip.Name().starts_with("Bgm");
        const double level = Loudness(clip, isMusic ? 3 : 0.1);
        EXPECT_LT(level, isMusic ? -22 : -14) << file.path;
        EXPECT_GT(level, isMusic ? -30 : -36) << file.path;
        (isMusic ? music : effects).push_back(level);
    }
    // The maximum and the median below both need a list that is not empty.
    ASSERT_FALSE(music.empty() || effects.empty());
    // Puts the median in its place without sorting the rest; of four effects it is the third
    // quietest.
    std::ranges::nth_element(effects, effects.begin() + effects.size() / 2);
    EXPECT_LT(std::ranges::max(music), effects[effects.size() / 2]);
}

} // namespace
} // namespace engine
