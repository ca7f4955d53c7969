#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

/// Plays one clip at a time, equally loud wherever its object is, and stops when that is deactivated. Whether and where
/// it plays follows the engine's real clock, not the sound device: a pause does not hold it, and silence changes
/// nothing.
class AudioSource final : public Component {
    COMPONENT(AudioSource, Component);

public:
    /// May be null.
    const AudioClip* Clip() const { return m_clip ? m_clip : clip.Get(); }
    /// Stops it.
    void SetClip(const AudioClip* played);

    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float share);
    /// 2 is twice as fast, and an octave higher.
    float Pitch() const { return pitch; }
    void SetPitch(float speed);
    bool Loop() const { return loop; }
    void SetLoop(bool repeats);

    /// From the start. Does nothing without a clip, or while the component is not running.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is not playing.
    float PlayPosition() const;
    /// Of one that is playing.
    void SetPlayPosition(float seconds);

protected:
    void OnActivated() override;
    void OnDeactivated() override { Stop(); }

private:
    void PlayFrom(float seconds);
    /// Seconds of the clip gone by, past its end too.
    double Played() const;
    /// Notes where it is, before a change of how it goes on.
    void Anchor();
    void Apply();

    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnActivate = false;

    const AudioClip* m_clip = nullptr;
    bool m_started = false;
    /// It was `m_anchorPosition` seconds into the clip at the real time `m_anchorTime`.
    double m_anchorPosition = 0, m_anchorTime = 0;
    unsigned m_voice = 0;
};

} // namespace engine
