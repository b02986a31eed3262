#pragma once

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "framework/AppTestSupport.h"

namespace framework {
class MusicManager;
class SoundManager;
} // namespace framework

namespace hixtest {

// A mono 16-bit PCM WAV at 1000 samples a second, so that a sample lasts one millisecond.
std::vector<uint8_t> pcmWav(int ms);
// An MP3 of silent frames (MPEG-1 layer III, 128 kbit/s, 44.1 kHz), as text for TempDataDir.
std::string mp3Song(int frames);
double mp3LengthMs(int frames);
// The message of the platform::Error that f throws, or "" when it throws none.
std::string errorOf(const std::function<void()>& f);

// A started application on the virtual clock, already 1000 ms in, so that the foley repeat guard
// (armed at time 0) no longer drops anything. Random picks are seeded.
class AudioFixture : public ::testing::Test, public AppFixture {
protected:
    AudioFixture();

    framework::SoundManager& sounds();
    framework::MusicManager& music();
    void addSound(const std::string& id, int ms);
    // Frames of 10 ms: one update step each.
    void ticks(int count);
};

} // namespace hixtest
