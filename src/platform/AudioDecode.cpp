/*
 * Turns sound bytes into interleaved 16-bit samples and measures how long an MP3 plays without
 * decoding its audio. decodeSound picks the decoder from the first four bytes: a RIFF tag leads to
 * the WAV reader here, an OggS tag to decodeVorbis. The WAV reader walks the whole chunk list
 * before it converts a sample, so the format and data chunks may come in either order.
 * mp3DurationMs hops from frame header to frame header and turns the number of frames into time.
 * Input that cannot be used ends in an Error carrying the caller's label.
 */
#include "platform/AudioDecode.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Error.h"

namespace platform {

namespace {

// Does no bounds check, so callers make sure at + 4 bytes exist. Each byte is widened before its
// shift, as a top byte of 0x80 or more would not fit a signed int. The bytes 44 AC 00 00 give
// 44100.
uint32_t le32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t le16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// False when fewer than four bytes remain, so it can be called at offsets past the end.
bool tagAt(std::span<const uint8_t> b, size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

int16_t clampSample(double v) {
    return static_cast<int16_t>(std::clamp(std::lround(v), -32768L, 32767L));
}

Pcm decodeWav(std::span<const uint8_t> b, const std::string& label) {
    auto fail = [&](const std::string& why) { return Error("Sound " + label + ": " + why); };
    if (b.size() < 12 || !tagAt(b, 8, "WAVE")) {
        throw fail("not a WAV file");
    }
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    bool haveFormat = false;
    std::span<const uint8_t> data;
    bool haveData = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        uint32_t size = le32(b, at + 4);
        size_t body = at + 8;
        size_t available = b.size() - body;
        // The stated size may exceed the file, so reads below rely on this bounded length instead.
        size_t length = std::min<size_t>(size, available);
        if (tagAt(b, at, "fmt ")) {
            if (length < 16) {
                throw fail("format chunk too short");
            }
            format = le16(b, body);
            channels = le16(b, body + 2);
            rate = static_cast<int>(le32(b, body + 4));
            bits = le16(b, body + 14);
            // An extensible header keeps the actual format code in the first two bytes of its
            // sub-format field, at offset 24; reading it takes 26 bytes.
            if (format == 0xFFFE && length >= 26) {
                format = le16(b, body + 24);
            }
            haveFormat = true;
        } else if (tagAt(b, at, "data")) {
            // A truncated data chunk plays what is there.
            data = b.subspan(body, length);
            haveData = true;
        }
        // Nothing can follow a chunk that runs past the end.
        if (size > available) {
            break;
        }
        // Chunks start at even offsets: one of 5 bytes is followed by a pad byte its size does not
        // count, so the walk advances 6.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        throw fail(haveFormat ? "no data chunk" : "no format chunk");
    }
    // A rate too large for int has turned negative by now and is refused here as well. At least
    // one channel also keeps the frame size below from being zero.
    if (channels < 1 || channels > 8 || rate < 1000 || rate > 384000) {
        throw fail("unsupported layout (" + std::to_string(channels) + " channels at " +
                   std::to_string(rate) + " Hz)");
    }
    bool isFloat = format == 3 && bits == 32;
    if (!(format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) && !isFloat) {
        throw fail("unsupported sample format " + std::to_string(format) + " with " + std::to_string(bits) +
                   " bits");
    }
    size_t bytesPerSample = static_cast<size_t>(bits / 8);
    size_t frameBytes = bytesPerSample * static_cast<size_t>(channels);
    // Dividing first drops an incomplete last frame: 10 bytes of 16-bit stereo hold 2 whole
    // frames, hence 4 samples.
    size_t count = data.size() / frameBytes * static_cast<size_t>(channels);
    Pcm pcm;
    pcm.sampleRate = rate;
    pcm.channels = channels;
    pcm.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = data.data() + i * bytesPerSample;
        int16_t s = 0;
        if (isFloat) {
            float f;
            std::memcpy(&f, p, 4);
            s = clampSample(std::isfinite(f) ? f * 32767.0 : 0);
        } else if (bits == 8) {
            // 8-bit samples are unsigned with silence at 128, so 0 becomes -32768 and 255 becomes
            // 32512.
            s = static_cast<int16_t>((p[0] - 128) << 8);
        } else if (bits == 16) {
            s = static_cast<int16_t>(p[0] | p[1] << 8);
        } else if (bits == 24) {
            // Only the top 16 bits are kept, here and for 32-bit samples; the lower bytes are cut
            // off without rounding.
            s = static_cast<int16_t>(p[1] | p[2] << 8);
        } else {
            s = static_cast<int16_t>(p[2] | p[3] << 8);
        }
        pcm.samples[i] = s;
    }
    return pcm;
}

// Meaningful only after readMp3Header has returned true. frameBytes includes the four header
// bytes, so adding it to a frame's offset gives the next frame's.
struct Mp3Header {
    int version; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int sampleRate;
    int frameBytes;
    int samplesPerFrame;
    bool mono;
};

// Accepts Layer III headers only. FF FB 90 00 reads as version 3, bitrate index 9 (128 kbit/s) and
// 44100 Hz, so the frame takes 144 * 128000 / 44100 = 417 bytes, or 418 with the padding bit.
bool readMp3Header(std::span<const uint8_t> b, size_t at, Mp3Header& h) {
    static const int kRates[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    static const int kBitrateV1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kBitrateV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    if (at + 4 > b.size() || b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) {
        return false;
    }
    int version = (b[at + 1] >> 3) & 3;
    int layer = (b[at + 1] >> 1) & 3;
    int bitrateIndex = b[at + 2] >> 4;
    int rateIndex = (b[at + 2] >> 2) & 3;
    int padding = (b[at + 2] >> 1) & 1;
    // Refuses the reserved values, and bitrate index 0, which names no bitrate to compute a frame
    // size from. This also keeps the zero rates of the table out of the division below.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
        return false;
    }
    h.version = version;
    h.sampleRate = kRates[version][rateIndex];
    int bitrate = (version == 3 ? kBitrateV1 : kBitrateV2)[bitrateIndex] * 1000;
    h.samplesPerFrame = version == 3 ? 1152 : 576;
    h.frameBytes = (version == 3 ? 144 : 72) * bitrate / h.sampleRate + padding;
    h.mono = ((b[at + 3] >> 6) & 3) == 3;
    return h.frameBytes > 4;
}

} // namespace

