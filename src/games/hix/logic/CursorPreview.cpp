/*
 * Shows where the carried seed would land. update turns the pointer into a grid cell, asks the
 * board whether planting is allowed there and stores the cell's corner; draw relies on that stored
 * position and visibility.
 */
#include "games/hix/logic/CursorPreview.h"

#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/SeedPicture.h"

namespace hix {

CursorPreview::CursorPreview(HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mVisible = false;
}

CursorPreview::~CursorPreview() = default;

void CursorPreview::update() {
    const int32_t seedType = mBoard->GetSeedTypeInCursor();
    const int32_t mouseX = platform::toInt32(app->widgetManager().lastMouseX);
    const int32_t mouseY = platform::toInt32(app->widgetManager().lastMouseY);
    mGridX = mBoard->PlantingPixelToGridX(mouseX, mouseY, seedType);
    mGridY = mBoard->PlantingPixelToGridY(mouseX, mouseY, seedType);
    // Tested before CanPlantAt, so the planting rules are asked only about cells inside the grid.
    if (mGridX < 0 || mGridX >= GRIDSIZEX || mGridY < 0 || mGridY >= GRIDSIZEY) {
        mVisible = false;
        return;
    }
    if (mBoard->IsPlantInCursor() && mBoard->CanPlantAt(mGridX, mGridY, seedType) == PLANTING_OK) {
        mX = mBoard->GridToPixelX(mGridX, mGridY);
        mY = mBoard->GridToPixelY(mGridX, mGridY);
        mVisible = true;
        return;
    }
    mVisible = false;
}

void CursorPreview::draw(framework::Graphics2D& g) {
    // The cursor is asked again because it may have let go of the plant since the last update.
    if (!mVisible || !mBoard->IsPlantInCursor()) {
        return;
    }
    const int32_t seedType = mBoard->GetSeedTypeInCursor();
    std::unique_ptr<framework::ImageInst>& image = mSeedImages[seedType];
    if (image == nullptr) {
        image = SeedPicture::MakePlantImage(app->imageManager(), seedType, 0.5);
    }
    // Centres the picture 28 pixels into the cell: with mX at 100 and a width of 70, it is drawn
    // at 93.
    g.drawImage(*image, mX + 28 - image->width() / 2.0, mY + 28 - image->height() / 2.0);
}

} // namespace hix
