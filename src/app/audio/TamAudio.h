#pragma once

#include <map>
#include <set>

#include "app/Prelude.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace game {

/// The one object through which the game is heard. It owns the music, the player's two volumes, and the effects that
/// need no player of their own. Game code plays sounds by key, through app/audio/Sound.h.
class TamAudio final : public Component {
    COMPONENT(TamAudio, Component);

public:
    using Requires = AudioSource;

    /// The volumes' keys, which the device alone keeps.
    static constexpr std::string_view KEY_MUSIC_VOLUME = "VOLUME_BGM", KEY_EFFECT_VOLUME = "VOLUME_FX";
    static constexpr float DEFALUT_VOLUME_BGM = 1;
    static constexpr float DEFALUT_VOLUME_FX = 1;
    /// For this many scaled seconds an effect that was played is not played again.
    static constexpr float BUFFER_CLEAR_TIME = 0.1f;

    /// Found in the scene or made on first use; it survives scene loads.
    static TamAudio& Instance();

    /// The player's settings, 0 to 1, which are saved. Music stops at 0, and starts over when it is turned up again.
    static float VolumeBGM();
    static void SetVolumeBGM(float volume);
    static Event<float>& EventVolumeBGMChanged();
    /// Effects that are already playing keep their volume.
    static float VolumeFX();
    static void SetVolumeFX(float volume);
    static Event<float>& EventVolumeFXChanged();

    /// Changes the music. A fade takes half a scaled second out and as long in. A null clip changes nothing.
    void PlayAtClipBGM(const AudioClip* clip, bool loop, bool fade, float volume);
    void StopBGM();
    /// Plays an effect, unless one of the same name has only just been played.
    void PlayAtClipFX(const AudioClip* clip, float volume);

    /// The same for the file `path` + ".ogg" in the working directory. One that cannot be read is logged.
    void PlayBGMAtPath(const std::string& path, bool loop, bool fade, float volume);
    void PlayFXAtPath(const std::string& path, float volume);

    const AudioSource& Music() const { return *m_BGM; }

protected:
    void OnWake() override;
    void OnActivated() override;
    void OnStart() override;
    void OnDeactivated() override;

private:
    void OnVolumeBGMChanged(float volume);
    /// `fraction` is of the track's own volume and the player's together.
    void SetMusicLevel(float fraction);
    void PlayUnlessRecent(const std::string& name, const AudioClip* clip, float volume);
    const AudioClip* LoadFile(const std::string& path);

    Task coChangeBGM(const AudioClip* clip, bool loop, bool fade, float volume);
    Task coFade(float from, float to);
    Task coClearBuffer();

    Ref<AudioSource> m_BGM;
    /// The names of the effects that have only just been played.
    std::set<std::string> m_SoundBuffer;
    std::map<std::string, std::unique_ptr<AudioClip>> m_files;
};

} // namespace game
