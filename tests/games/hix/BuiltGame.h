#pragma once

#include <filesystem>
#include <memory>

#include "platform/headless/HeadlessRuntime.h"

#include "framework/AppBase.h"

namespace hix::test {

// The data folder the build lays out, and the assets folder it is made from.
std::filesystem::path gameDir();
std::filesystem::path assetsDir();

// An application started on the headless runtime over the built data folder: its strings file
// and configuration are the shipped ones. One for the whole test program, made on first use.
class BuiltGame {
public:
    static BuiltGame& get();

    platform::HeadlessRuntime& runtime() { return *mRuntime; }
    framework::AppBase& app() { return *mApp; }

private:
    BuiltGame();

    std::unique_ptr<platform::HeadlessRuntime> mRuntime;
    std::unique_ptr<framework::AppBase> mApp;
};

} // namespace hix::test
