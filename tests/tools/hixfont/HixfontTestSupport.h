/*
 * Runs the font tool's command line inside the test process and gives a test a folder of its own
 * for the files it writes. A test passes arguments to run, checks the exit code and the two
 * captured streams, then reads the results from the folder before TestDir removes it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileIo.h"

#include "hixfont/Cli.h"

namespace hixfont::test {

// The face the tests rasterise, from Debian's fonts-dejavu-core.
inline const char* const kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// GTEST_SKIP returns from the enclosing function, so this has to stand in the test body itself;
// inside a helper it would leave only the helper.
#define HIXFONT_NEEDS_FACE()                                                                                 \
    if (!std::filesystem::exists(::hixfont::test::kFace)) {                                                  \
        GTEST_SKIP() << ::hixfont::test::kFace                                                               \
                     << " is missing: install the Debian package fonts-dejavu-core";                         \
    }

struct CliRun {
    int code;
    std::string out, err;
};

inline CliRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int code = runCli(args, out, err);
    return {code, out.str(), err.str()};
}

// A fresh folder under the temporary directory, named after the running test, removed afterwards.
class TestDir {
public:
    TestDir() {
        // There is a current test only while one runs, its fixture's constructor included, so a
        // TestDir cannot be a global.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("hixfont-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TestDir() {
        // The error_code overload reports a failed removal instead of throwing, which would end
        // the process from a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would remove the folder while the first object still uses it.
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    std::filesystem::path path;
};

inline std::vector<uint8_t> readBytes(const std::filesystem::path& path) {
    return platform::readFileBytes(path);
}

inline std::string readText(const std::filesystem::path& path) {
    std::vector<uint8_t> bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace hixfont::test
