#pragma once

#include <memory>
#include <string>

#include "framework/resources/images/ImageInst.h"
#include "framework/widgets/CWidget.h"
#include "framework/widgets/ui/CButtonWidget.h"
#include "framework/widgets/ui/IButtonListener.h"

namespace hix {

class HixApp;

// The full-screen advert for the full edition, with a buy button and a return button.
class UpsellScreen : public framework::CWidget, public framework::IButtonListener {
public:
    static constexpr int ADVENTURE = 0;
    static constexpr int PUZZLE = 1;
    static constexpr int SURVIVAL = 2;

    static constexpr int UpsellLink = 100;
    static constexpr int BackToGame = 101;

    static constexpr const char* CUSTOM_EVENT_DATA = "<data>ZambelDownload</data>";

    UpsellScreen(HixApp& app, int theType);
    ~UpsellScreen() override;

    void Adventure();
    void Puzzle();
    void Survival();
    // The buy request's continuation: back to the main menu.
    void CloseUpsell();
    // The screen is being left: an answer to its buy request that comes later does nothing.
    void ForgetPendingAnswer() { mAlive.reset(); }

    void draw(framework::Graphics2D& g) override;
    void update() override {}
    void buttonRelease(double id) override;
    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}

    HixApp& app;
    int mType;
    std::unique_ptr<framework::ImageInst> mBackgroundImage;
    std::unique_ptr<framework::CButtonWidget> mUpsellButton;
    std::unique_ptr<framework::CButtonWidget> mBackToGameButton;
    std::string mUpsellLink;

private:
    // A labelled button; `part` names it in the warning when its label's font fails.
    std::unique_ptr<framework::CButtonWidget>
    MakeButton(int id, const char* labelKey, const std::string& part, double x, double y, double w, double h);

    // Held while the screen is shown: the buy request's continuation holds it weakly, so an answer
    // from the page after the screen was left does nothing.
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

} // namespace hix
