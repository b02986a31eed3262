/*
 * Builds WAV, MP3 and Ogg Vorbis bytes in memory and checks what the decoders and the silent audio
 * device make of them. The helpers write each format field by field, so a test can bend one value
 * and leave the rest well formed. The decode tests compare lengths, or the text of the Error
 * thrown. The device tests move a local clock variable by hand, then call pump and drain before
 * they look at completion counts, so no real time passes. The music tests write a short song under
 * the temp directory and remove it at the end.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/AudioDecode.h"
#include "platform/Error.h"
#include "platform/SilentAudio.h"

using namespace platform;

namespace {

// Keeps the low 16 bits, low byte first, whatever the byte order of the host. 0x1234 is stored as
// 34 12.
void put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
void tag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(t[i]));
    }
}

// Writes the 44 header bytes and then the samples. Format 1 is integer PCM and 3 is floating
// point. The sizes use integer division, so 12 bits in mono count as one byte a frame.
std::vector<uint8_t> wav(int channels, int rate, int bits, size_t frames, int format = 1) {
    size_t dataBytes = frames * static_cast<size_t>(channels * bits / 8);
    std::vector<uint8_t> b;
    tag(b, "RIFF");
    // The RIFF size leaves out its own eight bytes, so the 44 byte header counts as 36 here.
    put32(b, static_cast<uint32_t>(36 + dataBytes));
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, static_cast<uint32_t>(format));
    put16(b, static_cast<uint32_t>(channels));
    put32(b, static_cast<uint32_t>(rate));
    put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
    put16(b, static_cast<uint32_t>(channels * bits / 8));
    put16(b, static_cast<uint32_t>(bits));
    tag(b, "data");
    put32(b, static_cast<uint32_t>(dataBytes));
    // The filler only has to be there in the right amount, as the tests check lengths and not
    // sample values.
    for (size_t i = 0; i < dataBytes; ++i) {
        b.push_back(static_cast<uint8_t>(i * 7));
    }
    return b;
}

// An MPEG-1 layer III frame header at 128 kbit/s, 44.1 kHz, stereo: 417 bytes a frame.
std::vector<uint8_t> mp3Frames(int count, bool withLameTag, int delay = 576, int padding = 1000) {
    std::vector<uint8_t> b;
    for (int i = 0; i < count; ++i) {
        size_t start = b.size();
        // 144 * 128000 / 44100 is 417.96, and a frame without the padding bit rounds that down to
        // 417. The zero fill stands for side info and sound data.
        b.resize(start + 417, 0);
        b[start] = 0xFF;
        b[start + 1] = 0xFB;
        b[start + 2] = 0x90;
        if (i == 0 && withLameTag) {
            // The tag sits after the 4 header bytes and the 32 bytes of side info that a stereo
            // MPEG-1 frame has.
            size_t tagAt = start + 4 + 32;
            std::memcpy(&b[tagAt], "Info", 4);
            b[tagAt + 7] = 1; // frame count present
            // The count is a big-endian 32-bit field and only its low byte is written, so count
            // may be at most 256. The frame carrying the tag is not counted, hence the minus one.
            b[tagAt + 11] = static_cast<uint8_t>(count - 1);
            size_t lame = tagAt + 12;
            std::memcpy(&b[lame], "LAME3.100", 9);
            // Delay and padding are 12 bits each, packed into three bytes, so both must stay below
            // 4096. The defaults 576 (0x240) and 1000 (0x3E8) become 24 03 E8.
            b[lame + 21] = static_cast<uint8_t>(delay >> 4);
            b[lame + 22] = static_cast<uint8_t>((delay & 0xF) << 4 | padding >> 8);
            b[lame + 23] = static_cast<uint8_t>(padding & 0xFF);
        }
    }
    return b;
}

// A data folder holding music/ok.mp3, five frames long.
std::filesystem::path folderWithASong(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(dir / "music");
    auto frames = mp3Frames(5, false);
    // The stream is a temporary, closed at the end of this statement, so the song is fully written
    // before a test opens it.
    std::ofstream(dir / "music" / "ok.mp3", std::ios::binary)
        .write(reinterpret_cast<const char*>(frames.data()), static_cast<std::streamsize>(frames.size()));
    return dir;
}

// Bytes appended one by one (GCC's bounds analysis misreads ranged inserts into short vectors).
void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
    for (uint8_t b : bytes) {
        out.push_back(b);
    }
}

std::vector<uint8_t> le32Bytes(uint32_t v) {
    return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
            static_cast<uint8_t>(v >> 24)};
}

// One Ogg page holding one whole packet.
std::vector<uint8_t> oggPage(const std::vector<uint8_t>& packet, uint8_t type, uint32_t sequence) {
    std::vector<uint8_t> page;
    append(page, {'O', 'g', 'g', 'S', 0, type});
    append(page, std::vector<uint8_t>(8 + 4, 0)); // granule position, serial number
    append(page, le32Bytes(sequence));
    append(page, std::vector<uint8_t>(4, 0)); // checksum
    // A packet's length is stored as a run of 255s and one smaller byte that ends it. 30 bytes
    // give just 30, and 510 give 255, 255, 0, so the last byte is needed even when it is zero. The
    // count of these must fit the single byte written next.
    std::vector<uint8_t> lacing(packet.size() / 255, 255);
    lacing.push_back(static_cast<uint8_t>(packet.size() % 255));
    page.push_back(static_cast<uint8_t>(lacing.size()));
    append(page, lacing);
    append(page, packet);
    return page;
}

// The first two headers of a mono 44.1 kHz Ogg Vorbis stream, the comment header of the vendor
// text and comments given, each field's length as the caller says.
std::vector<uint8_t> vorbisHeaders(uint32_t vendorLength, uint32_t count, uint32_t firstCommentLength) {
    std::vector<uint8_t> id;
    append(id, {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1});
    // Sample rate, then the maximum, nominal and minimum bitrates, where 0 leaves a limit unset.
    for (uint32_t v : {44100u, 0u, 64000u, 0u}) {
        append(id, le32Bytes(v));
    }
    id.push_back(0xB8); // blocks of 256 and 2048 samples
    id.push_back(1);
    std::vector<uint8_t> comments;
    // The text written is always three bytes of vendor and one comment of three bytes, so only the
    // arguments 3, 1, 3 describe it truly. Other values leave the bytes as they are and make the
    // header lie about them.
    append(comments, {3, 'v', 'o', 'r', 'b', 'i', 's'});
    append(comments, le32Bytes(vendorLength));
    append(comments, {'h', 'i', 'x'});
    append(comments, le32Bytes(count));
    append(comments, le32Bytes(firstCommentLength));
    append(comments, {'A', '=', 'b'});
    comments.push_back(1);
    // Type 2 marks the first page of a stream. The third Vorbis header, the setup, is left out.
    std::vector<uint8_t> stream = oggPage(id, 2, 0);
    append(stream, oggPage(comments, 0, 1));
    return stream;
}

} // namespace

TEST(AudioDecode, WavFormatsDecodeToTheirLength) {
    struct Case {
        int channels, rate, bits, format;
        size_t frames;
    } cases[] = {
        {1, 44100, 16, 1, 44100}, {2, 22050, 8, 1, 11025}, {2, 48000, 24, 1, 4800}, {1, 8000, 32, 3, 80}};
    // The expected length follows from frames and rate alone: 11025 frames at 22050 Hz last 500
    // ms, with 8 bits and two channels making no difference.
    for (const auto& c : cases) {
        Pcm pcm = decodeSound(wav(c.channels, c.rate, c.bits, c.frames, c.format), "t");
        EXPECT_EQ(pcm.channels, c.channels);
        EXPECT_EQ(pcm.frames(), c.frames);
        EXPECT_NEAR(pcm.lengthMs(), 1000.0 * static_cast<double>(c.frames) / c.rate, 1e-9);
    }
}

TEST(AudioDecode, DamagedSoundsAreRefused) {
    auto good = wav(1, 44100, 16, 100);
    // In order: no bytes, a bare RIFF tag, a cut inside the fmt chunk, an odd sample size, nine
    // channels, and an Ogg page header that stops after six bytes.
    std::vector<std::vector<uint8_t>> bad = {{},
                                             {'R', 'I', 'F', 'F'},
                                             std::vector<uint8_t>(good.begin(), good.begin() + 30),
                                             wav(1, 44100, 12, 10),
                                             wav(9, 44100, 16, 10),
                                             {'O', 'g', 'g', 'S', 0, 0}};
    for (size_t i = 0; i < bad.size(); ++i) {
        try {
            decodeSound(bad[i], "clip.wav");
            ADD_FAILURE() << "case " << i << " decoded";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("clip.wav"), std::string::npos) << e.what();
        }
    }
    // A data chunk cut short plays what is there.
    auto cut = std::vector<uint8_t>(good.begin(), good.end() - 50);
    // 100 mono 16-bit frames are 200 bytes; without the last 50, 150 bytes remain, which is 75
    // frames.
    EXPECT_EQ(decodeSound(cut, "t").frames(), 75u);
}

// The decoder trusts the comment header's counts and lengths (it allocates and writes what they
// say): forged ones are refused before it reads them, and a stream without its setup is refused.
TEST(AudioDecode, ForgedVorbisHeadersAreRefusedBeforeTheDecoderReadsThem) {
    auto cut = [](std::vector<uint8_t> bytes, size_t size) {
        bytes.resize(size);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* expect;
    };
    // At 8 bytes an entry, a table of 0x20000001 entries takes 0x100000008 bytes, which 32 bits
    // would keep as 8. The last case keeps 40 bytes: 28 of page header and 12 of the 30 byte
    // packet.
    const Case cases[] = {
        {"a vendor text past its header", vorbisHeaders(0x7FFFFFFF, 1, 3), "vendor"},
        {"a count whose table would wrap", vorbisHeaders(3, 0x20000001, 3), "more comments"},
        {"a comment far past its header", vorbisHeaders(3, 1, 0xFEFEFF17), "comment runs past"},
        {"sound cut after the headers", vorbisHeaders(3, 1, 3), "damaged Ogg Vorbis"},
        {"a page cut short", cut(vorbisHeaders(3, 1, 3), 40), "runs past the end"},
    };
    for (const Case& c : cases) {
        try {
            decodeSound(c.bytes, "clip.ogg");
            ADD_FAILURE() << c.what << ": decoded";
        } catch (const Error& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("clip.ogg"), std::string::npos) << c.what << ": " << message;
            // The expected words tell which check refused the stream, so a case cannot pass by
            // failing for some other reason.
            EXPECT_NE(message.find(c.expect), std::string::npos) << c.what << ": " << message;
        }
    }
}

TEST(AudioDecode, Mp3DurationCountsFramesAndTrimsEncoderDelay) {
    EXPECT_NEAR(mp3DurationMs(mp3Frames(10, false), "m"), 10 * 1152 * 1000.0 / 44100, 1e-6);
    // Eleven frames are written but the first only carries the tag, so ten count, less 576 + 1000
    // samples: 9944 samples, about 225.5 ms.
    EXPECT_NEAR(mp3DurationMs(mp3Frames(11, true), "m"), (10 * 1152 - 576 - 1000) * 1000.0 / 44100, 1e-6);
    // Ten bytes of ID3 header give a size of 5, and five bytes follow. All 15 must be skipped to
    // reach the first frame.
    std::vector<uint8_t> id3 = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 5, 1, 2, 3, 4, 5};
    auto withTag = mp3Frames(3, false);
    withTag.insert(withTag.begin(), id3.begin(), id3.end());
    EXPECT_NEAR(mp3DurationMs(withTag, "m"), 3 * 1152 * 1000.0 / 44100, 1e-6);
    EXPECT_THROW(mp3DurationMs(std::vector<uint8_t>(5000, 0), "m"), Error);
}

TEST(SilentAudio, ChannelsKeepTimeAndCompleteOnTheClock) {
    double clock = 0;
    EventQueue queue;
    // The lambda reads clock by reference, so each assignment to clock below is the passing of
    // time for the device.
    SilentAudio audio([&] { return clock; }, queue, ".");
    auto clip = audio.createSound(wav(1, 1000, 16, 500), "half-second");
    EXPECT_DOUBLE_EQ(clip->lengthMs(), 500);

    // Starts 100 ms in with one repeat. The first pass has 400 ms left and the second runs its
    // full 500, so the sound ends at clock 900.
    auto channel = audio.play(clip, 100, 1, 0.5);
    ASSERT_TRUE(channel);
    int completions = 0;
    channel->onComplete([&] { ++completions; });
    clock = 300;
    EXPECT_DOUBLE_EQ(channel->position(), 400);
    // 100 + 450 is 550, and less one length of 500 that leaves 50: a repeat starts from zero, not
    // from the start offset.
    clock = 450;
    EXPECT_DOUBLE_EQ(channel->position(), 50) << "second pass of the loop";
    audio.pump();
    queue.drain();
    EXPECT_EQ(completions, 0);
    clock = 900;
    audio.pump();
    queue.drain();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel->playing());
    clock = 2000;
    audio.pump();
    queue.drain();
    EXPECT_EQ(completions, 1) << "reported once";

    auto stopped = audio.play(clip, 0, 0, 1);
    stopped->onComplete([&] { ++completions; });
    clock = 2100;
    stopped->stop();
    clock = 3000;
    audio.pump();
    queue.drain();
    EXPECT_EQ(completions, 1) << "a stopped channel does not complete";
    // Stopped 100 ms after it began, the channel keeps that position though the clock has moved on
    // to 3000.
    EXPECT_DOUBLE_EQ(stopped->position(), 100);
}

TEST(SilentAudio, RefusesChannelsBeyondTheLimit) {
    double clock = 0;
    EventQueue queue;
    SilentAudio audio([&] { return clock; }, queue, ".");
    auto clip = audio.createSound(wav(1, 1000, 16, 1000), "c");
    std::vector<std::shared_ptr<AudioChannel>> held;
    // The clock stays at 0, so no channel runs out while the places are being filled.
    for (int i = 0; i < AudioDevice::MAX_CHANNELS; ++i) {
        held.push_back(audio.play(clip, 0, 0, 1));
        ASSERT_TRUE(held.back());
    }
    EXPECT_FALSE(audio.play(clip, 0, 0, 1));
    held.front()->stop();
    EXPECT_TRUE(audio.play(clip, 0, 0, 1));
}

TEST(SilentAudio, MusicThatCannotBeReadReportsAnError) {
    double clock = 0;
    EventQueue queue;
    auto dir = folderWithASong("hix-silent-music");
    SilentAudio audio([&] { return clock; }, queue, dir);
    std::string error;
    auto missing = audio.openMusic("music/none.mp3", 1000);
    // The handler is set after openMusic has returned and still hears of the failure, because the
    // error arrives when the queue is drained.
    missing->onError([&](const std::string& e) { error = e; });
    queue.drain();
    EXPECT_NE(error.find("music/none.mp3"), std::string::npos);
    EXPECT_FALSE(missing->play(0, 1, 0));

    auto song = audio.openMusic("music/ok.mp3", 1000);
    auto channel = song->play(0, 1, 0);
    ASSERT_TRUE(channel);
    // One millisecond past the end of the five frames. The completion handler is set after this
    // and is still called, since pump has not run yet.
    clock = 5 * 1152 * 1000.0 / 44100 + 1;
    bool ended = false;
    channel->onComplete([&] { ended = true; });
    audio.pump();
    queue.drain();
    EXPECT_TRUE(ended);
    std::filesystem::remove_all(dir);
}

TEST(SilentAudio, LoopingSongsWrapTheirPositionAndCompleteAfterTheLastPass) {
    double clock = 0;
    EventQueue queue;
    auto dir = folderWithASong("hix-silent-loop");
    SilentAudio audio([&] { return clock; }, queue, dir);
    auto song = audio.openMusic("music/ok.mp3", 1000);
    const double length = 5 * 1152 * 1000.0 / 44100;
    int completions = 0;
    // Starting at 100, this song is back at 100 after each whole length, which is why the loop
    // below expects the same position on every pass.
    auto forever = song->play(100, 1, MusicStream::FOREVER);
    // One repeat means two passes, so this is the single completion counted, from pass 2 onwards.
    auto twice = song->play(0, 1, 1);
    forever->onComplete([&] { ++completions; });
    twice->onComplete([&] { ++completions; });
    for (int pass = 1; pass <= 20; ++pass) {
        clock = pass * length;
        audio.pump();
        queue.drain();
        EXPECT_NEAR(forever->position(), 100, 1e-6) << pass;
        EXPECT_EQ(completions, pass >= 2 ? 1 : 0) << pass;
    }
    EXPECT_TRUE(forever->playing());
    EXPECT_FALSE(twice->playing());
    // A finished song rests at its full length and does not wrap to 0.
    EXPECT_DOUBLE_EQ(twice->position(), length);
    std::filesystem::remove_all(dir);
}
