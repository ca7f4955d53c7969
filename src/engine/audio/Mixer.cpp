/*
 * Opens an OpenAL device or a loopback output, turns clips into buffers and plays each started
 * sound as a source. `Start` gets its buffer from `BufferOf`, which takes the samples that
 * `Prepare` had decoded on a thread, or decodes them on the spot. Abandoned voices stay listed
 * until a later `Start` finds them ended. Nothing sounds before `Open` has made a context.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Pairs of name and value, ended by 0. One float channel fits `Render`, whose vector holds one
// float for each frame.
constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_MONO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      Audio::kLoopbackRate,
                                      0};
/// The library refuses a pitch of 0.
constexpr float kLowestPitch = 0.01f;

// A looping source does not stop by itself, so an abandoned loop stays until the mixer is
// destroyed.
bool HasEnded(Mixer::Voice voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

} // namespace

Mixer::~Mixer() {
    if (!m_device) return;
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    for (const Voice voice : m_abandoned) Stop(voice);
    for (const auto& [clip, buffer] : m_buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    if (m_context) alcDestroyContext(m_context);
    alcCloseDevice(m_device);
}

bool Mixer::Open(Output output) {
    // Once a device is open, a further call only tells whether it has a context and is of the
    // wanted kind.
    if (m_device) return m_context && output == m_output;
    m_output = output;
    const bool loopback = output == Output::Loopback;
    m_device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (m_device) m_context = alcCreateContext(m_device, loopback ? kLoopbackFormat : nullptr);
    return m_context && alcMakeContextCurrent(m_context);
}

std::vector<float> Mixer::Render(int frames) {
    std::vector<float> samples(frames);
    if (m_context && m_output == Output::Loopback) alcRenderSamplesSOFT(m_device, samples.data(), frames);
    return samples;
}

bool Mixer::Prepare(const AudioClip& clip) {
    // Nobody waits for the loopback output, and a test must not depend on a thread's pace.
    if (!m_context || m_output == Output::Loopback) return true;
    Buffer& buffer = m_buffers[&clip];
    if (buffer.id) return true;
    // The thread gets a copy, because assets may be destroyed before the mixer is.
    if (!buffer.decoding.valid()) buffer.decoding = std::async(std::launch::async, &AudioClip::Decode, clip);
    // A wait of 0 only asks. `std::launch::async` matters here, since a deferred task would never
    // be ready.
    return buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

unsigned Mixer::BufferOf(const AudioClip& clip) {
    Buffer& buffer = m_buffers[&clip];
    if (buffer.id) return buffer.id;
    // Waits if the thread is still decoding. `get` empties the future, so the id set next must
    // answer later calls.
    const std::vector<int16_t> samples = buffer.decoding.valid() ? buffer.decoding.get() : clip.Decode();
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
    return buffer.id;
}

Mixer::Voice Mixer::Start(const AudioClip& clip, const Setting& setting, float seconds) {
    if (!m_context) return 0;
    std::erase_if(m_abandoned, [this](Voice voice) {
        const bool ended = HasEnded(voice);
        if (ended) Stop(voice);
        return ended;
    });

    Voice voice = 0;
    alGenSources(1, &voice);
    if (!voice) return 0;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    alSourcef(voice, AL_SEC_OFFSET, seconds);
    Change(voice, setting);
    // Played last, so that no moment is heard with the wrong offset, volume or pitch.
    alSourcePlay(voice);
    return voice;
}

void Mixer::Change(Voice voice, const Setting& setting) {
    if (!voice) return;
    alSourcef(voice, AL_GAIN, std::max(setting.volume, 0.0f));
    alSourcef(voice, AL_PITCH, std::max(setting.pitch, kLowestPitch));
    alSourcei(voice, AL_LOOPING, setting.loop);
}

void Mixer::Stop(Voice voice) {
    if (voice) alDeleteSources(1, &voice);
}

void Mixer::Abandon(Voice voice) {
    if (voice) m_abandoned.push_back(voice);
}

} // namespace engine
