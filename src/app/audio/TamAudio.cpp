/*
 * Plays the music on a child object's source and effects as one-shots. The volumes and their
 * events sit in shared state, so they can be read and set without an instance, and a change
 * reaches the music through its event. A music change runs as a task: fade out, swap the clip,
 * wait for its decoding, fade in. Effects pass a buffer of names that another task empties.
 */
#include "app/audio/TamAudio.h"

#include "engine/audio/Audio.h"
#include "engine/content/Register.h"
#include "engine/content/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/store/Store.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;

struct AudioState {
    Ref<TamAudio> s_this;
    // Both volumes start from the store; the setters then write the store and this copy together.
    float m_fVolumeBGM = Store::GetFloat(TamAudio::KEY_MUSIC_VOLUME, TamAudio::DEFALUT_VOLUME_BGM);
    float m_fVolumeFX = Store::GetFloat(TamAudio::KEY_EFFECT_VOLUME, TamAudio::DEFALUT_VOLUME_FX);
    /// The current track's own volume.
    float m_volumeBGMOffset = 1;
    Event<float> _EventVolumeBGMChanged;
    Event<float> _EventVolumeFXChanged;
};

AudioState& Shared() {
    return State<AudioState>();
}

} // namespace

REGISTER(TamAudio, StopBGM);

// OnWake fills `s_this`. Until it has, one placed in the scene is preferred to making another.
TamAudio& TamAudio::Instance() {
    if (Shared().s_this) return *Shared().s_this;
    if (const Ref<TamAudio> placed = FindComponent<TamAudio>()) return *placed;
    return *Object::Create("TamAudio")->AddComponent<TamAudio>();
}

float TamAudio::VolumeBGM() {
    return Shared().m_fVolumeBGM;
}

void TamAudio::SetVolumeBGM(float volume) {
    Store::SetFloat(TamAudio::KEY_MUSIC_VOLUME, volume);
    // Set before the event fires, so that listeners which read the volume back get the new one.
    Shared().m_fVolumeBGM = volume;
    EventVolumeBGMChanged().Fire(volume);
}

Event<float>& TamAudio::EventVolumeBGMChanged() {
    return Shared()._EventVolumeBGMChanged;
}

float TamAudio::VolumeFX() {
    return Shared().m_fVolumeFX;
}

void TamAudio::SetVolumeFX(float volume) {
    Store::SetFloat(TamAudio::KEY_EFFECT_VOLUME, volume);
    Shared().m_fVolumeFX = volume;
    EventVolumeFXChanged().Fire(volume);
}

Event<float>& TamAudio::EventVolumeFXChanged() {
    return Shared()._EventVolumeFXChanged;
}

void TamAudio::PlayAtClipBGM(const AudioClip* clip, bool loop, bool fade, float volume) {
    if (clip) StartTask(coChangeBGM(clip, loop, fade, volume));
}

void TamAudio::StopBGM() {
    if (m_BGM) m_BGM->Stop();
}

void TamAudio::PlayAtClipFX(const AudioClip* clip, float volume) {
    if (clip) PlayUnlessRecent(clip->Name(), clip, volume);
}

void TamAudio::PlayBGMAtPath(const std::string& path, bool loop, bool fade, float volume) {
    PlayAtClipBGM(LoadFile(path), loop, fade, volume);
}

void TamAudio::PlayFXAtPath(const std::string& path, float volume) {
    PlayUnlessRecent(path, LoadFile(path), volume);
}

void TamAudio::OnWake() {
    // A second instance destroys its object and leaves the first in charge. It returns before
    // `m_BGM` is made, which the null checks in StopBGM and OnVolumeBGMChanged allow for.
    if (Shared().s_this) {
        Owner().Destroy();
        return;
    }
    Shared().s_this = this;
    Scenes::Keep(Owner());

    m_BGM = Object::Create("BGM", &Owner())->AddComponent<AudioSource>();
    m_BGM->SetVolume(VolumeBGM());
    m_BGM->SetLoop(true);
    GetComponent<AudioSource>()->SetVolume(VolumeFX());
}

void TamAudio::OnActivated() {
    EventVolumeBGMChanged().Add(this, &TamAudio::OnVolumeBGMChanged);
}

void TamAudio::OnStart() {
    StartTask(coClearBuffer());
}

void TamAudio::OnDeactivated() {
    EventVolumeBGMChanged().Remove(this);
}

void TamAudio::OnVolumeBGMChanged(float volume) {
    if (volume == 0) {
        StopBGM();
    } else if (m_BGM) {
        SetMusicLevel(1);
        if (!m_BGM->IsPlaying()) m_BGM->Play();
    }
}

// Halfway through a fade (0.5), a track volume of 0.8 and a player's volume of 0.5 give 0.2.
// `m_BGM` must exist.
void TamAudio::SetMusicLevel(float fraction) {
    m_BGM->SetVolume(fraction * Shared().m_volumeBGMOffset * VolumeBGM());
}

void TamAudio::PlayUnlessRecent(const std::string& name, const AudioClip* clip, float volume) {
    // The insertion is also the test: it fails if the name is still in the buffer. A null clip is
    // turned away first, so it doesn't block its name.
    if (clip && m_SoundBuffer.insert(name).second) Audio::PlayOnce(*clip, VolumeFX() * volume);
}

// The map owns the clips, so the pointers handed out stay valid while this object lives. A failed
// load leaves its entry null, and the next call for that path tries again.
const AudioClip* TamAudio::LoadFile(const std::string& path) {
    std::unique_ptr<AudioClip>& clip = m_files[path];
    try {
        if (!clip) clip = AudioClip::Load({path, "./" + path + ".ogg"});
    } catch (const ContentError& error) {
        Log::Error(error.what());
    }
    return clip.get();
}

Task TamAudio::coChangeBGM(const AudioClip* clip, bool loop, bool fade, float volume) {
    Shared().m_volumeBGMOffset = volume;
    // Asking now has the new track decoded while the old one fades.
    clip->IsLoaded();
    if (fade) co_await coFade(1, 0);

    m_BGM->SetClip(clip);
    m_BGM->SetLoop(loop);
    while (!clip->IsLoaded()) co_await Wait::Frame();

    m_BGM->Play();
    if (fade) co_await coFade(0, 1);
    // Without a fade, this is the step that applies the new track's volume.
    SetMusicLevel(1);
}

Task TamAudio::coFade(float from, float to) {
    // At 0.125 seconds a frame, progress grows by 0.25, so the levels are set at 0, 0.25, 0.5 and
    // 0.75.
    for (float progress = 0; progress < 1; progress += Time::Delta() / kFadeSeconds) {
        SetMusicLevel(Math::Lerp(from, to, progress));
        co_await Wait::Frame();
    }
    // The loop ends before it sets the final level, so that is done here.
    SetMusicLevel(to);
}

Task TamAudio::coClearBuffer() {
    while (true) {
        while (m_SoundBuffer.empty()) co_await Wait::Frame();
        // The wait starts with the first name to come in, and then the whole buffer is emptied at
        // once.
        co_await Wait::Seconds(BUFFER_CLEAR_TIME);
        m_SoundBuffer.clear();
    }
}

} // namespace game
