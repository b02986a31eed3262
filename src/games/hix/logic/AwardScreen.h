#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/render/RenderManager.h"
#include "framework/widgets/CWidget.h"
#include "framework/widgets/ui/IButtonListener.h"

namespace framework {
class FontInst;
class Graphics2D;
class ImageButtonWidget;
class ImageInst;
class StringRenderable;
} // namespace framework

namespace hix {

class HixApp;

// The screen between two adventure levels: fades in from white (from black for the note), shows
// what the finished level awarded (a seed packet with its name, cost and description, the shovel
// or the note) and offers the next-level button, which waits for the page's advert break, then
// advances and saves the level and starts the next level's intro. Everything follows the
// application's level, which still holds the finished level.
//
// The button is a separate widget that the award state adds once the screen has faded in.
class AwardScreen : public framework::CWidget, public framework::IButtonListener {
public:
    static constexpr int32_t SEED_NONE = -1;
    static constexpr int32_t SEED_PEASHOOTER = 0;
    static constexpr int32_t SEED_SUNFLOWER = 1;
    static constexpr int32_t SEED_CHERRYBOMB = 2;
    static constexpr int32_t SEED_WALLNUT = 3;
    static constexpr int32_t SEED_SQUASH = 4;
    static constexpr int32_t SEED_SNOWPEA = 5;
    static constexpr int32_t SEED_CHOMPER = 6;
    static constexpr int32_t SEED_REPEATER = 7;
    static constexpr int32_t SEED_PUFFSHROOM = 8;
    static constexpr int32_t SEED_SUNSHROOM = 9;
    static constexpr int32_t SEED_FUMESHROOM = 10;
    static constexpr int32_t SEED_GRAVEBUSTER = 11;

    static constexpr int32_t FADE_IN_TIME = 180;
    static constexpr int StartButton = 0;

    explicit AwardScreen(HixApp& app);
    ~AwardScreen() override;

    void update() override;
    void draw(framework::Graphics2D& g) override;

    void buttonPress(double) override {}
    void buttonMouseMove(double, double, double) override {}
    void buttonMouseEnter(double) override {}
    void buttonDownTick(double) override {}
    void buttonMouseLeave(double) override {}
    // Disables the button and asks for the break; the continuation may drop this screen before
    // the call returns.
    void buttonRelease(double id) override;

    // The break's continuation. Static: it acts on the application only, since the screen is
    // dropped by the state change it makes.
    static void GameContinue(HixApp& app);

    bool IsPaperNote() const;
    static int32_t GetAwardSeedForLevel(int32_t aLevel);
    static std::string GetSeedName(int32_t theType);
    static std::string GetSeedToolTip(int32_t theType);
    static int32_t GetCurrentPlantCost(int32_t theType);
    // The fade's alpha, 255 at the start to 0 when faded in.
    int32_t FadeAlpha() const;

    HixApp& app;
    std::unique_ptr<framework::ImageButtonWidget> mStartButton;
    int32_t mFadeInCounter = FADE_IN_TIME;
    bool mFadedIn = false;
    std::unique_ptr<framework::ImageInst> mBackground;
    std::unique_ptr<framework::ImageInst> mZombieNote;
    std::unique_ptr<framework::ImageInst> mShovelImage;
    std::unique_ptr<framework::ImageInst> mBufferedImage;
    std::shared_ptr<framework::StringRenderable> mTitleTextRenderable;
    std::shared_ptr<framework::StringRenderable> mNameTextRenderable;
    std::shared_ptr<framework::StringRenderable> mDescriptionTextRenderable;
    framework::RenderManager mRenderManager;

private:
    std::unique_ptr<framework::ImageInst> MakeButton(const framework::ImageInst& theImage,
                                                     const std::shared_ptr<framework::FontInst>& theFont,
                                                     const std::string& theText);
    std::unique_ptr<framework::ImageInst> MakeGlowButton(const framework::ImageInst& theImage,
                                                         const framework::ImageInst& theGlowImage,
                                                         const std::shared_ptr<framework::FontInst>& theFont,
                                                         const std::string& theText);
    void DrawSeedPacket(framework::Graphics2D& g, int32_t theType);
};

} // namespace hix
