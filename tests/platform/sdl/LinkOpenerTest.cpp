/*
 * Checks that LinkOpener hands a web link to a helper program and refuses other links. A small
 * script plays the browser and writes its argument to a file beside itself, which the test reads
 * back.
 */
#include "platform/sdl/LinkOpener.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"

using namespace platform;

namespace {

struct Links : ::testing::Test {
    // The process id keeps test runs going on at the same time out of each other's directory.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hix-links-" + std::to_string(getpid()));
    std::filesystem::path helper = dir / "browser";

    void SetUp() override {
        std::filesystem::create_directories(dir);
        // Records the argument it was given, as a browser would receive it.
        std::ofstream(helper) << "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.got\"\n";
        std::filesystem::permissions(helper, std::filesystem::perms::owner_all);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

} // namespace

TEST_F(Links, PassTheLinkAsOneArgumentWithoutAShell) {
    LinkOpener opener(helper.string());
    // A shell would split this at `;`, `&` and `|` and run the `$(...)` part, leaving a file named
    // `pwned`.
    const std::string url = "https://example.test/a;b$(touch${IFS}pwned)&c='1'|d";
    pid_t pid = opener.open(url);
    ASSERT_GT(pid, 0);
    int status = 0;
    // The helper must have ended before its file is read. This also collects the child, so
    // `reap()` below has to cope with finding it gone.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::stringstream got;
    got << std::ifstream(helper.string() + ".got").rdbuf();
    EXPECT_EQ(got.str(), url);
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    opener.reap();
}

TEST_F(Links, RefuseWhatIsNotAWebLinkAndReportAMissingHelper) {
    log::Capture capture;
    LinkOpener opener(helper.string());
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "https:///nohost", "http://a b", "-n"}) {
        EXPECT_EQ(opener.open(url), -1) << url;
    }
    EXPECT_EQ(capture.lines().size(), 5u);
    EXPECT_TRUE(capture.contains("[ERROR]: Refused to open link 'file:///etc/passwd'"));
    EXPECT_FALSE(std::filesystem::exists(helper.string() + ".got"));

    // The link is fine here and only the program is missing; `open` has to notice that itself and
    // return -1 rather than the id of a child that fails later.
    LinkOpener missing((dir / "no-such-browser").string());
    EXPECT_EQ(missing.open("https://example.test/"), -1);
    EXPECT_TRUE(capture.contains("Could not open link 'https://example.test/': cannot run"));
}
