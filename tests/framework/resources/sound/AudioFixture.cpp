/*
 * Builds small WAV and MP3 data in memory and drives a started application by hand, so that audio
 * tests have sounds of exact length and a clock they control. Sounds are registered as undecoded
 * descriptors, and time passes only when a test runs frames.
 */
#include "framework/resources/sound/AudioFixture.h"

#include <string_view>

#include "platform/Error.h"
#include "platform/Random.h"

#include "framework/resources/ResourceManager.h"
#include "framework/resources/sound/SoundDescriptor.h"
#include "framework/resources/sound/SoundManager.h"

namespace hixtest {

namespace {

// Lowest byte first: 1000 is 0x3E8 and goes out as E8 03 00 00 in 4 bytes.
void putLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

} // namespace

std::vector<uint8_t> pcmWav(int ms) {
    const uint32_t rate = 1000;
    const auto dataBytes = static_cast<uint32_t>(ms) * 2;
    std::vector<uint8_t> out;
    auto text = [&](std::string_view chunk) {
        for (char c : chunk) {
            out.push_back(static_cast<uint8_t>(c));
        }
    };
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. For 100 ms there are 200 data bytes, so the field says 236 and
    // the whole file has 244.
    putLittleEndian(out, 36 + dataBytes, 4);
    text("WAVEfmt ");
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2);        // PCM
    putLittleEndian(out, 1, 2);        // mono
    putLittleEndian(out, rate, 4);     // samples a second
    putLittleEndian(out, rate * 2, 4); // bytes a second
    putLittleEndian(out, 2, 2);        // bytes a sample
    putLittleEndian(out, 16, 2);       // bits a sample
    text("data");
    putLittleEndian(out, dataBytes, 4);
    out.resize(out.size() + dataBytes, 0);
    return out;
}

std::string mp3Song(int frames) {
    // 144 * 128000 / 44100 rounded down, the length of a frame without padding. Each header must
    // start exactly one such length after the last, or a decoder loses the frames.
    const size_t frameBytes = 417;
    std::string out(frameBytes * static_cast<size_t>(frames), '\0');
    for (size_t at = 0; at < out.size(); at += frameBytes) {
        out[at] = '\xFF';
        out[at + 1] = '\xFB';
        out[at + 2] = '\x90';
    }
    return out;
}

double mp3LengthMs(int frames) {
    // A frame holds 1152 samples, so 100 frames last about 2612.24 ms.
    return frames * 1152 * 1000.0 / 44100;
}

// Exceptions of other types pass through and fail the calling test.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const platform::Error& e) {
        return e.what();
    }
    return "";
}

AudioFixture::AudioFixture() {
    // Seeding comes before the start, so that random picks made during it are repeatable too.
    platform::seedRandom(7);
    startUp();
    runtime->frame(1000);
}

framework::SoundManager& AudioFixture::sounds() {
    return app->soundManager();
}

framework::MusicManager& AudioFixture::music() {
    return app->musicManager();
}

void AudioFixture::addSound(const std::string& id, int ms) {
    app->resourceManager().setResource(id, std::make_shared<framework::SoundDescriptor>(pcmWav(ms)));
}

void AudioFixture::ticks(int count) {
    for (int i = 0; i < count; ++i) {
        runtime->frame(framework::AppBase::UPDATE_STEP_TIME);
    }
}

} // namespace hixtest
