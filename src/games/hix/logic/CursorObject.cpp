/*
 * Keeps the carried item under the pointer and paints it. update copies the pointer position into
 * mX and mY, and draw then chooses the shovel or a plant picture by mCursorType.
 */
#include "games/hix/logic/CursorObject.h"

#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/SeedPicture.h"
#include "games/hix/resources/HixImages.h"

namespace hix {

CursorObject::CursorObject(HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mShovelImage = app->imageManager().getImageInst(HixImages::IMAGE_SHOVEL_SMALL);
}

CursorObject::~CursorObject() = default;

void CursorObject::update() {
    mVisible = true;
    mX = platform::toInt32(app->widgetManager().lastMouseX);
    mY = platform::toInt32(app->widgetManager().lastMouseY);
}

void CursorObject::draw(framework::Graphics2D& g) {
    if (!mVisible) {
        return;
    }
    if (mCursorType == CURSOR_TYPE_SHOVEL) {
        g.blitImage(*mShovelImage, mX, mY - 41);
        return;
    }
    // Other cursor types leave before the lookup below, so they add no entry to mSeedImages.
    if (mCursorType != CURSOR_TYPE_PLANT_FROM_BANK && mCursorType != CURSOR_TYPE_PLANT_FROM_USABLE_COIN) {
        return;
    }
    // The lookup inserts a null entry for a new seed type; image is a reference, so the assignment
    // fills the map and later frames reuse the picture.
    std::unique_ptr<framework::ImageInst>& image = mSeedImages[mType];
    if (image == nullptr) {
        image = SeedPicture::MakePlantImage(app->imageManager(), mType);
    }
    g.drawImage(*image, mX - image->width() / 2.0, mY - image->height() / 2.0);
}

} // namespace hix
