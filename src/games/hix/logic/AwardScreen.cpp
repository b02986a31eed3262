/*
 * Turns the finished level's number into pictures and texts. The constructor paints the four
 * button faces and sets the three texts; the seed packet is painted by the first draw that shows
 * one and kept for later frames. A table indexed by seed number gives names, descriptions, costs
 * and plant pictures, and a number outside it falls back to empty texts and a fixed cost. Each
 * update takes one step off the fade counter, and draw lays the fade over everything else.
 * Releasing the button hands a continuation to the page's interface, and that continuation saves
 * the progress and leaves this state.
 */
#include "games/hix/logic/AwardScreen.h"

#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/logic/BoardConstants.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/UI/ScreenPart.h"
#include "games/hix/logic/UI/UIImages.h"
#include "games/hix/renderables/StringRenderable.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"

namespace hix {

namespace {

// These two levels show something other than a seed. GetAwardSeedForLevel still gives a number for
// them, the same as for the level after, so the constructor and draw must test for them first.
constexpr int32_t SHOVEL_LEVEL = 4;
constexpr int32_t NOTE_LEVEL = 9;

// One seed kind's texts, cost and packet picture: the plant image, drawn scaled by the factor with
// its corner at (x, y) of the packet.
struct AwardSeedRow {
    // The name and the tool tip are bracketed keys, which MakeText passes through the string
    // manager, not text to show as it is.
    const char* name;
    const char* toolTip;
    int32_t cost;
    const char* image;
    double x;
    double y;
    double factor;
};

// clang-format off
const AwardSeedRow SEED_ROWS[] = {
    {.name = "[PEASHOOTER]", .toolTip = "[PEASHOOTER_TOOLTIP]", .cost = 100,
     .image = HixImages::IMAGE_PEASHOOTERSINGLE, .x = 10, .y = 19, .factor = 1},
    {.name = "[SUNFLOWER]", .toolTip = "[SUNFLOWER_TOOLTIP]", .cost = 50,
     .image = HixImages::IMAGE_SUNFLOWER, .x = 12, .y = 16, .factor = 1},
    {.name = "[CHERRY_BOMB]", .toolTip = "[CHERRY_BOMB_TOOLTIP]", .cost = 150,
     .image = HixImages::IMAGE_CHERRYBOMB, .x = 9, .y = 16, .factor = 1},
    {.name = "[WALL_NUT]", .toolTip = "[WALL_NUT_TOOLTIP]", .cost = 50,
     .image = HixImages::IMAGE_WALLNUT, .x = 13, .y = 15, .factor = 1},
    {.name = "[SQUASH]", .toolTip = "[SQUASH_TOOLTIP]", .cost = 50,
     .image = HixImages::IMAGE_SQUASH, .x = 10, .y = 13, .factor = 1},
    {.name = "[SNOW_PEA]", .toolTip = "[SNOW_PEA_TOOLTIP]", .cost = 175,
     .image = HixImages::IMAGE_SNOWPEA, .x = 10, .y = 18, .factor = 1},
    {.name = "[CHOMPER]", .toolTip = "[CHOMPER_TOOLTIP]", .cost = 150,
     .image = HixImages::IMAGE_CHOMPER, .x = 8, .y = 12, .factor = 0.85},
    {.name = "[REPEATER]", .toolTip = "[REPEATER_TOOLTIP]", .cost = 200,
     .image = HixImages::IMAGE_PEASHOOTER, .x = 10, .y = 20, .factor = 1},
    {.name = "[PUFF_SHROOM]", .toolTip = "[PUFF_SHROOM_TOOLTIP]", .cost = 0,
     .image = HixImages::IMAGE_PUFFSHROOM, .x = 19, .y = 27, .factor = 1},
    {.name = "[SUN_SHROOM]", .toolTip = "[SUN_SHROOM_TOOLTIP]", .cost = 25,
     .image = HixImages::IMAGE_SUNSHROOM, .x = 20, .y = 28, .factor = 1},
    {.name = "[FUME_SHROOM]", .toolTip = "[FUME_SHROOM_TOOLTIP]", .cost = 75,
     .image = HixImages::IMAGE_FUMESHROOM, .x = 8, .y = 16, .factor = 0.95},
    {.name = "[GRAVE_BUSTER]", .toolTip = "[GRAVE_BUSTER_TOOLTIP]", .cost = 75,
     .image = HixImages::IMAGE_GRAVEDIGGER, .x = 5, .y = 16, .factor = 0.85},
};
// clang-format on

const AwardSeedRow* RowOf(int32_t theType) {
    // The row's position is the seed number, so the rows must keep the order of the SEED_
    // constants. Awards can lie past the table: level 13 gives 11, the last of the twelve rows,
    // and level 14 gives 12, which ends here with null. Callers have to handle that.
    if (theType < 0 || theType >= static_cast<int32_t>(std::size(SEED_ROWS))) {
        return nullptr;
    }
    return &SEED_ROWS[theType];
}

// A text of the screen; without its font (the description's is the title screen's, which may be
// damaged) it shows nothing and the screen the rest.
std::shared_ptr<framework::StringRenderable> MakeText(HixApp& app, const std::string& thePart,
                                                      const char* theFont, double theScale, double r,
                                                      double g, double b, const std::string& theKey,
                                                      const platform::Rectangle& theBounds) {
    auto text = std::make_shared<framework::StringRenderable>(BoardConstants::RENDER_LAYER_ABOVE_UI);
    if (auto font = ScreenPart::Font(app.fontManager(), "award screen", thePart, theFont)) {
        font->setScale(theScale);
        text->setFont(font);
    }
    text->setJustification(framework::StringRenderable::JUSTIFY_CENTER);
    text->setBounds(theBounds.x, theBounds.y, theBounds.width, theBounds.height);
    // An empty key skips the translation. The note level clears its name and description, and a
    // seed without a row has none.
    text->setText(theKey.empty() ? "" : app.stringManager().translateString(theKey));
    // Alpha comes first and the components run from 0 to 1, which is why callers divide byte
    // values by 255.
    text->setColor(1, r, g, b);
    return text;
}

} // namespace

// The texts and the background are chosen here from the application's level, while draw reads the
// level again on each frame. The level must therefore stay unchanged for as long as this screen is
// shown.
AwardScreen::AwardScreen(HixApp& theApp) : app(theApp) {
    framework::ImageManager& images = app.imageManager();
    mFadeInCounter = FADE_IN_TIME;

    mStartButton = std::make_unique<framework::ImageButtonWidget>(StartButton, this);
    std::shared_ptr<framework::FontInst> buttonFont =
        app.fontManager().getFontInst(HixFonts::FONT_DWARVENRUVCRAFT18YELLOW);
    // This is the starting size; MakeButton lowers it further if the translated label is wider
    // than the face.
    buttonFont->setScale(0.7);
    const std::string label = app.stringManager().translateString("[NEXT_LEVEL_BUTTON]");
    std::unique_ptr<framework::ImageInst> face = images.getImageInst(HixImages::IMAGE_SEEDCHOOSER_BUTTON);
    std::unique_ptr<framework::ImageInst> glow =
        images.getImageInst(HixImages::IMAGE_SEEDCHOOSER_BUTTON_GLOW);
    mStartButton->mUpImage = MakeButton(*face, buttonFont, label);
    mStartButton->mDisabledImage = MakeButton(*face, buttonFont, label);
    // All four faces share one font instance and are painted immediately, so the order counts:
    // brightening the font before the first two calls would brighten the normal and disabled
    // labels as well.
    buttonFont->setColor(1, 1.5, 1.5, 1.5);
    mStartButton->mOverImage = MakeGlowButton(*face, *glow, buttonFont, label);
    mStartButton->mDownImage = MakeGlowButton(*face, *glow, buttonFont, label);
    // The pressed face is painted just like the hover face, so this offset is what sets them
    // apart.
    mStartButton->mDownOffset = {1, 1};
    mStartButton->resize(215, 337, 105, 28);
    mStartButton->setVisible(true);

    const int32_t level = app.mLevel;
    // Only the note level fills mZombieNote; elsewhere it stays null, and draw checks it before
    // use.
    if (level == NOTE_LEVEL) {
        mBackground = images.getImageInst(HixImages::IMAGE_BACKGROUND1);
        mZombieNote = images.getImageInst(HixImages::IMAGE_ZOMBIENOTE);
    } else {
        mBackground = images.getImageInst(HixImages::IMAGE_AWARDSCREEN_BACK);
    }
    mShovelImage = images.getImageInst(HixImages::IMAGE_SHOVEL_SMALL);

    const int32_t award = GetAwardSeedForLevel(level);
    std::string title = "[NEW_PLANT]";
    std::string name = GetSeedName(award);
    std::string description = GetSeedToolTip(award);
    // Levels 4 and 5 both work out to seed 4, so without this replacement level 4 would announce
    // the squash one level early. The note level likewise shares seed 8 with level 10.
    if (level == SHOVEL_LEVEL) {
        title = "[GOT_SHOVEL]";
        name = "[SHOVEL]";
        description = "[SHOVEL_DESCRIPTION]";
    } else if (level == NOTE_LEVEL) {
        title = "[FOUND_NOTE]";
        name.clear();
        description.clear();
    }
    // The box is centred on the screen: 95 plus half of 350 is 270, half of the 540 that draw
    // covers. The text is centred within the box.
    mTitleTextRenderable = MakeText(app, "heading", HixFonts::FONT_DWARVENRUVCRAFT24, 0.9, 213.0 / 255,
                                    159.0 / 255, 43.0 / 255, title, {95, 20, 350, 27});
    mNameTextRenderable = MakeText(app, "name of its award", HixFonts::FONT_DWARVENRUVCRAFT18YELLOW, 1, 1, 1,
                                   1, name, {157, 197, 225, 40});
    mDescriptionTextRenderable =
        MakeText(app, "description of its award", HixFonts::FONT_TESKANERUV16, 1, 40.0 / 255, 50.0 / 255,
                 90.0 / 255, description, {175, 235, 185, 80});
    mRenderManager.add(mDescriptionTextRenderable);
    mRenderManager.add(mTitleTextRenderable);
    mRenderManager.add(mNameTextRenderable);
}

// Defined here because the header only forward-declares the images and the button, and a
// unique_ptr needs the complete type to delete what it holds.
AwardScreen::~AwardScreen() = default;

std::unique_ptr<framework::ImageInst>
AwardScreen::MakeButton(const framework::ImageInst& theImage,
                        const std::shared_ptr<framework::FontInst>& theFont, const std::string& theText) {
    // Paints on a new blank of the same size, so the face passed in stays without a label and can
    // serve for the next button picture.
    std::unique_ptr<framework::ImageInst> image = UIImages::Blank(theImage.width(), theImage.height());
    image->graphics().drawImage(theImage, 0, 0);
    // The lowered scale stays with the font for the later faces.
    while (theFont->stringWidth(theText) > theImage.width() && theFont->scale() > 0.1) {
        // Goes down in steps of 0.1 until the label fits. The lower limit on the scale ends the
        // loop even for a label that never fits.
        theFont->setScale(theFont->scale() - 0.1);
    }
    // Half of the space left over goes on each side: a label 60 wide on a face 100 wide starts at
    // 20. The width is measured after the shrinking, since it depends on the scale.
    UIImages::DrawText(*image, theFont, theText, (theImage.width() - theFont->stringWidth(theText)) / 2,
                       (theImage.height() - theFont->getHeight()) / 2);
    return image;
}

std::unique_ptr<framework::ImageInst>
AwardScreen::MakeGlowButton(const framework::ImageInst& theImage, const framework::ImageInst& theGlowImage,
                            const std::shared_ptr<framework::FontInst>& theFont, const std::string& theText) {
    std::unique_ptr<framework::ImageInst> image = UIImages::Blank(theImage.width(), theImage.height());
    image->graphics().drawImage(theImage, 0, 0);
    // The glow goes between the face and the label; painted last it would cover the text.
    image->graphics().drawImage(theGlowImage, 0, 0);
    // In the constructor's order the font has already been fitted by MakeButton to the same face
    // and label, so nothing shrinks here. The loop serves a call made with a font that has not
    // been fitted.
    while (theFont->stringWidth(theText) > theImage.width() && theFont->scale() > 0.1) {
        theFont->setScale(theFont->scale() - 0.1);
    }
    UIImages::DrawText(*image, theFont, theText, (theImage.width() - theFont->stringWidth(theText)) / 2,
                       (theImage.height() - theFont->getHeight()) / 2);
    return image;
}

int32_t AwardScreen::FadeAlpha() const {
    // The start time is larger than the end time because the counter runs down: 180 gives 255, 90
    // about half of that, and 0 gives 0.
    return RuvCommon::RuvAnimateCurve(FADE_IN_TIME, 0, mFadeInCounter, 255, 0, RuvCommon::CURVE_LINEAR);
}

void AwardScreen::update() {
    // Drawing sets the flag too, but a frame may go undrawn: the flag must not wait for one. It is
    // set where a frame drawn after the last update would have set it.
    if (FadeAlpha() <= 0) {
        mFadedIn = true;
    }
    mRenderManager.update();
    markDirty();
    // Counted down after the test above. With no frame drawn, 180 updates bring the counter to 0
    // and the 181st sets the flag.
    if (mFadeInCounter > 0) {
        --mFadeInCounter;
    }
}

void AwardScreen::draw(framework::Graphics2D& g) {
    const int32_t level = app.mLevel;
    if (level == SHOVEL_LEVEL) {
        g.drawImage(*mBackground, 0, 0);
        g.drawImage(*mShovelImage, 250, 115);
    } else if (level == NOTE_LEVEL) {
        // The doubled scale is for the background alone; it is popped before the note, so the note
        // and the texts keep their normal size.
        g.pushState();
        g.scale(2, 2);
        g.drawImage(*mBackground, -472, -202);
        g.popState();
        if (mZombieNote) {
            g.drawImage(*mZombieNote, 60, 55);
        }
    } else {
        g.drawImage(*mBackground, 0, 0);
        DrawSeedPacket(g, GetAwardSeedForLevel(level));
    }
    mRenderManager.draw(g);
    const int32_t alpha = FadeAlpha();
    const uint32_t colour = IsPaperNote() ? 0x000000u : 0xFFFFFFu;
    // Drawn last so the fade also hides the texts. Alpha goes into the top byte: 128 over white
    // gives 0x80FFFFFF. The clamp matters because a negative value cast to unsigned would turn
    // into an opaque colour.
    g.fillRect(0, 0, 540, 405, (static_cast<uint32_t>(std::max(alpha, 0)) << 24) | colour);
    if (alpha <= 0) {
        mFadedIn = true;
    }
}

void AwardScreen::DrawSeedPacket(framework::Graphics2D& g, int32_t theType) {
    // The packet is painted once and reused, so theType counts only on the first call. That holds
    // because the level does not change while the screen is up.
    if (!mBufferedImage) {
        std::unique_ptr<framework::ImageInst> packet =
            app.imageManager().getImageInst(HixImages::IMAGE_SEEDPACKET_LARGER);
        mBufferedImage = UIImages::Blank(packet->width(), packet->height());
        framework::Graphics2D& pg = mBufferedImage->graphics();
        pg.drawImage(*packet, 0, 0);
        // A seed without a row leaves the packet without a plant, but it still gets a cost from
        // GetCurrentPlantCost.
        if (const AwardSeedRow* row = RowOf(theType)) {
            std::unique_ptr<framework::ImageInst> plant = app.imageManager().getImageInst(row->image);
            // The saved state keeps the plant's scale away from what is painted on the packet
            // afterwards.
            pg.pushState();
            pg.scale(row->factor, row->factor);
            pg.drawImage(*plant, row->x, row->y);
            pg.popState();
        }
        std::shared_ptr<framework::FontInst> font = app.fontManager().getFontInst(HixFonts::FONT_PICO129);
        font->setScale(1.6);
        font->setColor(1, 0, 0, 0);
        const std::string cost = std::to_string(GetCurrentPlantCost(theType));
        // Aligns the cost to the right so that it ends at x 45: a number 20 wide starts at 25.
        UIImages::DrawText(*mBufferedImage, font, cost, 45 - platform::toInt32(font->stringWidth(cost)), 72);
    }
    g.drawImage(*mBufferedImage, 236, 87);
}

void AwardScreen::buttonRelease(double) {
    // The sound is paused only when the interface is enabled, and GameContinue resumes it under
    // the same test. The two conditions have to stay alike, or the sound could stay paused.
    if (app.adAPI->enabled()) {
        app.musicManager().pauseMusic();
        app.soundManager().pauseAll();
    }
    // Disabled before the request, so a second click during the break cannot ask for another one
    // and advance the level twice.
    mStartButton->setDisabled(true);
    // A local reference lets the lambda capture the application instead of this screen, which may
    // be gone when it runs.
    HixApp& theApp = app;
    // With the interface off the continuation runs inside this call and drops this screen: nothing
    // of it is touched after the request.
    theApp.adAPI->GameBreak(theApp.mLevel, [&theApp] { GameContinue(theApp); });
}

void AwardScreen::GameContinue(HixApp& app) {
    if (app.adAPI->enabled()) {
        app.ResumeRequestAudio();
    }
    // The level moves on before the state change, so the intro that follows belongs to the next
    // level.
    app.SaveLevelAdvanced();
    app.stateManager().changeState(HixApp::STATE_LEVEL_INTRO);
}

bool AwardScreen::IsPaperNote() const {
    return app.IsAdventureMode() && app.mLevel == NOTE_LEVEL;
}

int32_t AwardScreen::GetAwardSeedForLevel(int32_t aLevel) {
    // Ten levels make an area and bring eight new seeds, as the fourth and ninth bring none. Level
    // 12 is area 2, place 2: 8 + 2 = 10. From the fifth place one is taken off and at the tenth
    // two, so level 5 gives 4 and level 10 gives 8.
    const int32_t area = (aLevel - 1) / 10 + 1;
    const int32_t subArea = (aLevel - 1) % 10 + 1;
    int32_t seeds = (area - 1) * 8 + subArea;
    if (subArea >= 10) {
        seeds -= 2;
    } else if (subArea >= 5) {
        seeds -= 1;
    }
    // Level 50 reaches 40 exactly: 4 * 8 + 10 - 2. Later levels stay there.
    return std::min(seeds, 40);
}

std::string AwardScreen::GetSeedName(int32_t theType) {
    const AwardSeedRow* row = RowOf(theType);
    return row ? row->name : "";
}

std::string AwardScreen::GetSeedToolTip(int32_t theType) {
    const AwardSeedRow* row = RowOf(theType);
    return row ? row->toolTip : "";
}

int32_t AwardScreen::GetCurrentPlantCost(int32_t theType) {
    const AwardSeedRow* row = RowOf(theType);
    // A seed without a row costs 100, so the packet has a number to print.
    return row ? row->cost : 100;
}

} // namespace hix
