/*
 * Builds the environment in which the application tests run: a temporary data folder, a headless
 * runtime reading it and an application of 540 by 405. The fixture's constructor writes the files
 * first, then creates the runtime and after it the application. startUp initialises the
 * application, delivers frames until it has started and enters the recording state, whose draw,
 * enter, exit, push and pop calls add entries to the shared journal.
 */
#include "framework/AppTestSupport.h"

#include <gtest/gtest.h>

namespace hixtest {

namespace fs = std::filesystem;

TempDataDir::TempDataDir() {
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id separates test programs running at once, and the counter separates several
    // folders made within one test.
    mPath = fs::temp_directory_path() / ("hix-test-" + std::to_string(::getpid()) + "-" +
                                         (info ? info->name() : "x") + "-" + std::to_string(counter++));
    fs::remove_all(mPath);
    fs::create_directories(mPath);
}

TempDataDir::~TempDataDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    fs::remove_all(mPath, ec);
}

void TempDataDir::write(const std::string& relative, const std::string& text) const {
    fs::path file = mPath / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string shippedDataXml(bool cheatsEnabled) {
    std::ifstream in(std::string(HIX_SOURCE_DIR) + "/assets/data.xml", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    if (cheatsEnabled) {
        // The text is 24 characters long (9 + 5 + 10). Only its first occurrence changes; if there
        // is none, replace throws std::out_of_range.
        auto at = text.find("<enabled>false</enabled>");
        text.replace(at, 24, "<enabled>true</enabled>");
    }
    return text;
}

void RecordingState::note(const char* what) {
    if (mJournal) {
        mJournal->push_back(mName + "." + what);
    }
}

void RecordingState::update() {
    ++updates;
    if (onUpdateDo) {
        onUpdateDo();
    }
}

void RecordingState::draw(framework::Graphics2D&) {
    ++draws;
    note("draw");
}

void RecordingState::onEnter() {
    note("onEnter");
    if (onEnterDo) {
        onEnterDo();
    }
}

AppFixture::AppFixture(bool cheatsEnabled, bool writeData) {
    platform::log::setStderr(false);
    dir.write("properties/externalStrings.txt", "[HELLO]\nHello there\n");
    if (writeData) {
        dir.write("data.xml", shippedDataXml(cheatsEnabled));
    }
    platform::HeadlessOptions options;
    options.dataDir = dir.path();
    runtime = std::make_unique<platform::HeadlessRuntime>(options);
    app = std::make_unique<TestApp>();
    app->setAppWidth(540);
    app->setAppHeight(405);
    app->setScreenWidth(540);
    app->setScreenHeight(405);
}

void AppFixture::startUp(double ms) {
    app->init();
    app->stateManager().bindState("S", &state);
    for (int i = 0; i < 5 && !app->started; ++i) {
        runtime->frame(ms);
    }
    ASSERT_TRUE(app->started);
    app->stateManager().changeState("S");
    // Drops what entering the state recorded, so a test sees only later calls.
    journal.clear();
}

} // namespace hixtest
