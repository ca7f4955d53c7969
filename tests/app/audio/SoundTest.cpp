/*
 * Plays music and effects through the audio loopback and measures what comes out, so fades,
 * volumes, delays and speeds are checked by ear rather than by internal state. The constructor
 * writes one tone and a table of keys for it, and measures the tone at full volume. `Play` then
 * moves the game and the sound on together, and `LevelAfter` gives loudness as a share of that
 * full level.
 */
#include "app/audio/Sound.h"

#include "app/audio/AudioBase.h"
#include "app/audio/PlayerSoundAssets.h"
#include "app/audio/TamAudio.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scenes.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

namespace game {
namespace {

using namespace GameManager;

/// Every key plays the same tone, and the tests listen to how loud and how high it comes out.
class SoundTest : public EngineTest {
protected:
    SoundTest() {
        WriteResource("Sound/Tone.ogg", SteadyTone(1));
        WriteResource("CSV/Data_Sound.csv",
                      "UniqueIndex,Path,Type,Loop,Volume,Delay\n"
                      "music,Sound/Tone,0,1,1,0\n"
                      "softMusic,Sound/Tone,0,1,0.5,0\n"
                      "effect,Sound/Tone,1,0,1,0\n"
                      "lateEffect,Sound/Tone,1,0,0.5,0.3\n"
                      "lost,Sound/Nowhere,1,0,1,0\n"
                      "Eff_btn_common,Sound/Tone,1,0,1,0\n");
        EXPECT_TRUE(Audio::OpenLoopback());
        Audio::PlayOnce(*LoadAsset<AudioClip>("Sound/Tone"));
        // Must be measured before any test plays something, as every later level is divided by it.
        // The further 0.6 seconds let the one-second tone end, so that tests begin in silence.
        m_fullLevel = Level(Play(0.5));
        Play(0.6);
    }

    /// Runs the game for that long, and returns its last frame's sound.
    std::vector<float> Play(double seconds) {
        std::vector<float> heard;
        for (int frames = Math::RoundToInt(seconds / m_frameSeconds); frames > 0; --frames) {
            RunFrames();
            // Listening takes exactly one frame of sound per frame of game time; otherwise the two
            // would drift apart.
            heard = Audio::Listen(m_frameSeconds);
        }
        return heard;
    }
    /// 1 is the tone at full volume.
    float LevelAfter(double seconds) { return Level(Play(seconds)) / m_fullLevel; }

    static size_t Players(Search search) { return FindComponents<AudioBase>(search).size(); }

