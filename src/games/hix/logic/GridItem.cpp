/*
 * Draws gravestones and pots standing on a lawn cell and starts the dirt effect of a rising stone.
 * Draw chooses the routine by mGridItemType, and both routines take their place from the board's
 * grid. The particle system started by AddGraveStoneParticles is kept in mParticles so that
 * GridItemDie can end it.
 */
#include "games/hix/logic/GridItem.h"

#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/particles/ParticleSystem.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/renderables/ParticleRenderable.h"
#include "games/hix/resources/HixImages.h"
#include "games/hix/resources/HixParticles.h"

namespace hix {

GridItem::GridItem(HixApp* theApp, Board* theBoard) : app(theApp), mBoard(theBoard) {
    framework::ImageManager& images = app->imageManager();
    mScaryPotImage = images.getImageInst(HixImages::IMAGE_SCARY_POT);
    mGravestoneImage = images.getImageInst(HixImages::IMAGE_TOMBSTONES);
    mGravestoneMoundsImage = images.getImageInst(HixImages::IMAGE_TOMBSTONE_MOUNDS);
}

GridItem::~GridItem() = default;

void GridItem::Update() {}

void GridItem::Draw(framework::Graphics2D& g) {
    if (mGridItemType == GRIDITEM_GRAVESTONE) {
        DrawGraveStone(g);
    } else if (mGridItemType == GRIDITEM_SCARY_POT) {
        DrawScaryPot(g);
    }
}

void GridItem::DrawGraveStone(framework::Graphics2D& g) {
    // At zero the stone has not begun to rise, so neither it nor its mound is drawn.
    if (mGridItemCounter <= 0) {
        return;
    }
    // Two chained curves turn the counter into the height shown: counter 0 gives rise 1000 and 0
    // visible pixels, counter 100 gives rise 0 and 61 visible pixels.
    const int32_t rise =
        RuvCommon::RuvAnimateCurve(0, 100, mGridItemCounter, 1000, 0, RuvCommon::CURVE_EASE_IN_OUT);
    const int32_t visible = RuvCommon::RuvAnimateCurve(0, 1000, rise, 61, 0, RuvCommon::CURVE_EASE_IN_OUT);
    // mGridX and mGridY index the board's tables directly, so they must name a valid cell before
    // drawing.
    const int32_t look = platform::toInt32(mBoard->mGridCelLook[mGridX][mGridY]);
    const int32_t offsetX = platform::toInt32(mBoard->mGridCelOffset[mGridX][mGridY][0]);
    const int32_t offsetY = platform::toInt32(mBoard->mGridCelOffset[mGridX][mGridY][1]);
    // Looks below 14 use a mound frame five further on: 13 gives 18, while 14 stays 14.
    const int32_t moundCel = look < 14 ? look + 5 : look;

    int32_t topClip = 0;
    const CPlant* plant = mBoard->GetPlantsOnLawn(mGridX, mGridY);
    // While a plant eats the grave, the stone is cut from the top: 10 pixels when the countdown is
    // full, growing to 40 as it reaches zero.
    if (plant != nullptr && plant->mState == CPlant::STATE_GRAVEBUSTER_EATING) {
        topClip = platform::toInt32(RuvCommon::RuvAnimateCurveFloat(
            CPlant::GRAVE_BUSTER_EAT_TIME, 0, plant->mStateCountdown, 10, 40, RuvCommon::CURVE_LINEAR));
    }
    const int32_t x = mBoard->GridToPixelX(mGridX, mGridY) + 2 + offsetX;
    const int32_t y = mBoard->GridToPixelY(mGridX, mGridY) - 5 + offsetY;

    // The clip's bottom edge stays at y + 52 whatever topClip is, since the height shrinks by the
    // same amount. A stone with 0 visible pixels would start at y + 61, below that edge, so it
    // seems to come out of the ground.
    g.pushState();
    // The clip is in screen pixels: it follows the board's own place while the view pans.
    g.setClipRect(x + mBoard->x, y + topClip, 53, 52 - topClip);
    mGravestoneImage->setFrame(look);
    g.drawImage(*mGravestoneImage, x, y + 61 - visible);
    // The clip must end before the mound is drawn, because the mound starts 5 pixels left of the
    // clipped area.
    g.popState();
    mGravestoneMoundsImage->setFrame(moundCel);
    g.drawImage(*mGravestoneMoundsImage, x - 5, y + 41);
}

void GridItem::DrawScaryPot(framework::Graphics2D& g) {
    // The item's state serves directly as the frame number of the pot picture.
    mScaryPotImage->setFrame(mGridItemState);
    const int32_t x = mBoard->GridToPixelX(mGridX, mGridY) - 2;
    const int32_t y = mBoard->GridToPixelY(mGridX, mGridY) - 17;
    g.drawImage(*mScaryPotImage, x, y);
    if (mHighlighted) {
        // The highlight is a second, brightened pass over the same spot. useColor stays on
        // afterwards, so the other branch sets the colour back to ones.
        mScaryPotImage->useColor = true;
        mScaryPotImage->setColor(196.0 / 255, 1.5, 1.5, 1.5);
        g.drawImage(*mScaryPotImage, x, y);
    } else {
        mScaryPotImage->setColor(1, 1, 1, 1);
    }
}

void GridItem::GridItemDie() {
    mDead = true;
    // Empty unless AddGraveStoneParticles has run, as with a pot that never had the effect.
    if (mParticles) {
        mParticles->die();
    }
}

void GridItem::AddGraveStoneParticles() {
    // Truncated the same way as in DrawGraveStone, so the dirt lines up with the shifted stone.
    const double offsetX = platform::toInt32(mBoard->mGridCelOffset[mGridX][mGridY][0]);
    const double offsetY = platform::toInt32(mBoard->mGridCelOffset[mGridX][mGridY][1]);
    mParticles = app->particleManager().spawnParticleSystem(HixParticles::PARTICLE_GRAVESTONERISE);
    mParticles->setPosition(mBoard->GridToPixelX(mGridX, mGridY) + offsetX,
                            mBoard->GridToPixelY(mGridX, mGridY) + offsetY + 40);
    mBoard->mRenderManager.add(std::make_shared<ParticleRenderable>(mParticles, RENDER_LAYER_PARTICLE));
    app->foleyManager().playFoley(HixFoleyType::DIRT_RISE);
}

} // namespace hix
