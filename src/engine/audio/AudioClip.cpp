/*
 * Keeps a sound as compressed bytes and decodes them on demand. Load opens the stream just to
 * check it and to note its length, channels and rate, which Decode later uses to size its buffer.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/Mixer.h"
#include "engine/content/Resources.h"
#include "engine/core/State.h"

namespace engine {
namespace {

/// Reads a Vorbis stream from memory.
class Decoder {
public:
    // The stream reads the caller's bytes in place, so they must outlive the decoder. The cast is
    // for fmemopen's signature; the mode is read-only.
    explicit Decoder(const std::string& bytes)
        : m_stream(fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb")) {
        m_open = m_stream && ov_open(m_stream, &m_file, nullptr, 0) == 0;
    }
    ~Decoder() {
        if (m_open) {
            // After a successful ov_open this closes the stream too, so fclose is left for the
            // case where opening failed.
            ov_clear(&m_file);
        } else if (m_stream) {
            std::fclose(m_stream);
        }
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Null if the bytes are not Ogg Vorbis.
    OggVorbis_File* File() { return m_open ? &m_file : nullptr; }

private:
    std::FILE* m_stream;
    OggVorbis_File m_file{};
    bool m_open;
};

} // namespace

REGISTER_ASSET(AudioClip, ".ogg");

std::unique_ptr<AudioClip> AudioClip::Load(const ResourceFile& file) {
    auto clip = std::make_unique<AudioClip>();
    clip->m_name = file.file.stem();
    clip->m_bytes = file.Read();
    Decoder decoder(clip->m_bytes);
    const vorbis_info* info = decoder.File() ? ov_info(decoder.File(), -1) : nullptr;
    // Refusing an empty stream here keeps Length above 0.
    if (!info || info->channels > 2 || ov_pcm_total(decoder.File(), -1) <= 0)
        throw ContentError(fmt::format("{}.ogg is not a mono or stereo Ogg Vorbis file", file.path));
    clip->m_frames = ov_pcm_total(decoder.File(), -1);
    clip->m_channels = info->channels;
    clip->m_rate = static_cast<int>(info->rate);
    return clip;
}

bool AudioClip::IsLoaded() const {
    return State<Mixer>().Prepare(*this);
}

// Opens a decoder of its own on each call, so calls share no reading position.
std::vector<int16_t> AudioClip::Decode() const {
    constexpr size_t kChunk = 1 << 16;
    // A frame has one sample per channel: 44100 stereo frames need 88200.
    std::vector<int16_t> samples(m_frames * m_channels);
    Decoder decoder(m_bytes);
    for (std::span left(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t)); !left.empty();) {
        // May return fewer bytes than asked for, hence the loop.
        const long read = ov_read(decoder.File(), left.data(), static_cast<int>(std::min(left.size(), kChunk)),
                                  std::endian::native == std::endian::big, sizeof(int16_t), true, nullptr);
        // On an early end or an error, the rest of the buffer stays silent.
        if (read <= 0) break;
        left = left.subspan(read);
    }
    return samples;
}

} // namespace engine
