// Packet pictures: where each kind's plant lands on the large packet and the bank's packet.
#include "games/hix/logic/SeedPicture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

#include "platform/Bitmap.h"

#include "framework/resources/images/ImageDescriptor.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"

#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/BoardConstants.h"

namespace hix::test {
namespace {

using B = BoardConstants;

// The smallest rectangle holding every pixel of the bitmap with any alpha, as left, top, right
// and bottom edges (right and bottom exclusive).
struct Edges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

Edges InkOf(const platform::Bitmap& pixels) {
    Edges e{pixels.width(), pixels.height(), 0, 0};
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if ((pixels.getPixel32(x, y) >> 24) != 0) {
                e.left = std::min(e.left, x);
                e.top = std::min(e.top, y);
                e.right = std::max(e.right, x + 1);
                e.bottom = std::max(e.bottom, y + 1);
            }
        }
    }
    return e;
}

// The plant's own picture scaled by the factor lands with its top-left corner at the offset: the
// scale shrinks the plant, never the offset. A plant drawn at the offset times the factor sits
// 1 to 5 pixels up and left.
TEST(SeedPicture, ThePlantLandsAtTheOffsetWhateverItsScale) {
    framework::ImageManager& images = LawnApp::get().app().imageManager();
    // A clear packet of the large packet's size, so only the plant leaves pixels.
    images.addDescriptor("IMAGE_TEST_CLEAR_PACKET", std::make_shared<framework::ImageDescriptor>(
                                                        [] { return platform::Bitmap(120, 120, true, 0); }));
    const int32_t kinds[] = {
        B::SEED_PEASHOOTER, B::SEED_SUNFLOWER,   B::SEED_CHERRYBOMB, B::SEED_WALLNUT,      B::SEED_SQUASH,
        B::SEED_SNOWPEA,    B::SEED_CHOMPER,     B::SEED_REPEATER,   B::SEED_PUFFSHROOM,   B::SEED_SUNSHROOM,
        B::SEED_FUMESHROOM, B::SEED_GRAVEBUSTER, B::SEED_LEFTPEATER, B::SEED_EXPLODE_O_NUT};
    for (int32_t kind : kinds) {
        const Edges own = InkOf(SeedPicture::MakePlantImage(images, kind)->pixels());
        for (bool bank : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "seed " << kind << (bank ? " in the bank" : " on the large packet"));
            const SeedPicture::Placement at =
                bank ? SeedPicture::BankPacket(kind) : SeedPicture::LargePacket(kind);
            const Edges drawn =
                InkOf(SeedPicture::ComposePacket(images, "IMAGE_TEST_CLEAR_PACKET", kind, at)->pixels());
            // Smoothing may bleed into the pixel beside a scaled edge.
            EXPECT_NEAR(drawn.left, at.x + at.factor * own.left, 1);
            EXPECT_NEAR(drawn.top, at.y + at.factor * own.top, 1);
            EXPECT_NEAR(drawn.right, at.x + at.factor * own.right, 1);
            EXPECT_NEAR(drawn.bottom, at.y + at.factor * own.bottom, 1);
        }
    }
}

} // namespace
} // namespace hix::test
