#pragma once

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "hixsynth/AudioBuffer.h"
#include "hixsynth/SongRenderer.h"
#include "hixsynth/SoundRenderer.h"
#include "hixsynth/SourceText.h"

namespace hixsynth::test {

inline AudioBuffer renderSound(const std::string& text) {
    RenderReport report;
    return SoundRenderer::render(SoundRecipe::parse(SourceText::fromString("test.txt", text)), report);
}

inline AudioBuffer renderSong(const std::string& text) {
    RenderReport report;
    return SongRenderer::render(Song::parse(SourceText::fromString("test.txt", text)), report);
}

// A fresh folder per test, so tests can run side by side.
inline std::filesystem::path testDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    auto dir = std::filesystem::temp_directory_path() / "hixsynth-tests" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Largest |second difference| of one channel over [from, to), indices taken around the loop: a seam shows
// as a spike far above what the signal does elsewhere.
template <typename Sample>
double maxCurvature(const std::vector<Sample>& x, size_t channels, size_t channel, long from, long to) {
    long n = static_cast<long>(x.size() / channels);
    auto at = [&](long i) {
        return static_cast<double>(x[static_cast<size_t>((i % n + n) % n) * channels + channel]);
    };
    double worst = 0;
    for (long i = from; i < to; ++i) {
        worst = std::max(worst, std::abs(at(i + 1) - 2 * at(i) + at(i - 1)));
    }
    return worst;
}

// Index of the first sample at or after `from` whose magnitude passes `threshold`, or -1.
inline long onsetAfter(const std::vector<float>& x, long from, double threshold) {
    for (long i = from; i < static_cast<long>(x.size()); ++i) {
        if (std::abs(x[static_cast<size_t>(i)]) > threshold) {
            return i;
        }
    }
    return -1;
}

} // namespace hixsynth::test
