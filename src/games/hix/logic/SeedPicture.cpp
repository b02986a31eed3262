#include "games/hix/logic/SeedPicture.h"

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"

#include "games/hix/logic/BoardConstants.h"
#include "games/hix/resources/HixImages.h"

namespace hix {

namespace {

struct SeedPictureRow {
    int32_t type;
    const char* image;
    SeedPicture::Placement large;
    SeedPicture::Placement bank;
};

constexpr SeedPictureRow ROWS[] = {
    {BoardConstants::SEED_PEASHOOTER, HixImages::IMAGE_PEASHOOTERSINGLE, {10, 19, 1}, {5, 14, 0.75}},
    {BoardConstants::SEED_SUNFLOWER, HixImages::IMAGE_SUNFLOWER, {12, 16, 1}, {7, 11, 0.75}},
    {BoardConstants::SEED_CHERRYBOMB, HixImages::IMAGE_CHERRYBOMB, {9, 16, 1}, {4, 13, 0.75}},
    {BoardConstants::SEED_WALLNUT, HixImages::IMAGE_WALLNUT, {13, 15, 1}, {8, 10, 0.75}},
    {BoardConstants::SEED_SQUASH, HixImages::IMAGE_SQUASH, {10, 13, 1}, {5, 8, 0.75}},
    {BoardConstants::SEED_SNOWPEA, HixImages::IMAGE_SNOWPEA, {10, 18, 1}, {5, 13, 0.75}},
    {BoardConstants::SEED_CHOMPER, HixImages::IMAGE_CHOMPER, {8, 12, 0.85}, {3, 7, 0.6}},
    {BoardConstants::SEED_REPEATER, HixImages::IMAGE_PEASHOOTER, {10, 20, 1}, {5, 15, 0.75}},
    {BoardConstants::SEED_PUFFSHROOM, HixImages::IMAGE_PUFFSHROOM, {19, 27, 1}, {12, 20, 0.75}},
    {BoardConstants::SEED_SUNSHROOM, HixImages::IMAGE_SUNSHROOM, {20, 28, 1}, {12, 20, 0.75}},
    {BoardConstants::SEED_FUMESHROOM, HixImages::IMAGE_FUMESHROOM, {8, 16, 0.95}, {5, 11, 0.65}},
    {BoardConstants::SEED_GRAVEBUSTER, HixImages::IMAGE_GRAVEDIGGER, {5, 16, 0.85}, {2, 10, 0.6}},
    {BoardConstants::SEED_LEFTPEATER, HixImages::IMAGE_LEFTFACINGPEASHOOTER, {12, 20, 1}, {9, 10, 0.75}},
    {BoardConstants::SEED_EXPLODE_O_NUT, HixImages::IMAGE_WALLNUT, {10, 15, 1}, {8, 10, 0.75}},
};

const SeedPictureRow& RowOf(int32_t theSeedType) {
    for (const SeedPictureRow& row : ROWS) {
        if (row.type == theSeedType) {
            return row;
        }
    }
    return ROWS[0];
}

} // namespace

const char* SeedPicture::ImageId(int32_t theSeedType) {
    return RowOf(theSeedType).image;
}

std::unique_ptr<framework::ImageInst> SeedPicture::MakePlantImage(framework::ImageManager& theImages,
                                                                  int32_t theSeedType, double theAlpha) {
    std::unique_ptr<framework::ImageInst> image = theImages.getImageInst(ImageId(theSeedType));
    if (theSeedType == BoardConstants::SEED_EXPLODE_O_NUT) {
        image->setColor(theAlpha, 1, 64.0 / 255, 64.0 / 255);
        image->useColor = true;
    } else if (theAlpha != 1) {
        image->setColor(theAlpha, 1, 1, 1);
        image->useColor = true;
    }
    return image;
}

SeedPicture::Placement SeedPicture::LargePacket(int32_t theSeedType) {
    return RowOf(theSeedType).large;
}

SeedPicture::Placement SeedPicture::BankPacket(int32_t theSeedType) {
    return RowOf(theSeedType).bank;
}

std::unique_ptr<framework::ImageInst> SeedPicture::ComposePacket(framework::ImageManager& theImages,
                                                                 const char* theBackgroundId,
                                                                 int32_t theSeedType,
                                                                 const Placement& thePlacement) {
    std::unique_ptr<framework::ImageInst> background = theImages.getImageInst(theBackgroundId);
    auto picture = std::make_unique<framework::ImageInst>(std::make_shared<framework::ImageData>(
        platform::Bitmap(background->width(), background->height(), true, 0)));
    framework::Graphics2D& g = picture->graphics();
    g.drawImage(*background, 0, 0);
    std::unique_ptr<framework::ImageInst> plant = MakePlantImage(theImages, theSeedType);
    // The drawing position is added after the scale: the scale shrinks the plant, not its offset.
    g.pushState();
    g.scale(thePlacement.factor, thePlacement.factor);
    g.drawImage(*plant, thePlacement.x, thePlacement.y);
    g.popState();
    return picture;
}

} // namespace hix
