#pragma once

#include <memory>

#include "framework/AppBase.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/music/MusicId.h"
#include "framework/states/IState.h"
#include "framework/widgets/ui/CButtonWidget.h"
#include "framework/widgets/ui/CheckboxWidget.h"
#include "framework/widgets/ui/IButtonListener.h"
#include "framework/widgets/ui/ICheckboxListener.h"

namespace framework {
class FontInst;
}

namespace boot {

// The start-up screen shown until the game's own states exist: it proves the loop, the drawing,
// the resource package, fonts, widgets, sound, music, the strings and the framework cheats (F1
// overlay, F3/F4 freeze and step, F5/F6 speed, "`" pause) on every backend.
class BootState : public framework::IState,
                  public framework::IButtonListener,
                  public framework::ICheckboxListener {
public:
    static constexpr double SOUND_BUTTON = 1;
    static constexpr double MUSIC_CHECKBOX = 2;

    explicit BootState(framework::AppBase& app);
    ~BootState() override;
    void update() override;
    void onPop() override {}
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override;
    void onExit() override {}

    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}
    void buttonRelease(double id) override;
    void checkboxChecked(double id, bool checked) override;

private:
    // Builds the widgets once the package with their pictures and font has loaded.
    void createScreen();

    framework::AppBase& mApp;
    int mTicks = 0;
    std::unique_ptr<framework::ImageInst> mSprout;
    std::shared_ptr<framework::FontInst> mFont;
    std::unique_ptr<framework::CButtonWidget> mSoundButton;
    std::unique_ptr<framework::CheckboxWidget> mMusicBox;
    framework::MusicId mSong{"BOOT_SONG"};
};

class BootApp : public framework::AppBase {
public:
    BootApp();
    ~BootApp() override;
    // Sizes the application to the runtime's display area, the screen to 540 x 405, and starts it.
    void launch();
    void start() override;

private:
    std::unique_ptr<BootState> mBootState;
};

} // namespace boot
