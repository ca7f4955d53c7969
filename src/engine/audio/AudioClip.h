#pragma once

#include <cstdint>

#include "engine/content/Asset.h"

namespace engine {

/// A sound from an Ogg Vorbis file. It is decoded only if it comes to be heard.
class AudioClip {
    ASSET(AudioClip);

    /// The last part of its path.
    const std::string& Name() const { return m_name; }
    /// In seconds.
    float Length() const { return static_cast<float>(m_frames) / m_rate; }
    /// 1 or 2.
    int Channels() const { return m_channels; }
    int SampleRate() const { return m_rate; }

    /// Whether playing it would start at once. The first call has a long clip decoded in the background.
    bool IsLoaded() const;
    /// The samples, with the channels taking turns. Safe on any thread.
    std::vector<int16_t> Decode() const;

private:
    std::string m_name;
    std::string m_bytes;
    int64_t m_frames = 0;
    int m_channels = 1;
    int m_rate = 1;
};

} // namespace engine
