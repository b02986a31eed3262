/*
 * Plays the losing sequence as a timeline on the application's mCutsceneTime. Entry sets the
 * clock, each update adds 10 and works out the board position, sounds, scale and shake for that
 * moment, and draw paints the picture from those stored values over the widgets. Several cues
 * compare the clock with ==, so its start value and the cue times must stay multiples of 10, or a
 * cue, even the final state change, would be skipped.
 */
#include "games/hix/states/playing/ZombiesWonState.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/states/IStateManager.h"
#include "framework/utils/Utils.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/HixMusic.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/resources/HixImages.h"

namespace hix {

ZombiesWonState::ZombiesWonState(HixApp& app) : app(app) {}

// Defined here, where ImageInst is a complete type; the header only declares it, and the
// unique_ptr must be able to delete it.
ZombiesWonState::~ZombiesWonState() = default;

void ZombiesWonState::onEnter() {
    if (!mZombiesWon) {
        mZombiesWon = app.imageManager().getImageInst(HixImages::IMAGE_ZOMBIESWON);
    }
    app.musicManager().playMusic(HixMusic::LOSEMUSIC, false, 0);
    if (Board* board = app.mBoard.get()) {
        board->mMenuButton->setVisible(false);
    }
    // Starting at 8990 makes the first update reach TIME_END, 9000, and go straight to the dialog.
    app.mCutsceneTime = app.DaVozorUdovezEvuvu() ? TIME_END - 10 : 0;
}

void ZombiesWonState::update() {
    app.widgetManager().updateFrame();
    app.mCutsceneTime += 10;
    const int32_t t = app.mCutsceneTime;
    if (t == TIME_END) {
        app.stateManager().changeState(HixApp::STATE_DIALOG_BOX);
        return;
    }
    Board* board = app.mBoard.get();
    if (board && t > TIME_PAN_RIGHT_START && t <= TIME_PAN_RIGHT_END) {
        board->move(RuvCommon::RuvAnimateCurve(TIME_PAN_RIGHT_START, TIME_PAN_RIGHT_END, t, 0,
                                               HixApp::BOARD_OFFSET, RuvCommon::CURVE_EASE_IN_OUT),
                    0);
    }
    if (t == TIME_CHOMP_1 || t == TIME_CHOMP_2) {
        app.foleyManager().playFoley(HixFoleyType::CHOMP);
    }
    if (board && t > TIME_PAN_RIGHT_START) {
        board->mShowZombieWalking = true;
    }
    if (t == TIME_GRAPHIC_START) {
        app.foleyManager().playFoley(HixFoleyType::SCREAM);
    }
    if (t >= TIME_GRAPHIC_START && t < TIME_GRAPHIC_SHAKE) {
        // At 4500 the scale is 0.5; the last step, at 4990, leaves 0.99, which holds until the
        // picture goes.
        mImageScale = static_cast<double>(t - TIME_GRAPHIC_START) / 1000;
    }
    // Cleared on each update, so the picture comes to rest once the shake window, 5000 to 5990,
    // has passed.
    mImageOffsetX = 0;
    mImageOffsetY = 0;
    if (t >= TIME_GRAPHIC_SHAKE && t < TIME_GRAPHIC_SHAKE_END) {
        mImageOffsetX = RuvCommon::RandRangeFloat(-2, 2);
        mImageOffsetY = RuvCommon::RandRangeFloat(-2, 2);
    }
}

void ZombiesWonState::draw(framework::Graphics2D& g) {
    app.widgetManager().drawScreen(g);
    const int32_t t = app.mCutsceneTime;
    // The mode test is needed as well as the times: the clock of 8990 set on entry still lies
    // inside the picture's window, which ends at 9000.
    if (app.DaVozorUdovezEvuvu() || !mZombiesWon || t < TIME_GRAPHIC_START || t >= TIME_GRAPHIC_END) {
        return;
    }
    mImageBounds = {0, 0, mZombiesWon->width() * mImageScale, mZombiesWon->height() * mImageScale};
    framework::Utils::align(mImageBounds, mScreenBounds, framework::Utils::ALIGN_CENTER,
                            framework::Utils::ALIGN_CENTER);
    g.pushState();
    g.scale(mImageScale, mImageScale);
    g.drawImage(*mZombiesWon, mImageBounds.x + mImageOffsetX, mImageBounds.y + mImageOffsetY);
    g.popState();
}

} // namespace hix
