/*
 * Tracks playback by the real clock, from an anchor of position and time, while a mixer voice
 * makes the sound. Setters that alter the course of time call Anchor first and Apply last.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Register.h"
#include "engine/core/Time.h"

namespace engine {

REGISTER(AudioSource, clip, volume, pitch, loop, playOnActivate, Play, Stop);

void AudioSource::OnActivated() {
    if (playOnActivate) Play();
}

void AudioSource::SetClip(const AudioClip* played) {
    Stop();
    // Otherwise Clip would fall back to the loaded clip when given null.
    clip = {};
    m_clip = played;
}

void AudioSource::SetVolume(float share) {
    volume = Math::Clamp01(share);
    Apply();
}

void AudioSource::SetPitch(float speed) {
    // Time so far must count at the old pitch: 2 seconds in, doubling it would otherwise jump to
    // 4.
    Anchor();
    pitch = std::max(speed, 0.0f);
    Apply();
}

void AudioSource::SetLoop(bool repeats) {
    Anchor();
    loop = repeats;
    Apply();
}

void AudioSource::Play() {
    PlayFrom(0);
}

void AudioSource::PlayFrom(float seconds) {
    Stop();
    if (!Clip() || !IsRunning()) return;
    m_started = true;
    m_anchorPosition = Math::Clamp(seconds, 0.0f, Clip()->Length());
    m_anchorTime = Time::Real();
    // Starting at the very end without a loop needs no voice.
    if (IsPlaying()) m_voice = State<Mixer>().Start(*Clip(), {volume, pitch, loop}, PlayPosition());
}

void AudioSource::Stop() {
    m_started = false;
    State<Mixer>().Stop(std::exchange(m_voice, 0));
}

bool AudioSource::IsPlaying() const {
    return m_started && (loop || Played() < Clip()->Length());
}

float AudioSource::PlayPosition() const {
    // A looping 3 second clip after 7 seconds is at 1.
    return IsPlaying() ? static_cast<float>(std::fmod(Played(), Clip()->Length())) : 0;
}

void AudioSource::SetPlayPosition(float seconds) {
    if (IsPlaying()) PlayFrom(seconds);
}

double AudioSource::Played() const {
    return m_anchorPosition + (Time::Real() - m_anchorTime) * pitch;
}

void AudioSource::Anchor() {
    // A clip that has run out is marked as stopped, so turning on the loop later does not revive
    // it.
    m_started = IsPlaying();
    m_anchorPosition = PlayPosition();
    m_anchorTime = Time::Real();
}

void AudioSource::Apply() {
    State<Mixer>().Change(m_voice, {volume, pitch, loop});
}

} // namespace engine
