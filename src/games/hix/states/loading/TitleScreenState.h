#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

#include "framework/resources/images/ImageInst.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/states/IState.h"
#include "framework/widgets/ui/CButtonWidget.h"
#include "framework/widgets/ui/IButtonListener.h"

namespace hix {

class HixApp;

// The title screen: it registers its own assets, loads the resource library behind a loading bar
// that grows no faster than MINIMUM_LOAD_TIME ticks allow, sprouts an animation at each trigger
// point, and once everything has loaded waits for the player's click and the host page's session
// start before the main menu. A library that fails to load is logged and named on the screen; so
// are the screen's own assets that fail, and the rest still shows.
class TitleScreenState : public framework::IState, public framework::IButtonListener {
public:
    static constexpr double MINIMUM_LOAD_TIME = 300;
    static constexpr const char* RESOURCE_LIBRARY = "resources.pak";

    explicit TitleScreenState(HixApp& app);
    ~TitleScreenState() override;

    void update() override;
    void onPop() override {}
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override;
    void onExit() override;

    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}
    void buttonRelease(double id) override;

    // The continuation of the session request: on to the main menu, unless the title screen was
    // left meanwhile.
    void StartSession();

    framework::CButtonWidget startButton;
    double progressCapCounter = 0;
    double progressCap = 0;
    double progress = 0;
    bool loadingComplete = false;
    // The library failed: the bar stops and the button names the failure.
    bool loadingFailed = false;
    double totalBarWidth = 0;
    double currentBarWidth = 0;
    std::vector<double> triggerPoints{0.11, 0.32, 0.54, 0.72, 0.906};
    double triggerId = 0;
    std::vector<std::unique_ptr<framework::Reanimation>> reanims;
    std::vector<platform::Matrix> sproutTransforms;

private:
    void registerAssets();
    void addBarAnimation(double point, bool last);
    void failLoading();

    HixApp& mApp;
    bool mEntered = false;
    // Ids of the screen's own assets that could not be loaded, named on the screen.
    std::vector<std::string> mMissingAssets;
    std::unique_ptr<framework::ImageInst> titleImg;
    std::unique_ptr<framework::ImageInst> hixLogoImg;
    std::unique_ptr<framework::ImageInst> loaderDirt;
    std::unique_ptr<framework::ImageInst> loadbarGrass;
    std::unique_ptr<framework::ImageInst> imgSodrollcap;
};

} // namespace hix
