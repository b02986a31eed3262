/*
 * Opens an MP3 through libmpg123 and collects its whole decoded output in memory as 16-bit
 * samples. The output format is restricted before the file is opened, and rate and channel count
 * are read once, ahead of the decoding loop.
 */
#include "hixsynth/Mp3Decoder.h"

#include <memory>
#include <mpg123.h>
#include <stdexcept>

namespace hixsynth {

namespace {

// Lets the unique_ptr release the handle on every exit, including the throws below.
struct HandleDeleter {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

} // namespace

DecodedAudio decodeMp3(const std::string& path) {
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &error));
    if (!handle) {
        throw std::runtime_error(std::string("libmpg123: ") + mpg123_plain_strerror(error));
    }
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    // Clears the accepted formats so that the next call leaves 44100 Hz, 16-bit as the only
    // choice; the cast to int16_t in the loop depends on it.
    mpg123_format_none(handle.get());
    mpg123_format(handle.get(), 44100, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK) {
        throw std::runtime_error("cannot open " + path + ": " + mpg123_strerror(handle.get()));
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK) {
        throw std::runtime_error("cannot decode " + path + ": " + mpg123_strerror(handle.get()));
    }
    DecodedAudio audio;
    audio.rate = rate;
    audio.channels = channels;
    std::vector<unsigned char> buffer(65536);
    for (;;) {
        size_t done = 0;
        int rc = mpg123_read(handle.get(), buffer.data(), buffer.size(), &done);
        const auto* samples = reinterpret_cast<const int16_t*>(buffer.data());
        // Appended before the status is examined, so samples arriving with the final status are
        // kept. The count is in bytes: a full buffer of 65536 holds 32768 samples.
        audio.samples.insert(audio.samples.end(), samples, samples + done / 2);
        if (rc == MPG123_DONE) {
            break;
        }
        if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT) {
            throw std::runtime_error("cannot decode " + path + ": " + mpg123_strerror(handle.get()));
        }
    }
    return audio;
}

} // namespace hixsynth
