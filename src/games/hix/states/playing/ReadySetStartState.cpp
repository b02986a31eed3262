/*
 * Shows three captions one after another, centred over the scene, timed by a count of updates
 * instead of the cut-scene clock. The images are made once and kept for later entries, while each
 * entry restarts the count. Step picks the caption and its scale, and draw paints that choice over
 * the widgets. mCurrentText only points at one of the three owned images.
 */
#include "games/hix/states/playing/ReadySetStartState.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"
#include "framework/utils/Utils.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/resources/HixFonts.h"

namespace hix {

// The constructor and destructor are defined here because the header only forward-declares
// ImageInst, and unique_ptr needs the full type to destroy one.
ReadySetStartState::ReadySetStartState(HixApp& theApp) : LeadInState(theApp) {}

ReadySetStartState::~ReadySetStartState() = default;

void ReadySetStartState::init() {
    if (mInited) {
        return;
    }
    mFont = app.fontManager().getFontInst(HixFonts::RAVI_REDOVAZOZIDUZ28);
    const framework::StringManager& strings = app.stringManager();
    auto caption = [&](const char* key) {
        std::unique_ptr<framework::ImageInst> image = framework::Utils::createStringImage(
            strings.translateString(key), mFont, mScreenBounds, framework::Utils::JUSTIFY_CENTER);
        // A caption that could not be made stays null, and draw then shows only the widgets.
        if (image != nullptr) {
            // The red is 246 of 250 as the captions were always tinted, not of 255.
            image->setColor(1, 246.0 / 250, 9.0 / 250, 9.0 / 250);
            image->useColor = true;
        }
        return image;
    };
    mReadyText = caption("[LEVEL_INTRO_READY]");
    mSetText = caption("[LEVEL_INTRO_SET]");
    mPlantText = caption("[LEVEL_INTRO_PLANT]");
    mInited = true;
}

void ReadySetStartState::onEnter() {
    init();
    mTextScale = 1;
    mCurrentText = mReadyText.get();
    mTimer = 0;
    app.foleyManager().playFoley(HixFoleyType::READYSETPLANT);
}

void ReadySetStartState::Step() {
    AdvanceClock();
    mTimer += 1;
    // The latest phase is tested first. With 120 + 80 = 200, the change of state comes on the
    // 201st step, so the last caption is held through step 200 at a fixed scale of 1.3.
    if (mTimer > PLANT_START + PLANT_DURATION) {
        app.stateManager().changeState(HixApp::STATE_START_LEVEL);
    } else if (mTimer >= PLANT_START) {
        mCurrentText = mPlantText.get();
        mTextScale = 1 + PLANT_SCALE;
    } else if (mTimer >= SET_START) {
        mCurrentText = mSetText.get();
        // Growth starts again from 1 with each of the first two captions: at step 90 this gives 1
        // + 0.1 * 30 / 60 = 1.05. The constants are doubles, so the division keeps its fraction.
        mTextScale = 1 + SET_SCALE * (mTimer - SET_START) / SET_DURATION;
    } else {
        mCurrentText = mReadyText.get();
        mTextScale = 1 + READY_SCALE * mTimer / READY_DURATION;
    }
}

void ReadySetStartState::draw(framework::Graphics2D& g) {
    app.widgetManager().drawScreen(g);
    if (mCurrentText == nullptr) {
        return;
    }
    // The bounds take the scaled size so that the enlarged caption is centred: an image 100 wide
    // at scale 1.3 counts as 130 and lands at x (540 - 130) / 2 = 205.
    mTextBounds = {0, 0, mCurrentText->width() * mTextScale, mCurrentText->height() * mTextScale};
    framework::Utils::align(mTextBounds, mScreenBounds, framework::Utils::ALIGN_CENTER,
                            framework::Utils::ALIGN_CENTER);
    // The drawing position is added after the scale: the corner lands at the aligned place.
    g.pushState();
    g.scale(mTextScale, mTextScale);
    g.drawImage(*mCurrentText, mTextBounds.x, mTextBounds.y);
    // Drops the scale again so that it does not reach later drawing.
    g.popState();
}

} // namespace hix
