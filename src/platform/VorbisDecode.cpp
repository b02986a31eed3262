#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/AudioDecode.h"
#include "platform/Error.h"

namespace {

// The decoder's heap for one clip. The decoder trusts the sizes a stream's setup declares, and on
// some error paths forgets to free what it took: every block it asks for comes from a budget per
// clip (a request beyond it fails, as if memory were out, and the decoder refuses the stream), and
// whatever is left when the clip is done is freed.
class DecoderHeap {
public:
    static constexpr size_t kBudget = size_t{64} << 20;

    DecoderHeap() : mOuter(sCurrent) { sCurrent = this; }
    ~DecoderHeap() {
        for (const auto& [block, size] : mBlocks) {
            std::free(block);
        }
        sCurrent = mOuter;
    }
    DecoderHeap(const DecoderHeap&) = delete;
    DecoderHeap& operator=(const DecoderHeap&) = delete;

    static void* allocate(size_t size) { return sCurrent ? sCurrent->take(nullptr, size) : nullptr; }
    static void* reallocate(void* block, size_t size) {
        return sCurrent ? sCurrent->take(block, size) : nullptr;
    }
    static void release(void* block) {
        if (sCurrent && block && sCurrent->mBlocks.count(block)) {
            sCurrent->mUsed -= sCurrent->mBlocks[block];
            sCurrent->mBlocks.erase(block);
            std::free(block);
        }
    }

private:
    void* take(void* old, size_t size) {
        size_t had = old && mBlocks.count(old) ? mBlocks[old] : 0;
        if (size == 0 || size > kBudget - (mUsed - had)) {
            return nullptr;
        }
        void* block = std::realloc(old, size);
        if (!block) {
            return nullptr;
        }
        mBlocks.erase(old);
        mBlocks[block] = size;
        mUsed += size - had;
        return block;
    }

    static thread_local DecoderHeap* sCurrent;
    DecoderHeap* mOuter;
    std::unordered_map<void*, size_t> mBlocks;
    size_t mUsed = 0;
};

thread_local DecoderHeap* DecoderHeap::sCurrent = nullptr;

} // namespace

// The decoder's own allocations go to the heap above. The C library's headers it includes come
// first, so that only the decoder's code sees these names.
#include <assert.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>
#if defined(__linux__) || defined(__EMSCRIPTEN__)
#include <alloca.h>
#endif
#define malloc(size) DecoderHeap::allocate(size)
#define realloc(block, size) DecoderHeap::reallocate(block, size)
#define free(block) DecoderHeap::release(block)

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_VORBIS_NO_STDIO
// Samples become integers by a plain conversion (clamped after it) rather than the decoder's bit
// trick, whose integer arithmetic overflows on the wild values of a damaged stream.
#define STB_VORBIS_NO_FAST_SCALED_FLOAT
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

#undef malloc
#undef realloc
#undef free

