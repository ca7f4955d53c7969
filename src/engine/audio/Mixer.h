#pragma once

#include <cstdint>
#include <future>
#include <unordered_map>
#include <vector>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace engine {

class AudioClip;

/// The engine's one connection to the sound library. Without an output every call does nothing.
class Mixer {
public:
    enum class Output { Device, Loopback };

    /// A sound that was started; 0 is none.
    using Voice = unsigned;

    struct Setting {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    Mixer() = default;
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    bool Open(Output output);
    /// Of the loopback output.
    std::vector<float> Render(int frames);

    /// Has the clip decoded in the background. Returns whether that is done.
    bool Prepare(const AudioClip& clip);
    /// Plays from `seconds` into the clip. The voice must later be stopped or abandoned.
    Voice Start(const AudioClip& clip, const Setting& setting, float seconds);
    void Change(Voice voice, const Setting& setting);
    void Stop(Voice voice);
    /// Lets it play to its end.
    void Abandon(Voice voice);

private:
    struct Buffer {
        unsigned id = 0;
        std::future<std::vector<int16_t>> decoding;
    };

    unsigned BufferOf(const AudioClip& clip);

    Output m_output = Output::Device;
    ALCdevice_struct* m_device = nullptr;
    ALCcontext_struct* m_context = nullptr;
    std::unordered_map<const AudioClip*, Buffer> m_buffers;
    std::vector<Voice> m_abandoned;
};

} // namespace engine