Pcm decodeSound(std::span<const uint8_t> bytes, const std::string& label) {
    if (tagAt(bytes, 0, "RIFF")) {
        return decodeWav(bytes, label);
    }
    if (tagAt(bytes, 0, "OggS")) {
        return decodeVorbis(bytes, label);
    }
    throw Error("Sound " + label + ": neither WAV nor Ogg Vorbis");
}

double mp3DurationMs(std::span<const uint8_t> b, const std::string& label) {
    size_t at = 0;
    if (b.size() >= 10 && std::memcmp(b.data(), "ID3", 3) == 0) {
        // The tag size holds 7 bits per byte: 00 00 02 01 means 2 * 128 + 1 = 257. It leaves out
        // the 10-byte header and the optional 10-byte footer, both added next.
        size_t size = (b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F);
        at = 10 + size + ((b[5] & 0x10) ? 10 : 0);
    }
    Mp3Header first{};
    // Skip junk before the first frame, but only a little: this is not a search through any file.
    size_t limit = std::min(b.size(), at + 4096);
    // If the tag claims to reach past the end, at already exceeds limit and the search fails at
    // once.
    while (at < limit && !readMp3Header(b, at, first)) {
        ++at;
    }
    if (at >= limit) {
        throw Error("Music " + label + ": no MP3 frame found");
    }
    // An info frame of the encoder carries no audio; it may record the frame count and the
    // delay and padding that a gapless decoder trims.
    size_t sideInfo = first.version == 3 ? (first.mono ? 17 : 32) : (first.mono ? 9 : 17);
    size_t tag = at + 4 + sideInfo;
    long long trim = 0;
    long long taggedFrames = -1;
    bool infoFrame = tagAt(b, tag, "Xing") || tagAt(b, tag, "Info");
    if (infoFrame && tag + 8 <= b.size()) {
        uint32_t flags =
            static_cast<uint32_t>(b[tag + 4] << 24 | b[tag + 5] << 16 | b[tag + 6] << 8 | b[tag + 7]);
        size_t field = tag + 8;
        // The optional fields follow in flag order, so each one present must be stepped over to
        // find the encoder's block.
        if ((flags & 1) && field + 4 <= b.size()) {
            taggedFrames = static_cast<long long>(b[field]) << 24 | b[field + 1] << 16 | b[field + 2] << 8 |
                           b[field + 3];
            field += 4;
        }
        field += (flags & 2) ? 4 : 0;
        field += (flags & 4) ? 100 : 0;
        field += (flags & 8) ? 4 : 0;
        if (field + 24 <= b.size() && std::memcmp(b.data() + field, "LAME", 4) == 0) {
            // Two 12-bit numbers share three bytes: 24 04 50 gives a delay of 576 and a padding of
            // 1104.
            int delay = b[field + 21] << 4 | b[field + 22] >> 4;
            int padding = (b[field + 22] & 0x0F) << 8 | b[field + 23];
            trim = delay + padding;
        }
    }
    long long frames = 0;
    size_t pos = at;
    Mp3Header h{};
    // Stops at the first bytes that are no header, such as a trailing tag, or at a cut-off frame.
    while (readMp3Header(b, pos, h) && pos + static_cast<size_t>(h.frameBytes) <= b.size()) {
        ++frames;
        pos += static_cast<size_t>(h.frameBytes);
    }
    if (frames == 0) {
        throw Error("Music " + label + ": no complete MP3 frame");
    }
    if (infoFrame) {
        frames -= 1;
        if (taggedFrames >= 0) {
            frames = std::min(frames, taggedFrames);
        }
    }
    // With 100 frames of 1152 samples and a trim of 1680, 113520 samples remain, about 2574 ms at
    // 44100 Hz. A trim longer than the audio gives 0.
    long long samples = std::max(0LL, frames * first.samplesPerFrame - trim);
    return 1000.0 * static_cast<double>(samples) / first.sampleRate;
}

} // namespace platform
