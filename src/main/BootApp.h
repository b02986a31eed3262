#pragma once

#include <memory>

#include "framework/AppBase.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/states/IState.h"

namespace boot {

// The start-up screen shown until the game's own states exist: it proves the loop, the drawing,
// the resource package, the strings and the framework cheats (F1 overlay, F3/F4 freeze and step,
// F5/F6 speed, "`" pause) on every backend.
class BootState : public framework::IState {
public:
    explicit BootState(framework::AppBase& app) : mApp(app) {}
    void update() override;
    void onPop() override {}
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override;
    void onExit() override {}

    int ticks() const { return mTicks; }

private:
    framework::AppBase& mApp;
    int mTicks = 0;
    std::unique_ptr<framework::ImageInst> mSprout;
};

class BootApp : public framework::AppBase {
public:
    BootApp();
    ~BootApp() override;
    void start() override;

private:
    std::unique_ptr<BootState> mBootState;
};

} // namespace boot
