#include "games/hix/logic/GridItem.h"

#include "framework/resources/images/ImageInst.h"
#include "framework/resources/particles/ParticleSystem.h"

namespace hix {

GridItem::GridItem(HixApp* theApp, Board* theBoard) : app(theApp), mBoard(theBoard) {}

GridItem::~GridItem() = default;

void GridItem::Update() {}

void GridItem::Draw(framework::Graphics2D& g) {
    if (mGridItemType == GRIDITEM_GRAVESTONE) {
        DrawGraveStone(g);
    } else if (mGridItemType == GRIDITEM_SCARY_POT) {
        DrawScaryPot(g);
    }
}

void GridItem::DrawGraveStone(framework::Graphics2D&) {}

void GridItem::DrawScaryPot(framework::Graphics2D&) {}

void GridItem::GridItemDie() {
    mDead = true;
    if (mParticles) {
        mParticles->die();
    }
}

void GridItem::AddGraveStoneParticles() {}

} // namespace hix
