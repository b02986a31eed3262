/*
 * Turns an MP3 file into interleaved 16-bit stereo through libmpg123. The constructor opens the
 * file, fixes the output format and scans the stream, so its length is known before anything
 * seeks. After that seekMs() and read() share the one position kept inside the mpg123 handle, so a
 * seek decides where the next read begins.
 */
#include "platform/sdl/Mp3Decoder.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <mpg123.h>
#include <mutex>
#include <unistd.h>

#include "platform/Error.h"

namespace platform {

Mp3Decoder::Mp3Decoder(const std::filesystem::path& file, const std::string& label, int sampleRate)
    : mLabel(label), mRate(sampleRate) {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    mFd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (mFd < 0) {
        throw Error("Music " + label + ": cannot open (" + std::strerror(errno) + ")");
    }
    int err = MPG123_OK;
    mHandle = mpg123_new(nullptr, &err);
    if (!mHandle) {
        ::close(mFd);
        // The destructor does not run when a constructor throws, so each failing step releases by
        // hand what was taken before it.
        throw Error("Music " + label + ": no decoder (" + mpg123_plain_strerror(err) + ")");
    }
    mpg123_param(mHandle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Clearing the format table first leaves one permitted output, which lets read() count on 4
    // bytes per frame.
    mpg123_format_none(mHandle);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    bool ok = mpg123_format(mHandle, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK &&
              mpg123_open_fd(mHandle, mFd) == MPG123_OK && mpg123_scan(mHandle) == MPG123_OK &&
              mpg123_getformat(mHandle, &rate, &channels, &encoding) == MPG123_OK;
    off_t length = ok ? mpg123_length(mHandle) : -1;
    if (!ok || length < 0) {
        // The message is built before the handle goes, since mpg123_strerror() reads the error
        // from it.
        std::string why = describe("not a readable MP3 stream");
        mpg123_delete(mHandle);
        ::close(mFd);
        throw Error(why);
    }
    mFrames = length;
}

Mp3Decoder::~Mp3Decoder() {
    mpg123_delete(mHandle);
    ::close(mFd);
}

std::string Mp3Decoder::describe(const std::string& what) const {
    return "Music " + mLabel + ": " + what + " (" + mpg123_strerror(mHandle) + ")";
}

double Mp3Decoder::seekMs(double ms) {
    // NaN goes to the start because llround() has no defined result for it. At 44100 Hz, 1500 ms
    // becomes frame 66150.
    int64_t target = std::isnan(ms) ? 0 : std::clamp<int64_t>(std::llround(ms * mRate / 1000.0), 0, mFrames);
    off_t at = mpg123_seek(mHandle, static_cast<off_t>(target), SEEK_SET);
    if (at < 0) {
        throw Error(describe("cannot seek"));
    }
    return 1000.0 * static_cast<double>(at) / mRate;
}

size_t Mp3Decoder::read(int16_t* out, size_t frames) {
    constexpr size_t kFrameBytes = 2 * sizeof(int16_t);
    size_t got = 0;
    // The decoder may hand out nothing for a while on damaged data; give up on it eventually.
    int idle = 0;
    while (got < frames && idle < 64) {
        size_t bytes = 0;
        int r = mpg123_read(mHandle, reinterpret_cast<unsigned char*>(out + 2 * got),
                            (frames - got) * kFrameBytes, &bytes);
        // Bytes are counted before the result is checked, as the call that reports the end may
        // still carry samples.
        got += bytes / kFrameBytes;
        if (r == MPG123_DONE) {
            break;
        }
        if (r != MPG123_OK && r != MPG123_NEW_FORMAT) {
            throw Error(describe("cannot decode"));
        }
        idle = bytes == 0 ? idle + 1 : 0;
    }
    return got;
}

} // namespace platform
