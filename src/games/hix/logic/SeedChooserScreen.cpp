/*
 * Runs the screen on which the player fills the seed bank before a level. mChosenSeeds has one
 * record per seed type; a click sends a seed between grid and bank with StartFlight, update moves
 * it, and LandFlyingSeed brings it to rest, with mSeedsInFlight counting the open flights.
 * FindSeedInBank and PickedPlantType see only seeds at rest in the bank, so clicks and the start
 * button land the flying ones first. CloseSeedChooser then copies the choice into the packets of
 * the board's SeedBank, where the level finds it.
 */
#include "games/hix/logic/SeedChooserScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/utils/Utils.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/SeedPicture.h"
#include "games/hix/logic/UI/DeferredRelease.h"
#include "games/hix/logic/UI/ScreenPart.h"
#include "games/hix/logic/UI/ToolTipWidget.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"

namespace hix {

namespace {

// The area of a packet that takes the pointer. Grid columns are 50 apart, which leaves a dead
// strip of 4 pixels between packets; rows are 65 apart, so they touch.
constexpr int32_t PACKET_WIDTH = 46;
constexpr int32_t PACKET_HEIGHT = 65;
// Flight lengths in calls of update: a trip between grid and bank, and the shorter slide by one
// place when a gap in the bank closes.
constexpr int32_t FLIGHT_TO_PLACE = 25;
constexpr int32_t FLIGHT_CLOSE_UP = 15;

} // namespace

// Reads the board's seed bank and, outside adventure mode, its challenge, so both must exist
// before this runs. Button faces and texts are drawn once here into images; later calls only show,
// hide, enable or disable them.
SeedChooserScreen::SeedChooserScreen(HixApp* theApp, Board* theBoard) : app(theApp), mBoard(theBoard) {
    resize(0, 0, 460, 405);
    mToolTip = std::make_unique<ToolTipWidget>(app, mBoard);
    framework::FontManager& fonts = app->fontManager();
    const framework::StringManager& strings = app->stringManager();

    mStartButton = std::make_unique<framework::ImageButtonWidget>(Start_Game, this);
    {
        std::shared_ptr<framework::FontInst> font = fonts.getFontInst(HixFonts::FONT_DWARVENRUVCRAFT18YELLOW);
        font->setScale(0.7);
        const std::string caption = strings.translateString("[LETS_ROCK_BUTTON]");
        mStartButton->mUpImage = MakeButton(HixImages::IMAGE_SEEDCHOOSER_BUTTON, font.get(), caption);
        // The font keeps this colour for both glowing faces, until the disabled face sets its own
        // grey. The order of the setColor calls and the faces therefore matters.
        font->setColor(1, 1.5, 1.5, 1.5);
        mStartButton->mDownImage =
            MakeGlowButton(HixImages::IMAGE_SEEDCHOOSER_BUTTON, HixImages::IMAGE_SEEDCHOOSER_BUTTON_GLOW,
                           font.get(), caption);
        mStartButton->mOverImage =
            MakeGlowButton(HixImages::IMAGE_SEEDCHOOSER_BUTTON, HixImages::IMAGE_SEEDCHOOSER_BUTTON_GLOW,
                           font.get(), caption);
        mStartButton->mDownOffset = {1, 1};
        font->setColor(1, 64.0 / 255, 64.0 / 255, 64.0 / 255);
        mStartButton->mDisabledImage =
            MakeButton(HixImages::IMAGE_SEEDCHOOSER_BUTTON_DISABLED, font.get(), caption);
        mStartButton->resize(115, 715, 105, 28);
        // Stays disabled until ClickedSeedInChooser fills the last place in the bank.
        mStartButton->setDisabled(true);
    }

    mLawnViewButton = std::make_unique<framework::ImageButtonWidget>(Lawn_View, this);
    {
        // The title screen's font, which may be damaged: without it the button shows its picture alone.
        std::shared_ptr<framework::FontInst> font = ScreenPart::Font(
            fonts, "seed chooser", "caption on its lawn view button", HixFonts::FONT_TESKANERUV16);
        if (font) {
            font->setScale(0.6);
            font->setColor(1, 42.0 / 255, 42.0 / 255, 90.0 / 255);
        }
        const std::string caption = strings.translateString("[VIEW_LAWN]");
        mLawnViewButton->mUpImage = MakeButton(HixImages::IMAGE_SEEDCHOOSER_BUTTON2, font.get(), caption);
        mLawnViewButton->mDisabledImage =
            MakeButton(HixImages::IMAGE_SEEDCHOOSER_BUTTON2, font.get(), caption);
        mLawnViewButton->mDownImage =
            MakeGlowButton(HixImages::IMAGE_SEEDCHOOSER_BUTTON2, HixImages::IMAGE_SEEDCHOOSER_BUTTON2_GLOW,
                           font.get(), caption);
        mLawnViewButton->mOverImage =
            MakeGlowButton(HixImages::IMAGE_SEEDCHOOSER_BUTTON2, HixImages::IMAGE_SEEDCHOOSER_BUTTON2_GLOW,
                           font.get(), caption);
        mLawnViewButton->mDownOffset = {1, 1};
        mLawnViewButton->resize(20, 720, 75, 18);
        // The view button is offered only in a later survival stage. The stage is read only
        // outside adventure mode. KillDialogBox tests the exact opposite before it enables the
        // button again, so the two conditions have to change together.
        if (app->IsAdventureMode() || mBoard->mChallenge->mSurvivalStage == 0) {
            mLawnViewButton->setVisible(false);
            mLawnViewButton->setDisabled(true);
        }
    }

    for (int32_t i = 0; i < NUM_CHOSEN_SEEDS; ++i) {
        ChosenSeed& seed = mChosenSeeds[i];
        // The array index is the seed type. Other methods index mChosenSeeds with a type and rely
        // on this.
        seed.mSeedType = i;
        platform::Point place;
        GetSeedPositionInChooser(i, place);
        // Start, end and present place are all equal for a seed at rest in the grid.
        seed.mX = seed.mStartX = seed.mEndX = platform::toInt32(place.x);
        seed.mY = seed.mStartY = seed.mEndY = platform::toInt32(place.y);
        seed.mSeedState = ChosenSeed::SEED_IN_CHOOSER;
    }

    // A survival repick: recharges carry over, and the bank is emptied for the new choice.
    SeedBank& bank = *mBoard->mSeedBank;
    if (app->IsSurvivalMode() && mBoard->mChallenge->mSurvivalStage > 0 &&
        mBoard->mGameScene == SCENE_LEVEL_INTRO) {
        for (int32_t k = 0; k < bank.mNumPackets && k < static_cast<int32_t>(bank.mSeedPackets.size()); ++k) {
            const SeedPacket& packet = *bank.mSeedPackets[k];
            // The type is used as an index next, so an empty packet or a type outside the array is
            // passed over.
            if (packet.mPacketType >= 0 && packet.mPacketType < NUM_CHOSEN_SEEDS) {
                mChosenSeeds[packet.mPacketType].mRefreshing = packet.mRefreshing;
                mChosenSeeds[packet.mPacketType].mRefreshCounter = packet.mRefreshCounter;
            }
        }
        // This must follow the loop above, which needs the packet types to know whose recharge it
        // is copying.
        for (int32_t k = 0; k < 6 && k < static_cast<int32_t>(bank.mSeedPackets.size()); ++k) {
            bank.mSeedPackets[k]->mX = mBoard->GetSeedPacketPositionX(k);
            bank.mSeedPackets[k]->mPacketType = SEED_NONE;
        }
        bank.mNumPackets = 4;
    }

    framework::ImageManager& images = app->imageManager();
    mBackground = images.getImageInst(HixImages::IMAGE_SEEDCHOOSER_BACKGROUND);
    mPacketSilhouette = images.getImageInst(HixImages::IMAGE_SEEDPACKETSILHOUETTE);
    mUpsellImage = images.getImageInst(HixImages::IMAGE_SEEDCHOOSER_UPSELL);
    {
        std::shared_ptr<framework::FontInst> font = fonts.getFontInst(HixFonts::FONT_DWARVENRUVCRAFT18YELLOW);
        font->setScale(1.2);
        font->setColor(1, 1, 1, 1);
        const platform::Rectangle box{27, 240, 270, 130};
        mUpsellText = framework::Utils::createStringImage(
            strings.translateString("[SEEDCHOOSER_UPSELL_MESSAGE]"), font,
            platform::Rectangle{0, 0, box.width, box.height}, framework::Utils::JUSTIFY_CENTER);
        if (mUpsellText != nullptr) {
            // The text image is only as large as its lines; it is centred in the box, on whole
            // pixels so that the letters stay sharp.
            platform::Rectangle text{0, 0, static_cast<double>(mUpsellText->width()),
                                     static_cast<double>(mUpsellText->height())};
            framework::Utils::align(text, box, framework::Utils::ALIGN_CENTER,
                                    framework::Utils::ALIGN_CENTER);
            mUpsellTextPosition = {std::floor(text.x), std::floor(text.y)};
        }
    }
    {
        std::shared_ptr<framework::FontInst> font = fonts.getFontInst(HixFonts::FONT_DWARVENRUVCRAFT18YELLOW);
        font->setScale(0.8);
        font->setColor(1, 1, 1, 1);
        mTitle = framework::Utils::createStringImage(strings.translateString("[CHOOSE_YOUR_PLANTS]"), font,
                                                     platform::Rectangle{0, 0, 405, 40},
                                                     framework::Utils::JUSTIFY_LEFT);
    }

    // One dialog is made hidden and used again for each warning. The player's answer is handled by
    // RepickAccepted or RepickRefused.
    mDialogBox = std::make_unique<DialogBox>(*app, mBoard);
    mDialogBox->setVisible(false);
    mDialogBox->mRepickListener = this;
}

SeedChooserScreen::~SeedChooserScreen() = default;

void SeedChooserScreen::Dismiss(HixApp& theApp) {
    // Moving the pointer out empties theApp's member at once, so a second call finds nothing and
    // returns. The local pointer keeps the chooser alive while its widgets are taken out.
    std::shared_ptr<SeedChooserScreen> chooser = std::move(theApp.mSeedChooserScreen);
    if (!chooser) {
        return;
    }
    framework::CWidgetManager& widgets = theApp.widgetManager();
    widgets.removeWidget(chooser.get());
    // The buttons, the dialog and the dialog's own two buttons are separate entries in the widget
    // manager, so each is removed by itself before the chooser that owns them is let go.
    widgets.removeWidget(chooser->mStartButton.get());
    widgets.removeWidget(chooser->mLawnViewButton.get());
    if (chooser->mDialogBox) {
        widgets.removeWidget(chooser->mDialogBox.get());
        widgets.removeWidget(chooser->mDialogBox->mOkButton.get());
        widgets.removeWidget(chooser->mDialogBox->mCancelButton.get());
    }
    // Ownership is passed on instead of ending here, so the chooser is not destroyed by this
    // function's own local pointer.
    DeferredRelease::Later(std::move(chooser));
}

std::unique_ptr<framework::ImageInst> SeedChooserScreen::MakeButton(const char* theImage,
                                                                    framework::FontInst* theFont,
                                                                    const std::string& theText) {
    return MakeGlowButton(theImage, nullptr, theFont, theText);
}

// Paints the button, the glow and the centred caption into a new bitmap of the button's size,
// which leaves the loaded picture unmarked. A null theGlowImage or theFont leaves out that layer.
std::unique_ptr<framework::ImageInst> SeedChooserScreen::MakeGlowButton(const char* theImage,
                                                                        const char* theGlowImage,
                                                                        framework::FontInst* theFont,
                                                                        const std::string& theText) {
    framework::ImageManager& images = app->imageManager();
    std::unique_ptr<framework::ImageInst> button = images.getImageInst(theImage);
    auto face = std::make_unique<framework::ImageInst>(
        std::make_shared<framework::ImageData>(platform::Bitmap(button->width(), button->height(), true, 0)));
    framework::Graphics2D& g = face->graphics();
    g.drawImage(*button, 0, 0);
    if (theGlowImage != nullptr) {
        g.drawImage(*images.getImageInst(theGlowImage), 0, 0);
    }
    if (theFont == nullptr) {
        return face;
    }
    // The font keeps the lowered scale for the faces made after this one.
    while (theFont->stringImageWidth(theText) > button->width() && theFont->scale() > 0.1) {
        // The scale drops in steps of 0.1 until the caption fits. One that is still too wide when
        // the scale reaches about 0.1 is drawn anyway and hangs over both sides equally.
        theFont->setScale(theFont->scale() - 0.1);
    }
    theFont->draw(g, (button->width() - theFont->stringImageWidth(theText)) / 2,
                  (button->height() - theFont->getHeight()) / 2, framework::Utils::toUTF16(theText));
    return face;
}

// ----- Places -----

void SeedChooserScreen::GetSeedPositionInChooser(int32_t theIndex, platform::Point& thePoint) const {
    // Six packets to a row, filled from the left: index 8 is column 2 of row 1, which gives x = 12
    // + 100 = 112 and y = 110 + 65 = 175.
    thePoint.x = 12 + 50 * (theIndex % 6);
    thePoint.y = 110 + 65 * (theIndex / 6);
}

// Taking off the chooser's own x and y turns a place in the tray into chooser coordinates, so a
// flight can run from a grid place to a bank place in one system.
void SeedChooserScreen::GetSeedPositionInBank(int32_t theIndex, platform::Point& thePoint) const {
    const SeedBank& bank = *mBoard->mSeedBank;
    thePoint.x = bank.mX + mBoard->GetSeedPacketPositionX(theIndex) - x;
    thePoint.y = bank.mY + 6 - y;
}

int32_t SeedChooserScreen::BankSize() const {
    return mBoard->mSeedBank->mNumPackets;
}

// Tells whether the player may use this type. The types are unlocked in number order, so a count
// is enough; outside adventure mode the whole array is open.
bool SeedChooserScreen::HasSeedType(int32_t theType) const {
    int32_t count = NUM_CHOSEN_SEEDS;
    if (app->IsAdventureMode()) {
        const int32_t level = app->mLevel;
        // Levels go in areas of ten, and each area adds eight seeds. Level 11 is area 2, sub 1, so
        // 8 + 1 = 9 types are open.
        const int32_t area = 1 + (level - 1) / 10;
        const int32_t sub = (level - 1) % 10 + 1;
        count = 8 * (area - 1) + sub;
        // The fifth and tenth level of an area add no seed. Level 5 gives 5 - 1 = 4, the same as
        // level 4, and level 10 gives 10 - 2 = 8.
        if (sub >= 10) {
            count -= 2;
        } else if (sub >= 5) {
            count -= 1;
        }
        count = std::min(count, 40);
    }
    // The smaller limit also keeps an accepted type inside mChosenSeeds, so callers can index with
    // it.
    return theType >= 0 && theType < std::min(NUM_CHOSEN_SEEDS, count);
}

// A seed still on its way to the bank does not count as picked.
bool SeedChooserScreen::PickedPlantType(int32_t theSeedType) const {
    return theSeedType >= 0 && theSeedType < NUM_CHOSEN_SEEDS &&
           mChosenSeeds[theSeedType].mSeedState == ChosenSeed::SEED_IN_BANK;
}

// Gives SEED_NONE for an empty place and also for one whose seed is still flying towards it.
int32_t SeedChooserScreen::FindSeedInBank(int32_t theIndexInBank) const {
    for (const ChosenSeed& seed : mChosenSeeds) {
        if (HasSeedType(seed.mSeedType) && seed.mSeedState == ChosenSeed::SEED_IN_BANK &&
            seed.mSeedIndexInBank == theIndexInBank) {
            return seed.mSeedType;
        }
    }
    return SEED_NONE;
}

// Takes chooser coordinates and tests where each seed is now, in the grid, in the bank or in
// flight. The lowest type wins where two overlap. The right and lower edges are excluded.
int32_t SeedChooserScreen::SeedHitTest(int32_t theX, int32_t theY) const {
    for (const ChosenSeed& seed : mChosenSeeds) {
        if (HasSeedType(seed.mSeedType) && theX >= seed.mX && theX < seed.mX + PACKET_WIDTH &&
            theY >= seed.mY && theY < seed.mY + PACKET_HEIGHT) {
            return seed.mSeedType;
        }
    }
    return SEED_NONE;
}

// ----- The tick -----

void SeedChooserScreen::update() {
    const framework::CWidgetManager& widgets = app->widgetManager();
    // Kept as the widget manager gives it; ShowToolTip and UpdateCursor take off the chooser's
    // position themselves.
    mLastMouseX = platform::toInt32(widgets.lastMouseX);
    mLastMouseY = platform::toInt32(widgets.lastMouseY);
    // This count is the clock for all flights. It goes up before they move, so a new flight makes
    // its first step in the next update.
    ++mSeedChooserAge;
    for (ChosenSeed& seed : mChosenSeeds) {
        if (!HasSeedType(seed.mSeedType) || (seed.mSeedState != ChosenSeed::SEED_FLYING_TO_BANK &&
                                             seed.mSeedState != ChosenSeed::SEED_FLYING_TO_CHOOSER)) {
            continue;
        }
        // A flight of 25 ticks begun at age 100 has its end time at 125: ages 101 to 124 give
        // points on the way, and 125 lands it.
        seed.mX = RuvCommon::RuvAnimateCurve(seed.mTimeStartMotion, seed.mTimeEndMotion, mSeedChooserAge,
                                             seed.mStartX, seed.mEndX, RuvCommon::CURVE_EASE_IN_OUT);
        seed.mY = RuvCommon::RuvAnimateCurve(seed.mTimeStartMotion, seed.mTimeEndMotion, mSeedChooserAge,
                                             seed.mStartY, seed.mEndY, RuvCommon::CURVE_EASE_IN_OUT);
        if (mSeedChooserAge >= seed.mTimeEndMotion) {
            LandFlyingSeed(seed);
        }
    }
    ShowToolTip();
    UpdateCursor();
    markDirty();
}

// Ends a flight at once, wherever the seed is, by putting it on its end point. A seed at rest is
// left alone, so callers may pass every seed without checking.
void SeedChooserScreen::LandFlyingSeed(ChosenSeed& theChosenSeed) {
    if (theChosenSeed.mSeedState == ChosenSeed::SEED_FLYING_TO_BANK) {
        theChosenSeed.mSeedState = ChosenSeed::SEED_IN_BANK;
    } else if (theChosenSeed.mSeedState == ChosenSeed::SEED_FLYING_TO_CHOOSER) {
        theChosenSeed.mSeedState = ChosenSeed::SEED_IN_CHOOSER;
    } else {
        return;
    }
    theChosenSeed.mTimeStartMotion = 0;
    theChosenSeed.mTimeEndMotion = 0;
    theChosenSeed.mX = theChosenSeed.mEndX;
    theChosenSeed.mY = theChosenSeed.mEndY;
    // Reached only for a seed that was flying, so each flight is counted down once.
    --mSeedsInFlight;
}

// Starts from where the seed is now. The seed must be at rest: starting a second flight on a
// flying one would raise mSeedsInFlight twice for a single landing, and the count would never
// return to 0.
void SeedChooserScreen::StartFlight(ChosenSeed& theSeed, int32_t theEndX, int32_t theEndY, int32_t theTicks,
                                    int32_t theState) {
    theSeed.mStartX = theSeed.mX;
    theSeed.mStartY = theSeed.mY;
    theSeed.mEndX = theEndX;
    theSeed.mEndY = theEndY;
    theSeed.mTimeStartMotion = mSeedChooserAge;
    theSeed.mTimeEndMotion = mSeedChooserAge + theTicks;
    theSeed.mSeedState = theState;
    ++mSeedsInFlight;
}

// ----- Clicks -----

void SeedChooserScreen::onMouseDown(double theX, double theY) {
    // Clicks count only while the player is choosing, with no warning open.
    if (mChooseState != CHOOSE_NORMAL || mDialogBox->visible) {
        return;
    }
    // Landing everything first lets a quick second click act on settled places. ClickedSeedInBank
    // needs this, since FindSeedInBank would miss a flying seed and leave a gap in the row.
    if (mSeedsInFlight > 0) {
        for (ChosenSeed& seed : mChosenSeeds) {
            if (HasSeedType(seed.mSeedType)) {
                LandFlyingSeed(seed);
            }
        }
    }
    const int32_t hit = SeedHitTest(platform::toInt32(theX), platform::toInt32(theY));
    if (hit == SEED_NONE) {
        return;
    }
    ChosenSeed& seed = mChosenSeeds[hit];
    if (seed.mSeedState == ChosenSeed::SEED_IN_BANK) {
        ClickedSeedInBank(seed);
    } else if (seed.mSeedState == ChosenSeed::SEED_IN_CHOOSER) {
        ClickedSeedInChooser(seed);
    }
}

void SeedChooserScreen::ClickedSeedInChooser(ChosenSeed& theChosenSeed) {
    // mSeedsInBank also counts seeds on their way, so a full bank refuses further picks even
    // before the last one lands.
    if (mSeedsInBank == BankSize()) {
        return;
    }
    platform::Point place;
    // The next free place is simply the number of seeds in the bank, because ClickedSeedInBank
    // keeps the row without gaps.
    GetSeedPositionInBank(mSeedsInBank, place);
    StartFlight(theChosenSeed, platform::toInt32(place.x), platform::toInt32(place.y), FLIGHT_TO_PLACE,
                ChosenSeed::SEED_FLYING_TO_BANK);
    theChosenSeed.mSeedIndexInBank = mSeedsInBank;
    ++mSeedsInBank;
    RemoveToolTip();
    app->foleyManager().playFoley(HixFoleyType::DROP);
    // The button is enabled when the last seed sets off, not when it arrives; OnStartButton lands
    // it if the player is quicker.
    if (mSeedsInBank == BankSize()) {
        EnableStartButton(true);
    }
}

// Sends the seed back to its grid place and moves those to its right one place left. With four
// seeds and a click on place 1, the seeds in places 2 and 3 fly to 1 and 2, and place 3 becomes
// free.
void SeedChooserScreen::ClickedSeedInBank(ChosenSeed& theChosenSeed) {
    SeedBank& bank = *mBoard->mSeedBank;
    const int32_t place = theChosenSeed.mSeedIndexInBank;
    for (int32_t i = place + 1; i < BankSize(); ++i) {
        if (i < static_cast<int32_t>(bank.mSeedPackets.size()) &&
            bank.mSeedPackets[i]->mPacketType != SEED_NONE) {
            // The bank's own packet may still hold a type from an earlier hand-over.
            // CloseSeedChooser turns mVisible on again for the packets it fills.
            bank.mSeedPackets[i]->mVisible = false;
        }
        const int32_t resting = FindSeedInBank(i);
        if (resting != SEED_NONE) {
            ChosenSeed& moved = mChosenSeeds[resting];
            platform::Point target;
            GetSeedPositionInBank(i - 1, target);
            // The flight takes the seed out of SEED_IN_BANK, so the search for the next place
            // cannot find it again under its new index.
            StartFlight(moved, platform::toInt32(target.x), platform::toInt32(target.y), FLIGHT_CLOSE_UP,
                        ChosenSeed::SEED_FLYING_TO_BANK);
            moved.mSeedIndexInBank = i - 1;
        }
    }
    if (place < static_cast<int32_t>(bank.mSeedPackets.size()) &&
        bank.mSeedPackets[place]->mPacketType != SEED_NONE) {
        bank.mSeedPackets[place]->mVisible = false;
    }
    platform::Point home;
    GetSeedPositionInChooser(theChosenSeed.mSeedType, home);
    StartFlight(theChosenSeed, platform::toInt32(home.x), platform::toInt32(home.y), FLIGHT_TO_PLACE,
                ChosenSeed::SEED_FLYING_TO_CHOOSER);
    theChosenSeed.mSeedIndexInBank = 0;
    --mSeedsInBank;
    // One place is now free, and the level may only start with a full bank.
    EnableStartButton(false);
    app->foleyManager().playFoley(HixFoleyType::DROP);
}

void SeedChooserScreen::buttonRelease(double id) {
    if (id == Start_Game) {
        OnStartButton();
    } else if (id == Lawn_View) {
        // The choice so far is copied into the bank, which also becomes visible, before the state
        // changes to viewing the lawn.
        CloseSeedChooser();
        mChooseState = CHOOSE_VIEW_LAWN;
    }
}

void SeedChooserScreen::OnStartButton() {
    // Seeds still flying land first, so the bank handed over and the warnings see every choice.
    for (ChosenSeed& seed : mChosenSeeds) {
        if (HasSeedType(seed.mSeedType)) {
            LandFlyingSeed(seed);
        }
    }
    // The warnings belong to adventure mode; in other modes any full bank is accepted.
    if (app->IsAdventureMode()) {
        const bool level11 = mBoard->mLevel == 11;
        // Tested before the sun warning, so on level 11 a choice lacking both brings up this
        // message first.
        if (level11 && !PickedPlantType(SEED_PUFFSHROOM)) {
            DisplayRepickWarningDialog("[SEED_CHOOSER_PUFFSHROOM_WARNING]");
            return;
        }
        if (!PickedPlantType(SEED_SUNFLOWER) && !PickedPlantType(SEED_SUNSHROOM)) {
            DisplayRepickWarningDialog(level11 ? "[SEED_CHOOSER_NIGHT_SUN_WARNING]"
                                               : "[SEED_CHOOSER_SUN_WARNING]");
            return;
        }
    }
    mChooseState = CHOOSE_LEAVE;
    CloseSeedChooser();
}

// Opens the warning and locks both buttons beneath it. onMouseDown ignores clicks while the dialog
// is visible, so the choice stays as it was when the warning appeared. mChooseState is not changed
// here.
void SeedChooserScreen::DisplayRepickWarningDialog(const std::string& theMessage) {
    const framework::StringManager& strings = app->stringManager();
    mDialogBox->resize(129, 58, 279, 256);
    mDialogBox->InitializeDialogBox(
        strings.translateString("[DIALOG_WARNING]"), strings.translateString(theMessage),
        strings.translateString("[DIALOG_BUTTON_YES]"), strings.translateString("[REPICK_BUTTON]"), 2, 2);
    mDialogBox->mDialogType = DialogBox::DIALOG_REPICK;
    mDialogBox->setVisible(true);
    mDialogBox->mOkButton->setVisible(true);
    mDialogBox->mCancelButton->setVisible(true);
    mLawnViewButton->setDisabled(true);
    EnableStartButton(false);
}

// The player starts in spite of the warning, so this ends in the same way as OnStartButton without
// one.
void SeedChooserScreen::RepickAccepted() {
    mChooseState = CHOOSE_LEAVE;
    KillDialogBox();
    CloseSeedChooser();
}

void SeedChooserScreen::RepickRefused() {
    KillDialogBox();
}

void SeedChooserScreen::KillDialogBox() {
    mDialogBox->KillAll();
    // Needs no check of the bank: the dialog opens only from OnStartButton, which takes a full
    // bank, and no seed can be moved while it is open.
    EnableStartButton(true);
    if (!app->IsAdventureMode() && mBoard->mChallenge->mSurvivalStage != 0) {
        mLawnViewButton->setDisabled(false);
    }
}

void SeedChooserScreen::EnableStartButton(bool theEnabled) {
    mStartButton->setDisabled(!theEnabled);
}

// Copies the seeds at rest into the bank's packets, place by place, and shows the bank. The seed
// types are written even for empty places, so an older choice does not remain there.
void SeedChooserScreen::CloseSeedChooser() {
    SeedBank& bank = *mBoard->mSeedBank;
    bank.mVisible = true;
    for (int32_t k = 0; k < BankSize() && k < static_cast<int32_t>(bank.mSeedPackets.size()); ++k) {
        SeedPacket& packet = *bank.mSeedPackets[k];
        const int32_t seedType = FindSeedInBank(k);
        packet.mPacketType = seedType;
        packet.mUpdateImage = true;
        packet.mVisible = true;
        // An empty place gets no recharge values; the fields below keep what they held.
        if (seedType == SEED_NONE) {
            continue;
        }
        const ChosenSeed& seed = mChosenSeeds[seedType];
        // A recharge carried over from the last survival stage goes on from its old counter; other
        // seeds start ready.
        packet.mRefreshCounter = seed.mRefreshing ? seed.mRefreshCounter : 0;
        if (seed.mRefreshing) {
            packet.mRefreshTime = SeedPacket::GetRefreshTime(seedType);
            packet.mRefreshing = true;
            packet.mActive = false;
        } else {
            packet.mRefreshTime = 0;
            packet.mRefreshing = false;
            packet.mActive = true;
        }
        const int32_t refresh = SeedPacket::GetRefreshTime(seedType);
        // Seeds with these two recharge times begin the level recharging even if nothing was
        // carried over, and 3000 is shortened to 2000 for this first wait. This overrides the
        // values set just above.
        if (refresh == 3000 || refresh == 5000) {
            packet.mRefreshTime = refresh == 3000 ? 2000 : 5000;
            packet.mRefreshing = true;
            packet.mActive = false;
            packet.mRefreshCounter = seed.mRefreshCounter;
        }
    }
}

// ----- Tooltip and pointer -----

void SeedChooserScreen::ShowToolTip() {
    if (mChooseState != CHOOSE_NORMAL) {
        RemoveToolTip();
        return;
    }
    // While seeds are flying the tooltip is left as it is, because the places under the pointer
    // are still changing.
    if (mSeedsInFlight > 0) {
        return;
    }
    const int32_t hit = SeedHitTest(mLastMouseX - platform::toInt32(x), mLastMouseY - platform::toInt32(y));
    if (hit == SEED_NONE) {
        RemoveToolTip();
        return;
    }
    // The tip for this seed is already up, so its texts and place are not set again on each tick.
    if (hit == mToolTipSeed) {
        return;
    }
    const ChosenSeed& seed = mChosenSeeds[hit];
    mToolTip->SetWarningText("");
    mToolTip->SetTitle(mBoard->GetSeedName(hit));
    mToolTip->SetLabel(mBoard->GetSeedToolTip(hit));
    platform::Point place;
    if (seed.mSeedState == ChosenSeed::SEED_IN_BANK) {
        GetSeedPositionInBank(seed.mSeedIndexInBank, place);
    } else {
        GetSeedPositionInChooser(hit, place);
    }
    // Centres the tip on a 50 pixel column, then keeps it within the board's width. For a tip 100
    // wide over the first column, 12 + (50 - 100) / 2 = -13, which is clamped to 0.
    const int32_t left = platform::toInt32(place.x + (50 - mToolTip->mWidth) / 2.0);
    mToolTip->mX = RuvCommon::ClampInt(left, 0, BOARD_WIDTH - mToolTip->mWidth);
    mToolTip->mY = platform::toInt32(place.y) + 70;
    mToolTip->mVisible = true;
    mToolTipSeed = hit;
}

void SeedChooserScreen::RemoveToolTip() {
    mToolTip->mVisible = false;
    // Forgetting the seed makes ShowToolTip build the tip anew when the pointer next rests on the
    // same one.
    mToolTipSeed = SEED_NONE;
}

void SeedChooserScreen::UpdateCursor() {
    // The finger also shows over a flying seed and while a warning is open; only the lawn view
    // turns it off.
    const bool overSeed =
        mChooseState != CHOOSE_VIEW_LAWN &&
        SeedHitTest(mLastMouseX - platform::toInt32(x), mLastMouseY - platform::toInt32(y)) != SEED_NONE;
    app->widgetManager().showFinger(overSeed, this);
}

// ----- Drawing -----

framework::ImageInst& SeedChooserScreen::PacketImage(int32_t theSeedType) {
    std::unique_ptr<framework::ImageInst>& image = mPacketImages[theSeedType];
    // Each packet picture is composed once, at its first use, with the cost drawn into it. A later
    // change in the plant's cost does not reach a picture already made.
    if (image == nullptr) {
        image = SeedPicture::ComposePacket(app->imageManager(), HixImages::IMAGE_SEEDBACK, theSeedType,
                                           SeedPicture::BankPacket(theSeedType));
        std::shared_ptr<framework::FontInst> font = app->fontManager().getFontInst(HixFonts::FONT_PICO129);
        font->setColor(1, 0, 0, 0);
        const std::string cost = std::to_string(mBoard->GetCurrentPlantCost(theSeedType));
        framework::Graphics2D& g = image->graphics();
        g.setFont(font);
        // Taking off the text width right-aligns the cost, so numbers of any length end at x = 30.
        g.drawString(cost, 30 - font->stringWidth(cost), 40 + font->getAscent());
    }
    return *image;
}

void SeedChooserScreen::DrawPacket(framework::Graphics2D& g, int32_t theSeedType, double theX, double theY,
                                   double theBrightness) {
    framework::ImageInst& image = PacketImage(theSeedType);
    image.useColor = true;
    // The picture is shared by all draws of this type, both dim and bright, so the colour has to
    // be set each time.
    image.setColor(1, theBrightness, theBrightness, theBrightness);
    g.drawImage(image, theX, theY);
}

void SeedChooserScreen::draw(framework::Graphics2D& g) {
    // On levels without a choice of seeds the chooser draws nothing at all.
    if (!mBoard->ChooseSeedsOnCurrentLevel()) {
        return;
    }
    g.drawImage(*mBackground, 0, 78);
    if (mTitle != nullptr) {
        g.drawImage(*mTitle, 55, 82);
    }
    // Four rows of six places. A seed that has left the grid leaves a dim copy of itself behind,
    // and a place with no usable seed shows the silhouette.
    for (int32_t i = 0; i < 24; ++i) {
        platform::Point place;
        GetSeedPositionInChooser(i, place);
        if (i < NUM_CHOSEN_SEEDS && HasSeedType(i)) {
            if (mChosenSeeds[i].mSeedState != ChosenSeed::SEED_IN_CHOOSER) {
                DrawPacket(g, i, place.x, place.y, 0.25);
            }
        } else {
            g.drawImage(*mPacketSilhouette, place.x, place.y);
        }
    }
    for (int32_t k = 0; k < BankSize(); ++k) {
        // The silhouette stays under a seed that is flying in and goes when the seed lands.
        if (FindSeedInBank(k) == SEED_NONE) {
            platform::Point place;
            GetSeedPositionInBank(k, place);
            g.drawImage(*mPacketSilhouette, place.x, place.y);
        }
    }
    for (const ChosenSeed& seed : mChosenSeeds) {
        if (!HasSeedType(seed.mSeedType)) {
            continue;
        }
        if (seed.mSeedState == ChosenSeed::SEED_IN_CHOOSER) {
            DrawPacket(g, seed.mSeedType, seed.mX, seed.mY, 1);
        } else if (seed.mSeedState == ChosenSeed::SEED_IN_BANK) {
            DrawPacket(g, seed.mSeedType, seed.mX - x, seed.mY - y, 1);
        }
    }
    // Flying seeds come in a second pass so that they pass over the resting ones, whatever their
    // type number.
    for (const ChosenSeed& seed : mChosenSeeds) {
        if (HasSeedType(seed.mSeedType) && (seed.mSeedState == ChosenSeed::SEED_FLYING_TO_BANK ||
                                            seed.mSeedState == ChosenSeed::SEED_FLYING_TO_CHOOSER)) {
            DrawPacket(g, seed.mSeedType, seed.mX, seed.mY, 1);
        }
    }
    if (mBoard->mLevel > 12 || app->IsSurvivalMode()) {
        g.drawImage(*mUpsellImage, 15, 242);
        if (mUpsellText != nullptr) {
            g.drawImage(*mUpsellText, mUpsellTextPosition.x, mUpsellTextPosition.y);
        }
    }
    // Drawn last, so the tip covers the packets and the upsell panel.
    mToolTip->Draw(g);
}

} // namespace hix
