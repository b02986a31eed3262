#pragma once

#include <cstdint>
#include <memory>

#include "games/hix/logic/BoardConstants.h"

namespace framework {
class Graphics2D;
class ImageInst;
class ParticleSystem;
} // namespace framework

namespace hix {

class Board;
class HixApp;

// A grave stone or a vase on one cell of the lawn, in the board's mGridItems.
class GridItem : public BoardConstants {
public:
    // A grid item of kind none at cell (0, 0), counter 0, not dead.
    GridItem(HixApp* theApp, Board* theBoard);
    ~GridItem();
    GridItem(const GridItem&) = delete;
    GridItem& operator=(const GridItem&) = delete;

    // Changes nothing: the board advances a grave's rise counter (Board::UpdateGridItems).
    void Update();
    // A grave stone or a vase by type; nothing for GRIDITEM_NONE.
    void Draw(framework::Graphics2D& g);
    void DrawGraveStone(framework::Graphics2D& g);
    void DrawScaryPot(framework::Graphics2D& g);
    // Marks the item dead and ends its effect; the board drops it at its next delete pass.
    void GridItemDie();
    // The dust and sound of a grave coming out of the ground.
    void AddGraveStoneParticles();

    HixApp* app = nullptr;
    Board* mBoard = nullptr;
    int32_t mGridItemType = GRIDITEM_NONE;
    int32_t mGridItemState = GRIDITEM_STATE_NORMAL;
    int32_t mGridX = 0;
    int32_t mGridY = 0;
    // A grave's rise, from -49..0 at creation up to 100; drawn only above 0.
    int32_t mGridItemCounter = 0;
    bool mDead = false;
    bool mHighlighted = false;
    int32_t mScaryPotType = SCARYPOT_NONE;
    int32_t mSeedType = SEED_NONE;
    int32_t mZombieType = ZOMBIE_INVALID;
    int32_t mSunCount = 0;
    std::unique_ptr<framework::ImageInst> mScaryPotImage;
    std::unique_ptr<framework::ImageInst> mGravestoneImage;
    std::unique_ptr<framework::ImageInst> mGravestoneMoundsImage;
    // Shared with its render entry on the board's list.
    std::shared_ptr<framework::ParticleSystem> mParticles;
};

} // namespace hix
