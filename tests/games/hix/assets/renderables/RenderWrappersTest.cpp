#include <gtest/gtest.h>
#include <memory>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/render/RenderManager.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"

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
#include "games/hix/renderables/ImageRenderable.h"
#include "games/hix/renderables/LawnMowerRenderable.h"
#include "games/hix/renderables/PlantRenderable.h"
#include "games/hix/renderables/ProjectileRenderable.h"
#include "games/hix/renderables/ZombieRenderable.h"

namespace hix {
namespace {

// Lawn objects on a board of the built game: the wrappers only forward.
class RenderWrappersTest : public ::testing::Test {
protected:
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
    ZombieRenderable zombieEntry(zombie);
    PlantRenderable plantEntry(plant);
    ProjectileRenderable projectileEntry(projectile);
    CoinRenderable coinEntry(coin);
    GridItemRenderable itemEntry(item);
    LawnMowerRenderable mowerEntry(mower);
    const framework::Renderable* entries[] = {&zombieEntry, &plantEntry, &projectileEntry,
                                              &coinEntry,   &itemEntry,  &mowerEntry};
    for (const framework::Renderable* entry : entries) {
        EXPECT_FALSE(entry->getIsDisposable()) << entry->toString();
        EXPECT_TRUE(entry->getIsVisible()) << entry->toString();
        EXPECT_EQ(entry->getDepth(), 0) << entry->toString();
    }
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
    EXPECT_EQ(ZombieRenderable(zombie, 303250.5).toString(), "Zombie@303250.5");
    EXPECT_EQ(GridItemRenderable(std::make_shared<GridItem>(app, board), 301000).toString(),
              "GridItem@301000");
    EXPECT_EQ(ImageRenderable(nullptr, 800000).toString(), "Image@800000");
}

TEST_F(RenderWrappersTest, AHiddenMowerIsUpdatedButNotDrawn) {
    auto mower = std::make_shared<LawnMower>(app, board, 0);
    auto entry = std::make_shared<LawnMowerRenderable>(mower, Board::RENDER_LAYER_ZOMBIE + 1);
    mower->mVisible = false;
    EXPECT_FALSE(entry->getIsVisible());
    framework::RenderManager list;
    list.add(entry);
    list.update();
    EXPECT_EQ(list.entries().size(), 1u);
    mower->mVisible = true;
    EXPECT_TRUE(entry->getIsVisible());
}

TEST_F(RenderWrappersTest, AnImageEntryCopiesItsImageAtItsOwnPositionAndComesBackWhenRevived) {
    platform::Bitmap target(20, 20, true, 0);
    framework::Graphics2D g(target);
    g.translate(3, 2);
    auto image = std::make_shared<framework::ImageInst>(
        std::make_shared<framework::ImageData>(platform::Bitmap(2, 2, true, 0xFFFF0000)));
    image->setX(5);
    image->setY(6);
    auto entry = std::make_shared<ImageRenderable>(image, Board::RENDER_LAYER_ABOVE_UI);
    framework::RenderManager list;
    list.add(entry);
    list.draw(g);
    EXPECT_EQ(target.getPixel32(8, 8), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(7, 8), 0u);

    // Hidden and shown again before the pass: the entry stays.
    entry->dead(true);
    entry->dead(false);
    list.update();
    EXPECT_EQ(list.entries().size(), 1u);
    // Hidden through a pass: it leaves, and its owner adds it again.
    entry->dead(true);
    list.update();
    EXPECT_TRUE(list.entries().empty());
    entry->dead(false);
    list.add(entry);
    EXPECT_FALSE(entry->getIsDisposable());
    // An empty text renders no image: its entry draws nothing.
    ImageRenderable blank(nullptr);
    EXPECT_NO_THROW(blank.draw(g));
}

} // namespace
} // namespace hix
