/*
 * Bakes rig text in memory and turns baked frames back into matrices, so tests can check where
 * points land instead of comparing raw fields. Also gives a test an empty folder of its own.
 */
#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "framework/resources/reanimator/ReanimTransform.h"
#include "framework/resources/reanimator/XMLReanimDescriptor.h"

#include "hixanim/BakedAnimation.h"
#include "hixanim/Baker.h"
#include "hixanim/RigParser.h"

namespace hixanim::test {

inline BakedAnimation bakeText(const std::string& text) {
    return bake(RigParser::parse("t.rig", text));
}

inline const BakedTrack& trackNamed(const BakedAnimation& animation, const std::string& name) {
    for (const BakedTrack& t : animation.tracks) {
        if (t.name == name) {
            return t;
        }
    }
    // Records the failure but still has to return a reference, so the first track stands in; the
    // animation needs at least one track.
    ADD_FAILURE() << "no track " << name;
    return animation.tracks.front();
}

// The placement the game computes from a baked frame.
inline platform::Matrix matrixOf(const BakedFrame& f) {
    framework::ReanimTransform t;
    t.tX = f.x;
    t.tY = f.y;
    // Baked angles are in degrees and pass through the descriptor's own conversion before
    // calcMatrix reads them.
    t.kX = framework::XMLReanimDescriptor::storedAngle(f.kx);
    t.kY = framework::XMLReanimDescriptor::storedAngle(f.ky);
    t.sX = f.sx;
    t.sY = f.sy;
    t.calcMatrix();
    return t.matrix;
}

// A fresh folder per test, so tests can run side by side.
inline std::filesystem::path testDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() / "hixanim-tests" /
               (std::string(info->test_suite_name()) + "_" + info->name());
    // Clears files of an earlier run, which could otherwise satisfy or break an existence check.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace hixanim::test