    // Levels are shares of full volume, so this allows an error of eight hundredths.
    static constexpr float kTolerance = 0.08f;
    float m_fullLevel = 0;
};

TEST_F(SoundTest, MusicFadesOverToANewTrackOnly) {
    PlayBGM("music");
    // A first track also waits out the time in which an old one would fade, and only then rises:
    // silent at 0.4 seconds, half at 0.78.
    EXPECT_NEAR(LevelAfter(0.4), 0, kTolerance);
    EXPECT_NEAR(LevelAfter(0.38), 0.5, kTolerance);
    EXPECT_NEAR(LevelAfter(1.5), 1, kTolerance);

    // Neither the track already playing nor an unknown key may restart or stop the music.
    PlayBGM("music");
    PlayBGM("unknown");
    EXPECT_NEAR(LevelAfter(0.4), 1, kTolerance);
    EXPECT_EQ(PLAYING_BGM(), "music");

    // The old track fades from the level of the new one.
    PlayBGM("softMusic");
    // Half of the new track's 0.5, although the old one was playing at 1.
    EXPECT_NEAR(LevelAfter(0.25), 0.25, kTolerance);
    EXPECT_NEAR(LevelAfter(1), 0.5, kTolerance);
}

TEST_F(SoundTest, VolumesApplyAndAreSaved) {
    PlayBGM("softMusic");
    // Lets the fade finish, so that only the volume setting shapes the levels below.
    Play(1.2);
    // Volume 0 stops the player outright instead of playing on unheard.
    TamAudio::SetVolumeBGM(0);
    EXPECT_FALSE(TamAudio::Instance().Music().IsPlaying());
    TamAudio::SetVolumeFX(0.75f);
    PlayFX("effect");
    EXPECT_NEAR(LevelAfter(0.5), 0.75, kTolerance);
    Play(0.6);

    TamAudio::SetVolumeBGM(0.5f);
    // Music comes back from its beginning and without a fade: the row's 0.5 times the setting's
    // 0.5 gives 0.25.
    EXPECT_EQ(TamAudio::Instance().Music().PlayPosition(), 0);
    EXPECT_NEAR(LevelAfter(0.2), 0.25, kTolerance);

    Restart();
    EXPECT_EQ(TamAudio::VolumeBGM(), 0.5f);
    EXPECT_EQ(TamAudio::VolumeFX(), 0.75f);
}

TEST_F(SoundTest, AnEffectFollowsItsRowAndSpeed) {
    PlayFX("unknown");
    PlayFX("lost");
    // A key without a row and a row without a file create no player at all.
    EXPECT_EQ(Players(Search::All), 0);

    // Speed does not shorten the 0.3 second delay: at 0.25 seconds it is still silent. The tone
    // then lasts half as long and an octave higher, and is over well before the reading at 1.05
    // seconds.
    PlayFX("lateEffect", 2);
    EXPECT_NEAR(LevelAfter(0.25), 0, kTolerance);
    EXPECT_NEAR(LevelAfter(0.2), 0.5, kTolerance);
    EXPECT_NEAR(Frequency(Play(0.1)), 880, 60);
    EXPECT_NEAR(LevelAfter(0.5), 0, kTolerance);
    EXPECT_EQ(Players(Search::Active), 1);
    Play(0.4);
    // A finished player is switched off a little after its sound ends.
    EXPECT_EQ(Players(Search::Active), 0);
}

TEST_F(SoundTest, ACharactersOwnSoundsPlayAtTheirVolumesAndAMissingOneIsSilent) {
    WriteResource("Assets/Voice.xml", R"(<PlayerSoundAssets death="Sound/Tone" deathVolue="0.5"/>)");
    const PlayerSoundAssets& voice = *LoadAsset<PlayerSoundAssets>("Assets/Voice");
    // The asset names no clip for this sound.
    voice.Play(PlayerSoundAssets::eSound::dmg, {});
    EXPECT_NEAR(LevelAfter(0.2), 0, kTolerance);
    voice.Play(PlayerSoundAssets::eSound::death, {});
    EXPECT_NEAR(LevelAfter(0.2), 0.5, kTolerance);
}

TEST_F(SoundTest, EffectsAreHeardWhileTheGameIsPaused) {
    Time::SetScale(0);
    RunFrames();
    PlayFX("effect");
    EXPECT_NEAR(LevelAfter(0.2), 1, kTolerance);
}

TEST_F(SoundTest, APoolGrowsToSixPlayers) {
    // Ten starts within half a second overlap, since each tone lasts a second. The pool stops at
    // six, and counting with `Search::All` includes players switched off.
    for (int i = 0; i < 10; ++i) {
        PlayFX("effect");
        Play(0.05);
    }
    EXPECT_EQ(Players(Search::All), 6);
}

TEST_F(SoundTest, APlayerThatIsNearlyDoneStartsOverAndPlaysToTheEnd) {
    PlayFX("effect");
    Play(0.9);
    PlayFX("effect");
    EXPECT_EQ(Players(Search::All), 1);
    // Heard 1.7 seconds after the first start, so the reused player is not switched off at the end
    // of its first sound.
    EXPECT_NEAR(LevelAfter(0.8), 1, kTolerance);
}

TEST_F(SoundTest, AClickIsNotDoubledWithinATenthOfASecond) {
    PlayButton();
    PlayButton();
    // Two tones at once would be louder than 1.
    EXPECT_NEAR(LevelAfter(0.9), 1, kTolerance);
    EXPECT_NEAR(LevelAfter(0.2), 0, kTolerance);
    PlayButton();
    EXPECT_NEAR(LevelAfter(0.2), 1, kTolerance);
}

TEST_F(SoundTest, PlaysFilesThatAreNoResourcesAndLogsMissingOnes) {
    std::vector<std::string> logged;
    // Keeps the expected error out of the output; `Written` still reports each line.
    Log::SetEnabled(false);
    Log::Written().Add([&](Log::Level, std::string_view line) { logged.emplace_back(line); });
    const std::string folder = std::filesystem::relative(m_folder / "resources/Sound");

    TamAudio::Instance().PlayBGMAtPath(folder + "/Nowhere", true, false, 1);
    TamAudio::Instance().PlayFXAtPath(folder + "/Tone", 0.5f);
    EXPECT_NEAR(LevelAfter(0.2), 0.5, kTolerance);
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("Nowhere.ogg")));
    // The handler refers to the local `logged`, so it must go before the test returns.
    Log::Written().Clear();
}

TEST_F(SoundTest, TheFirstAudioObjectOutlivesScenesAndTheirCopies) {
    const Ref<TamAudio> first = &TamAudio::Instance();
    WriteResource("Scenes/Loud.xml", R"(<Scene><Object name="audio"><TamAudio/></Object></Scene>)");
    Scenes::Load("Loud");
    // The scene's copy needs these frames to remove itself.
    RunFrames(2);
    EXPECT_THAT(FindComponents<TamAudio>(), testing::ElementsAre(first));
}

} // namespace
} // namespace game
