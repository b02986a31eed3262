/*
 * Checks that render wrappers around lawn objects take their visibility and disposal state from
 * the object they hold. Each test builds objects, wraps them through shared pointers, changes the
 * object directly and then asks the wrapper again. GoogleTest constructs the fixture anew for each
 * test, so every test gets its own call to newBoard().
 */
#include <gtest/gtest.h>
#include <memory>

#include "framework/render/RenderManager.h"

#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/LawnMower.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/Projectile.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/renderables/CoinRenderable.h"
#include "games/hix/renderables/GridItemRenderable.h"
#include "games/hix/renderables/LawnMowerRenderable.h"
#include "games/hix/renderables/PlantRenderable.h"
#include "games/hix/renderables/ProjectileRenderable.h"
#include "games/hix/renderables/ZombieRenderable.h"

namespace hix {
namespace {

// Lawn objects on a board of the built game: the wrappers only forward.
class RenderWrappersTest : public ::testing::Test {
protected:
    // Must stay declared before app and board: members initialise in declaration order, and both
    // of those are read through this pointer. It also holds the board that the raw pointer refers
    // to.
    std::shared_ptr<Board> lawn = test::LawnApp::get().newBoard();
    HixApp* app = &lawn->app();
    Board* board = lawn.get();
};

TEST_F(RenderWrappersTest, EachWrapperIsFinishedExactlyWhenItsObjectIsDead) {
    auto zombie = std::make_shared<Zombie>();
    auto plant = std::make_shared<CPlant>(0, 0, Board::SEED_PEASHOOTER, app, board);
    auto projectile = std::make_shared<Projectile>();
    auto coin = std::make_shared<Coin>();
    auto item = std::make_shared<GridItem>(app, board);
    auto mower = std::make_shared<LawnMower>(app, board, 2);
    // No depth is passed here, so the zero depth expected below is the constructors' default.
    ZombieRenderable zombieEntry(zombie);
    PlantRenderable plantEntry(plant);
    ProjectileRenderable projectileEntry(projectile);
    CoinRenderable coinEntry(coin);
    GridItemRenderable itemEntry(item);
    LawnMowerRenderable mowerEntry(mower);
    // Base-class pointers to the locals above; the array owns nothing and lets both loops run the
    // same checks on all six types.
    const framework::Renderable* entries[] = {&zombieEntry, &plantEntry, &projectileEntry,
                                              &coinEntry,   &itemEntry,  &mowerEntry};
    for (const framework::Renderable* entry : entries) {
        EXPECT_FALSE(entry->getIsDisposable()) << entry->toString();
        EXPECT_TRUE(entry->getIsVisible()) << entry->toString();
        EXPECT_EQ(entry->getDepth(), 0) << entry->toString();
    }
    // The zombie is marked dead through its flag, the others through their own die methods. No
    // wrapper is touched before the second loop, so disposal must follow from the object's state
    // alone.
    zombie->mDead = true;
    plant->Die();
    projectile->Die();
    coin->Die();
    item->GridItemDie();
    mower->Die();
    for (const framework::Renderable* entry : entries) {
        EXPECT_TRUE(entry->getIsDisposable()) << entry->toString();
    }
}

TEST_F(RenderWrappersTest, TagsShowTheDepthWithAFractionOnlyWhenThereIsOne) {
    auto zombie = std::make_shared<Zombie>();
    EXPECT_EQ(ZombieRenderable(zombie, 303002).toString(), "Zombie@303002");
    // This value needs seven significant digits, so default six-digit stream formatting would lose
    // the .5.
    EXPECT_EQ(ZombieRenderable(zombie, 303250.5).toString(), "Zombie@303250.5");
    EXPECT_EQ(GridItemRenderable(std::make_shared<GridItem>(app, board), 301000).toString(),
              "GridItem@301000");
}

TEST_F(RenderWrappersTest, AHiddenMowerIsUpdatedButNotDrawn) {
    auto mower = std::make_shared<LawnMower>(app, board, 0);
    auto entry = std::make_shared<LawnMowerRenderable>(mower, Board::RENDER_LAYER_ZOMBIE + 1);
    mower->mVisible = false;
    EXPECT_FALSE(entry->getIsVisible());
    framework::RenderManager list;
    list.add(entry);
    list.update();
    // Being hidden must not count as finished: the update keeps the entry, so the mower can show
    // again later.
    EXPECT_EQ(list.entries().size(), 1u);
    mower->mVisible = true;
    EXPECT_TRUE(entry->getIsVisible());
}

} // namespace
} // namespace hix
