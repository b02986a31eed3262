/*
 * Looks up each seed kind's picture and placement in one table and composes packet pictures from
 * them. ImageId, LargePacket and BankPacket read a kind's row, and MakePlantImage turns the
 * picture id into an image with its tint and alpha. ComposePacket paints that plant over a
 * background at a placement the caller has chosen, so the same code serves both packet sizes. No
 * state is kept between calls; whoever receives a picture owns it.
 */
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

// One seed kind's entry: its picture and where each of the two packet sizes puts it. The table
// names these fields in its initializers, which C++ requires to follow the order of declaration,
// so reordering them here means reordering every row.
struct SeedPictureRow {
    int32_t type;
    const char* image;
    SeedPicture::Placement large;
    SeedPicture::Placement bank;
};

// clang-format off
constexpr SeedPictureRow ROWS[] = {
    {.type = BoardConstants::SEED_PEASHOOTER, .image = HixImages::IMAGE_PEASHOOTERSINGLE,
     .large = {.x = 10, .y = 19, .factor = 1}, .bank = {.x = 5, .y = 14, .factor = 0.75}},
    {.type = BoardConstants::SEED_SUNFLOWER, .image = HixImages::IMAGE_SUNFLOWER,
     .large = {.x = 12, .y = 16, .factor = 1}, .bank = {.x = 7, .y = 11, .factor = 0.75}},
    {.type = BoardConstants::SEED_CHERRYBOMB, .image = HixImages::IMAGE_CHERRYBOMB,
     .large = {.x = 9, .y = 16, .factor = 1}, .bank = {.x = 4, .y = 13, .factor = 0.75}},
    {.type = BoardConstants::SEED_WALLNUT, .image = HixImages::IMAGE_WALLNUT,
     .large = {.x = 13, .y = 15, .factor = 1}, .bank = {.x = 8, .y = 10, .factor = 0.75}},
    {.type = BoardConstants::SEED_SQUASH, .image = HixImages::IMAGE_SQUASH,
     .large = {.x = 10, .y = 13, .factor = 1}, .bank = {.x = 5, .y = 8, .factor = 0.75}},
    {.type = BoardConstants::SEED_SNOWPEA, .image = HixImages::IMAGE_SNOWPEA,
     .large = {.x = 10, .y = 18, .factor = 1}, .bank = {.x = 5, .y = 13, .factor = 0.75}},
    {.type = BoardConstants::SEED_CHOMPER, .image = HixImages::IMAGE_CHOMPER,
     .large = {.x = 8, .y = 12, .factor = 0.85}, .bank = {.x = 3, .y = 7, .factor = 0.6}},
    {.type = BoardConstants::SEED_REPEATER, .image = HixImages::IMAGE_PEASHOOTER,
     .large = {.x = 10, .y = 20, .factor = 1}, .bank = {.x = 5, .y = 15, .factor = 0.75}},
    {.type = BoardConstants::SEED_PUFFSHROOM, .image = HixImages::IMAGE_PUFFSHROOM,
     .large = {.x = 19, .y = 27, .factor = 1}, .bank = {.x = 12, .y = 20, .factor = 0.75}},
    {.type = BoardConstants::SEED_SUNSHROOM, .image = HixImages::IMAGE_SUNSHROOM,
     .large = {.x = 20, .y = 28, .factor = 1}, .bank = {.x = 12, .y = 20, .factor = 0.75}},
    {.type = BoardConstants::SEED_FUMESHROOM, .image = HixImages::IMAGE_FUMESHROOM,
     .large = {.x = 8, .y = 16, .factor = 0.95}, .bank = {.x = 5, .y = 11, .factor = 0.65}},
    {.type = BoardConstants::SEED_GRAVEBUSTER, .image = HixImages::IMAGE_GRAVEDIGGER,
     .large = {.x = 5, .y = 16, .factor = 0.85}, .bank = {.x = 2, .y = 10, .factor = 0.6}},
    {.type = BoardConstants::SEED_LEFTPEATER, .image = HixImages::IMAGE_LEFTFACINGPEASHOOTER,
     .large = {.x = 12, .y = 20, .factor = 1}, .bank = {.x = 9, .y = 10, .factor = 0.75}},
    {.type = BoardConstants::SEED_EXPLODE_O_NUT, .image = HixImages::IMAGE_WALLNUT,
     .large = {.x = 10, .y = 15, .factor = 1}, .bank = {.x = 8, .y = 10, .factor = 0.75}},
};
// clang-format on

const SeedPictureRow& RowOf(int32_t theSeedType) {
    // A plain scan in table order: if a kind were listed twice, the first row would win.
    for (const SeedPictureRow& row : ROWS) {
        if (row.type == theSeedType) {
            return row;
        }
    }
    // A kind without a row, SEED_NONE included, gets the first row instead of failing. The
    // peashooter must therefore stay at the top of the table, or the fallback picture and
    // placements change with it.
    return ROWS[0];
}

} // namespace

const char* SeedPicture::ImageId(int32_t theSeedType) {
    return RowOf(theSeedType).image;
}

std::unique_ptr<framework::ImageInst> SeedPicture::MakePlantImage(framework::ImageManager& theImages,
                                                                  int32_t theSeedType, double theAlpha) {
    std::unique_ptr<framework::ImageInst> image = theImages.getImageInst(ImageId(theSeedType));
    // This kind shares the wall-nut's picture id, so colour is all that sets it apart. Green and
    // blue drop to 64/255, about a quarter, while red stays full. The colour is set even at alpha
    // 1, since the tint is needed at any opacity.
    if (theSeedType == BoardConstants::SEED_EXPLODE_O_NUT) {
        image->setColor(theAlpha, 1, 64.0 / 255, 64.0 / 255);
        image->useColor = true;
    } else if (theAlpha != 1) {
        // White leaves the picture's own colours as they are and changes only the opacity. At
        // alpha 1 nothing needs to be set, and the image keeps its default drawing.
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
    // Plant and background are drawn into a bitmap made for this call, so what the caller adds
    // later, such as the cost, lands on this picture alone. Parts of a plant reaching past the
    // background's size are cut off.
    auto picture = std::make_unique<framework::ImageInst>(std::make_shared<framework::ImageData>(
        platform::Bitmap(background->width(), background->height(), true, 0)));
    framework::Graphics2D& g = picture->graphics();
    g.drawImage(*background, 0, 0);
    std::unique_ptr<framework::ImageInst> plant = MakePlantImage(theImages, theSeedType);
    // The drawing position is added after the scale: the scale shrinks the plant, not its offset.
    g.pushState();
    // With the chomper's bank row the plant is drawn at 0.6 of its size with its corner at (3, 7),
    // so a picture 80 wide would cover 48 pixels from x 3.
    g.scale(thePlacement.factor, thePlacement.factor);
    g.drawImage(*plant, thePlacement.x, thePlacement.y);
    // Restoring the state keeps the plant's scale from applying to anything drawn through these
    // graphics afterwards.
    g.popState();
    return picture;
}

} // namespace hix
