#include "games/hix/renderables/ImageRenderable.h"

#include <gtest/gtest.h>
#include <memory>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/render/RenderManager.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"

#include "games/hix/logic/BoardConstants.h"

namespace hix {
namespace {

TEST(ImageRenderableTest, AnImageEntryCopiesItsImageAtItsOwnPositionAndComesBackWhenRevived) {
    platform::Bitmap target(20, 20, true, 0);
    framework::Graphics2D g(target);
    g.translate(3, 2);
    auto image = std::make_shared<framework::ImageInst>(
        std::make_shared<framework::ImageData>(platform::Bitmap(2, 2, true, 0xFFFF0000)));
    image->setX(5);
    image->setY(6);
    auto entry = std::make_shared<ImageRenderable>(image, BoardConstants::RENDER_LAYER_ABOVE_UI);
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

TEST(ImageRenderableTest, ItsTagShowsItsDepth) {
    EXPECT_EQ(ImageRenderable(nullptr, 800000).toString(), "Image@800000");
    EXPECT_EQ(ImageRenderable(nullptr, 0.25).toString(), "Image@0.25");
}

} // namespace
} // namespace hix
