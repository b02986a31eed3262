/*
 * Pipes PCM through the lame program into a temporary file, reads the result back and checks its
 * encoder tag. For a loop, the input is first extended at both ends with wrapped-around audio, and
 * the tag is then raised by the same amounts so that a gapless decoder removes the extension. The
 * two steps must use the same lead and trail, or the decoded loop would have the wrong length or
 * starting point.
 */
#include "hixsynth/Mp3Encoder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

#include "hixsynth/LameTag.h"
#include "hixsynth/Process.h"

namespace hixsynth {

namespace {

// Serializes the samples low byte first, with lead frames before them and trail frames after, both
// taken from the PCM as if it repeated forever. Lead and trail count frames, not samples, and
// wrapping needs at least one whole frame.
std::vector<uint8_t> littleEndian(const std::vector<int16_t>& pcm, size_t lead, size_t trail, int channels) {
    size_t frames = pcm.size() / static_cast<size_t>(channels);
    std::vector<uint8_t> bytes;
    bytes.reserve((pcm.size() + (lead + trail) * static_cast<size_t>(channels)) * 2);
    auto put = [&](size_t frame) {
        for (int c = 0; c < channels; ++c) {
            auto v =
                static_cast<uint16_t>(pcm[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)]);
            bytes.push_back(static_cast<uint8_t>(v));
            bytes.push_back(static_cast<uint8_t>(v >> 8));
        }
    };
    for (size_t i = 0; i < lead; ++i) {
        // The last lead frame is always the PCM's last one. With 1000 frames and a lead of 2304,
        // the first index is 1000 - 304 = 696 and the last is (696 + 2303) % 1000 = 999. Reducing
        // lead first keeps the unsigned subtraction from going below zero.
        put((frames - lead % frames + i) % frames);
    }
    for (size_t i = 0; i < frames; ++i) {
        put(i);
    }
    for (size_t i = 0; i < trail; ++i) {
        put(i % frames);
    }
    return bytes;
}

// Owns a uniquely named file on disk and deletes it when it goes out of scope. Copying is disabled
// because two owners would both remove the same path.
class TempFile {
public:
    TempFile() {
        const char* dir = std::getenv("TMPDIR");
        std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/hixsynth-XXXXXX.mp3";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // mkstemps fills in the X's in place, hence the writable, null-terminated buffer; 4 is the
        // length of the ".mp3" suffix it must leave alone.
        int fd = ::mkstemps(name.data(), 4);
        if (fd < 0) {
            throw std::runtime_error(std::string("cannot make a temporary file: ") + std::strerror(errno));
        }
        ::close(fd);
        mPath = name.data();
    }
    ~TempFile() { std::remove(mPath.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

} // namespace

std::string Mp3Encoder::findLame() {
    return findProgram("lame");
}

std::vector<uint8_t> Mp3Encoder::encode(const std::vector<int16_t>& pcm, int channels, bool loop,
                                        int bitrateKbps) {
    std::string lame = findLame();
    if (lame.empty()) {
        throw std::runtime_error("lame is not installed (Debian package lame)");
    }
    if (pcm.empty()) {
        throw std::runtime_error("nothing to encode");
    }
    size_t lead = loop ? kLoopLead : 0;
    size_t trail = loop ? kLoopTrail : 0;
    std::vector<uint8_t> input = littleEndian(pcm, lead, trail, channels);
    TempFile out;
    // Kept at 44.1 kHz at every rate: lame would resample the lower ones, and the decoded song would
    // not be the rendered length. Its most careful noise shaping (-q 0) keeps a loop's join as smooth
    // as the music around it even at the low rate the songs are packed at.
    std::vector<std::string> args = {"--quiet",    "-r",
                                     "-s",         "44.1",
                                     "--bitwidth", "16",
                                     "--signed",   "--little-endian",
                                     "-m",         channels == 1 ? "m" : "j",
                                     "-b",         std::to_string(bitrateKbps),
                                     "--resample", "44.1",
                                     "--cbr",      "-q",
                                     "0",          "--noreplaygain",
                                     "-",          out.path()};
    // The input goes to lame's standard input, the "-" argument. It is raw PCM without a header,
    // so the format options above must describe exactly what littleEndian wrote.
    ProcessResult result = runProcess(lame, args, input);
    if (result.exitCode != 0) {
        throw std::runtime_error("lame failed: " + result.errorOutput);
    }
    std::ifstream in(out.path(), std::ios::binary);
    std::vector<uint8_t> mp3((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Built for non-loops too: its constructor throws if lame's output lacks a valid tag.
    LameTag tag(mp3);
    if (loop) {
        // An encoder delay of 576 becomes 576 + 2304 = 2880. Each sum must stay within 4095, or
        // setGapless throws; that leaves room for a delay of up to 1791 and a padding of up to
        // 2943. The edit lands directly in mp3.
        tag.setGapless(tag.delay() + static_cast<int>(lead), tag.padding() + static_cast<int>(trail));
    }
    return mp3;
}

} // namespace hixsynth