namespace platform {

namespace {

// A clip decodes to at most this many samples (all channels): some twelve minutes of stereo at
// 44.1 kHz, far beyond any sound of ours, and 128 MB, so a small damaged file cannot ask for more.
constexpr size_t kMaxSamples = size_t{1} << 26;

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

// The first packets of the stream, from its pages: the identification and comment headers.
// Nothing but their framing is checked here; stb_vorbis reads them.
std::vector<std::vector<uint8_t>> firstPackets(std::span<const uint8_t> bytes, size_t wanted,
                                               const std::string& label) {
    auto fail = [&](const std::string& why) {
        return Error("Sound " + label + ": damaged Ogg Vorbis data (" + why + ")");
    };
    std::vector<std::vector<uint8_t>> packets(1);
    size_t at = 0;
    while (packets.size() <= wanted) {
        if (bytes.size() - at < 27 || std::memcmp(bytes.data() + at, "OggS", 4) != 0) {
            throw fail("the headers' pages are cut short");
        }
        size_t segments = bytes[at + 26];
        size_t body = at + 27 + segments;
        if (body > bytes.size()) {
            throw fail("a page's segment table is cut short");
        }
        for (size_t s = 0; s < segments && packets.size() <= wanted; ++s) {
            size_t length = bytes[at + 27 + s];
            if (length > bytes.size() - body) {
                throw fail("a page runs past the end");
            }
            packets.back().insert(packets.back().end(), bytes.begin() + static_cast<long>(body),
                                  bytes.begin() + static_cast<long>(body + length));
            body += length;
            // A segment shorter than 255 bytes ends its packet.
            if (length < 255) {
                packets.emplace_back();
            }
        }
        at = body;
    }
    packets.pop_back();
    return packets;
}

// stb_vorbis trusts the counts and lengths of the comment header: a forged one makes it allocate
// or write what the counts say. The header is checked first: its vendor text and every comment lie
// within the packet.
void checkHeaders(std::span<const uint8_t> bytes, const std::string& label) {
    auto fail = [&](const std::string& why) {
        return Error("Sound " + label + ": damaged Ogg Vorbis data (" + why + ")");
    };
    std::vector<std::vector<uint8_t>> packets = firstPackets(bytes, 2, label);
    const std::vector<uint8_t>& comments = packets[1];
    if (comments.size() < 7 + 4 || comments[0] != 3 || std::memcmp(comments.data() + 1, "vorbis", 6) != 0) {
        throw fail("no comment header");
    }
    size_t at = 7;
    size_t vendor = le32(comments, at);
    if (vendor > comments.size() - at - 4) {
        throw fail("the vendor text runs past its header");
    }
    at += 4 + vendor;
    if (comments.size() - at < 4) {
        throw fail("the comment count is missing");
    }
    size_t count = le32(comments, at);
    at += 4;
    if (count > (comments.size() - at) / 4) {
        throw fail("more comments than the header holds");
    }
    for (size_t i = 0; i < count; ++i) {
        size_t length = le32(comments, at);
        if (length > comments.size() - at - 4) {
            throw fail("a comment runs past its header");
        }
        at += 4 + length;
    }
}

} // namespace

Pcm decodeVorbis(std::span<const uint8_t> bytes, const std::string& label) {
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        throw Error("Sound " + label + ": too large");
    }
    checkHeaders(bytes, label);
    // Declared first, so that it outlives the decoder and frees what the decoder leaves.
    DecoderHeap heap;
    int error = 0;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr),
        stb_vorbis_close);
    if (!decoder) {
        throw Error("Sound " + label + ": damaged Ogg Vorbis data");
    }
    stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    if (info.channels < 1 || info.channels > 8 || info.sample_rate < 1000 || info.sample_rate > 384000) {
        throw Error("Sound " + label + ": unsupported layout (" + std::to_string(info.channels) +
                    " channels at " + std::to_string(info.sample_rate) + " Hz)");
    }
    Pcm pcm;
    pcm.sampleRate = static_cast<int>(info.sample_rate);
    pcm.channels = info.channels;
    // A packet gives at most half its block, and blocks are at most 8192 samples long.
    constexpr size_t kFrameSamples = 4096;
    std::vector<short> frame(kFrameSamples * static_cast<size_t>(info.channels));
    for (;;) {
        int frames = stb_vorbis_get_frame_short_interleaved(decoder.get(), info.channels, frame.data(),
                                                            static_cast<int>(frame.size()));
        if (frames <= 0) {
            break;
        }
        size_t samples = static_cast<size_t>(frames) * static_cast<size_t>(info.channels);
        if (samples > kMaxSamples - pcm.samples.size()) {
            throw Error("Sound " + label + ": longer than a sound may be");
        }
        pcm.samples.insert(pcm.samples.end(), frame.begin(), frame.begin() + static_cast<long>(samples));
    }
    if (stb_vorbis_get_error(decoder.get()) != VORBIS__no_error && pcm.samples.empty()) {
        throw Error("Sound " + label + ": damaged Ogg Vorbis data");
    }
    return pcm;
}

} // namespace platform
