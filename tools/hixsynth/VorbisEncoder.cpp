#include "hixsynth/VorbisEncoder.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vorbis/vorbisenc.h>

namespace hixsynth {

namespace {

// Samples handed to the encoder at a time.
constexpr size_t kChunkFrames = 1024;
// The strongest preference for short blocks at transients the encoder takes (-15 .. 0).
constexpr double kImpulseBias = -15;

// libvorbis's states, released in reverse order however the encoding ends.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool dspReady = false;
    bool blockReady = false;
    bool streamReady = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (streamReady) {
            ogg_stream_clear(&stream);
        }
        if (blockReady) {
            vorbis_block_clear(&block);
        }
        if (dspReady) {
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<uint8_t> VorbisEncoder::encode(const std::vector<int16_t>& pcm, int channels, int sampleRate,
                                           float quality) {
    if (channels < 1 || channels > 2 || pcm.size() % static_cast<size_t>(channels) != 0) {
        throw std::runtime_error("cannot encode " + std::to_string(channels) + " channels as Ogg Vorbis");
    }
    auto e = std::make_unique<Encoder>();
    // Short blocks wherever a sound strikes: with the encoder's usual bias the coding noise before
    // an attack (pre-echo) reaches back into the silence a clip starts with, and the clip clicks.
    double impulseBias = kImpulseBias;
    if (vorbis_encode_setup_vbr(&e->info, channels, sampleRate, quality) != 0 ||
        vorbis_encode_ctl(&e->info, OV_ECTL_IBLOCK_SET, &impulseBias) != 0 ||
        vorbis_encode_setup_init(&e->info) != 0) {
        throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(sampleRate) +
                                 " Hz at quality " + std::to_string(quality));
    }
    vorbis_analysis_init(&e->dsp, &e->info);
    e->dspReady = true;
    vorbis_block_init(&e->dsp, &e->block);
    e->blockReady = true;
    ogg_stream_init(&e->stream, 1);
    e->streamReady = true;

    std::vector<uint8_t> out;
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&e->dsp, &e->comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&e->stream, &identification);
    ogg_stream_packetin(&e->stream, &comments);
    ogg_stream_packetin(&e->stream, &codebooks);
    ogg_page page;
    // The headers end their own pages, so the audio starts on a fresh one.
    while (ogg_stream_flush(&e->stream, &page) != 0) {
        append(out, page);
    }

    bool ended = false;
    // Encodes what the encoder holds into pages.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&e->dsp, &e->block) == 1) {
            vorbis_analysis(&e->block, nullptr);
            vorbis_bitrate_addblock(&e->block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e->dsp, &packet) == 1) {
                ogg_stream_packetin(&e->stream, &packet);
                while (ogg_stream_pageout(&e->stream, &page) != 0) {
                    append(out, page);
                    ended = ended || ogg_page_eos(&page) != 0;
                }
            }
        }
    };
    const size_t frames = pcm.size() / static_cast<size_t>(channels);
    for (size_t at = 0; at < frames; at += kChunkFrames) {
        size_t count = std::min(kChunkFrames, frames - at);
        float** buffer = vorbis_analysis_buffer(&e->dsp, static_cast<int>(count));
        for (size_t i = 0; i < count; ++i) {
            for (int c = 0; c < channels; ++c) {
                buffer[c][i] =
                    pcm[(at + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] / 32768.0f;
            }
        }
        vorbis_analysis_wrote(&e->dsp, static_cast<int>(count));
        drain();
    }
    // The end: the encoder closes the stream on a page whose position is the sample count.
    vorbis_analysis_wrote(&e->dsp, 0);
    drain();
    if (!ended) {
        throw std::runtime_error("the Vorbis encoder did not end its stream");
    }
    return out;
}

} // namespace hixsynth
