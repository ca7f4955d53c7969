/*
 * Encodes a signal as an Ogg Vorbis file held in memory. EncodeVorbis feeds Encoder one chunk at a
 * time and then an empty one; Add turns finished blocks into packets, and TakePages appends the
 * pages they fill to the bytes. The constructor has by then put the three headers at the front.
 */
#include "synth/Vorbis.h"

#include <vorbis/vorbisenc.h>

namespace synth {
namespace {

constexpr float kQuality = 0.5f;
constexpr size_t kChunkFrames = 1024;

class Encoder {
public:
    explicit Encoder(int channels) {
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, channels, kRate, kQuality) != 0)
            throw std::runtime_error("the Vorbis encoder does not start");
        vorbis_comment_init(&m_comment);
        vorbis_analysis_init(&m_state, &m_info);
        vorbis_block_init(&m_state, &m_block);
        ogg_stream_init(&m_stream, 1);

        std::array<ogg_packet, 3> headers;
        vorbis_analysis_headerout(&m_state, &m_comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_stream, &header);
        // Flushing closes the header page, since Vorbis requires the audio to start on a fresh
        // one.
        TakePages(ogg_stream_flush);
    }
    ~Encoder() {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_state);
        vorbis_comment_clear(&m_comment);
        // Goes last, as the encoder state was set up from it.
        vorbis_info_clear(&m_info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    /// No frames mark the end.
    void Add(std::span<const Frame> frames) {
        // The buffer has room for kChunkFrames a side, so a caller must not pass more.
        float** sides = vorbis_analysis_buffer(&m_state, kChunkFrames);
        for (size_t i = 0; i < frames.size(); ++i) {
            sides[0][i] = frames[i].left;
            if (m_info.channels > 1) sides[1][i] = frames[i].right;
        }
        vorbis_analysis_wrote(&m_state, static_cast<int>(frames.size()));
        while (vorbis_analysis_blockout(&m_state, &m_block) == 1) {
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_state, &packet);)
                ogg_stream_packetin(&m_stream, &packet);
        }
        TakePages(frames.empty() ? ogg_stream_flush : ogg_stream_pageout);
    }

    const std::string& Bytes() const { return m_bytes; }

private:
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        // A page points into the stream's own memory, so its bytes are copied before the next one
        // is asked for.
        for (ogg_page page; next(&m_stream, &page);) {
            m_bytes.append(page.header, page.header + page.header_len);
            m_bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_info;
    vorbis_comment m_comment;
    vorbis_dsp_state m_state;
    vorbis_block m_block;
    ogg_stream_state m_stream;
    std::string m_bytes;
};

} // namespace

std::string EncodeVorbis(const Signal& signal, int channels) {
    Encoder encoder(channels);
    // A signal of 2500 frames goes in as 1024, 1024 and 452. An empty one still gets its headers
    // and the end mark.
    for (size_t at = 0; at < signal.size(); at += kChunkFrames)
        encoder.Add(std::span(signal).subspan(at, std::min(kChunkFrames, signal.size() - at)));
    encoder.Add({});
    return encoder.Bytes();
}

} // namespace synth
