// The board's tutorials and advice, and its menu button, seed-bank drawing, tooltips and cheats.
#include <algorithm>
#include <string>

#include "platform/Numbers.h"
#include "platform/Random.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/MessageWidget.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/UI/ToolTipWidget.h"
#include "games/hix/logic/UI/UIImages.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/logic/Zombies/ZombieDef.h"
#include "games/hix/renderables/ParticleRenderable.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"
#include "games/hix/resources/HixParticles.h"

namespace hix {

namespace {

// Both x values are board coordinates. A conveyor belt bank puts the shovel 14 pixels further
// left. PlaceShovelButton picks between them, so drawing, hit tests and the tooltip should take x
// from there.
constexpr int32_t SHOVEL_X = 401;
constexpr int32_t SHOVEL_X_BELT = 387;
// MakeMenuButton uses this size for the widget and for the blank images it composes, so the
// picture and the clickable area stay equal.
constexpr int32_t MENU_BUTTON_WIDTH = 79;
constexpr int32_t MENU_BUTTON_HEIGHT = 31;
// Below this the pointer is on the lawn, where only street zombies have tooltips.
constexpr int32_t TOOLTIP_MAX_Y = 80;

} // namespace

// ----- Tutorials and advice -----

void Board::SetTutorialState(int32_t theTutorialState) {
    // Runs the entry actions of a tutorial step: message, arrow and countdown changes. Callers
    // decide when a step is reached; UpdateTutorial adds the timed reminders afterwards. A step
    // without a case, such as TUTORIAL_MORESUN_COMPLETED, changes nothing but the stored state.
    const SeedBank& bank = *mSeedBank;
    auto arrowAtSlot = [this, &bank](int32_t theSlot) {
        // Packet positions are relative to the bank, so both origins are added. The result is the
        // middle of the packet's bottom edge, where the arrow points up at it.
        const SeedPacket& packet = *bank.mSeedPackets[theSlot];
        TutorialArrowShow(bank.mX + packet.mX + packet.mWidth / 2, bank.mY + packet.mY + packet.mHeight);
    };
    switch (theTutorialState) {
    case TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER:
        // With a plant already on the lawn this is the second purchase. The player is told about
        // the sun first, and the click hint with its arrow follows 400 updates later from
        // UpdateTutorial.
        if (mPlants.empty()) {
            arrowAtSlot(0);
            DisplayAdvice("[ADVICE_CLICK_SEED_PACKET]", MESSAGE_STYLE_TUTORIAL_LEVEL1_STAY, ADVICE_NONE);
        } else {
            DisplayAdvice("[ADVICE_ENOUGH_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL1_STAY, ADVICE_NONE);
            mTutorialTimer = 400;
        }
        break;
    case TUTORIAL_LEVEL_1_PLANT_PEASHOOTER:
        // Cancels a reminder still counting. Going back to the pick-up step with an empty lawn
        // does not touch the timer, so a leftover count would go on running there.
        mTutorialTimer = -1;
        TutorialArrowRemove();
        if (mPlants.empty()) {
            DisplayAdvice("[ADVICE_CLICK_ON_GRASS]", MESSAGE_STYLE_TUTORIAL_LEVEL1_STAY, ADVICE_NONE);
        } else {
            ClearAdvice(ADVICE_NONE);
        }
        break;
    case TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER:
        DisplayAdvice("[ADVICE_PLANTED_PEASHOOTER]", MESSAGE_STYLE_TUTORIAL_LEVEL1, ADVICE_NONE);
        // Shortens the wait for sky sun to 200, less than half of SUN_COUNTDOWN's 425, while the
        // player waits to afford the next plant.
        mSunCountDown = 200;
        break;
    case TUTORIAL_LEVEL_1_COMPLETED:
        DisplayAdvice("[ADVICE_ZOMBIE_ONSLAUGHT]", MESSAGE_STYLE_TUTORIAL_LEVEL1, ADVICE_NONE);
        // The countdown and its starting value are set together, so anything comparing the two
        // sees a wait that has just begun.
        mZombieCountDown = 100;
        mZombieCountDownStart = 100;
        break;
    case TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER:
    case TUTORIAL_MORESUN_PICK_UP_SUNFLOWER:
        // The 1 is a position in the bank, not a seed kind, although SEED_SUNFLOWER has the same
        // number. The advice text for these steps comes from UpdateTutorial or its caller.
        arrowAtSlot(1);
        break;
    case TUTORIAL_LEVEL_2_PLANT_SUNFLOWER:
    case TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER:
    case TUTORIAL_MORESUN_PLANT_SUNFLOWER:
    case TUTORIAL_MORESUN_REFRESH_SUNFLOWER:
        TutorialArrowRemove();
        break;
    case TUTORIAL_LEVEL_2_COMPLETED:
        // Once a wave has come, the running countdown is kept; resetting it to 1000 then would
        // shift the level's later waves.
        if (mCurrentWave == 0) {
            mZombieCountDown = 1000;
            mZombieCountDownStart = 1000;
        }
        break;
    case TUTORIAL_SHOVEL_PICKUP: {
        DisplayAdvice("[ADVICE_CLICK_SHOVEL]", MESSAGE_STYLE_HINT_STAY, ADVICE_NONE);
        // Must run before the rectangle is read, because on a conveyor belt level it moves the
        // rectangle's x and the arrow would otherwise point at the old place.
        PlaceShovelButton();
        const Rect& shovel = mShovelButtonRect;
        TutorialArrowShow(platform::toInt32(shovel.x + shovel.width / 2),
                          platform::toInt32(shovel.y + shovel.height));
        break;
    }
    case TUTORIAL_SHOVEL_DIG:
        DisplayAdvice("[ADVICE_CLICK_PLANT]", MESSAGE_STYLE_HINT_STAY, ADVICE_NONE);
        TutorialArrowRemove();
        break;
    case TUTORIAL_SHOVEL_KEEP_DIGGING:
        DisplayAdvice("[ADVICE_KEEP_DIGGING]", MESSAGE_STYLE_HINT_STAY, ADVICE_NONE);
        break;
    case TUTORIAL_SHOVEL_COMPLETED:
        // The shovel steps use a message style that stays, so the last text has to be taken down
        // explicitly.
        ClearAdvice(ADVICE_NONE);
        break;
    default:
        break;
    }
    // Stored last, so during the switch mTutorialState still holds the previous step.
    mTutorialState = theTutorialState;
}

// Fires the reminders of the current step, once per expiry. The timer has three meanings: above 0
// it is counting, 0 means due now, and -1 means idle. A timer set to 400 reaches 0 in the 400th
// call, which shows its message and writes -1 so that the next call does not repeat it.
void Board::UpdateTutorial() {
    if (mTutorialTimer > 0) {
        --mTutorialTimer;
    }
    if (mTutorialState == TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER && mTutorialTimer == 0) {
        DisplayAdvice("[ADVICE_CLICK_PEASHOOTER]", MESSAGE_STYLE_TUTORIAL_LEVEL1_STAY, ADVICE_NONE);
        const SeedPacket& packet = *mSeedBank->mSeedPackets[0];
        TutorialArrowShow(mSeedBank->mX + packet.mX + packet.mWidth / 2,
                          mSeedBank->mY + packet.mY + packet.mHeight);
        mTutorialTimer = -1;
    }
    // A range test over the step numbers 5 to 7, which works only while the pick-up, plant and
    // refresh steps stay consecutive.
    if (mTutorialState >= TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER &&
        mTutorialState <= TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER) {
        if (mTutorialTimer == 0) {
            DisplayAdvice("[ADVICE_PLANT_SUNFLOWER2]", MESSAGE_STYLE_TUTORIAL_LEVEL2, ADVICE_NONE);
            // This second reminder hangs on the wave countdown reading exactly 750 before the
            // first wave. If the timer expires in the same update, its message wins and this one
            // is skipped.
            mTutorialTimer = -1;
        } else if (mZombieCountDown == 750 && mCurrentWave == 0) {
            DisplayAdvice("[ADVICE_PLANT_SUNFLOWER3]", MESSAGE_STYLE_TUTORIAL_LEVEL2, ADVICE_NONE);
        }
    }
    if (mTutorialState >= TUTORIAL_MORESUN_PICK_UP_SUNFLOWER &&
        mTutorialState <= TUTORIAL_MORESUN_REFRESH_SUNFLOWER && mTutorialTimer == 0) {
        // Unlike the other reminders here, this one has an advice id, so DisplayAdvice drops it if
        // it was already shown.
        DisplayAdvice("[ADVICE_PLANT_SUNFLOWER5]", MESSAGE_STYLE_TUTORIAL_LATER, ADVICE_PLANT_SUNFLOWER5);
        mTutorialTimer = -1;
    }
    const bool moreSunLevel = mLevel == 3 || mLevel == 4 || mLevel == 6 || mLevel == 7;
    // The level and state tests come before the slot lookup, so slot 1 is read only on those four
    // levels. The offer needs five waves passed, a packet that can be picked up and fewer than
    // three sunflowers: two still qualify, three do not.
    if (moreSunLevel && mTutorialState == TUTORIAL_OFF && mCurrentWave >= 5 && !mShownMoreSunTutorial &&
        mSeedBank->mSeedPackets[1]->CanPickUp() && CountPlantByType(SEED_SUNFLOWER) < 3) {
        DisplayAdvice("[ADVICE_PLANT_SUNFLOWER4]", MESSAGE_STYLE_TUTORIAL_LATER_STAY, ADVICE_NONE);
        // The flag outlives the tutorial, so returning to TUTORIAL_OFF later does not start the
        // offer again.
        mShownMoreSunTutorial = true;
        SetTutorialState(TUTORIAL_MORESUN_PICK_UP_SUNFLOWER);
        // Started after SetTutorialState, which shows the arrow for this step but sets no timer.
        // After 500 updates the follow-up message above becomes due.
        mTutorialTimer = 500;
    }
}

// Takes the previous arrow down first, so the board has at most one. The point given is the
// target's bottom edge, and the arrow sits 10 pixels below it.
void Board::TutorialArrowShow(int32_t x, int32_t y) {
    TutorialArrowRemove();
    mTutorialArrow = mApp->particleManager().spawnParticleSystem(HixParticles::PARTICLE_SEEDPACKETPICK);
    mTutorialArrow->setPosition(x, y + 10);
    // The renderable is given the same particle system, which is why removal must call die() and
    // not just drop the board's pointer.
    mRenderManager.add(std::make_shared<ParticleRenderable>(mTutorialArrow, RENDER_LAYER_TOP));
}

// Ends the effect and then forgets it. With no arrow showing it does nothing, so steps can call it
// without checking.
void Board::TutorialArrowRemove() {
    if (mTutorialArrow) {
        mTutorialArrow->die();
        mTutorialArrow.reset();
    }
}

// True for steps 13 to 15 only; the completed step no longer counts as being in the tutorial.
bool Board::IsInShovelTutorial() {
    return mTutorialState == TUTORIAL_SHOVEL_PICKUP || mTutorialState == TUTORIAL_SHOVEL_DIG ||
           mTutorialState == TUTORIAL_SHOVEL_KEEP_DIGGING;
}

// Ids from 0 to 16 are marked as shown and later calls with them return early, leaving the current
// message in place. ADVICE_NONE falls outside that range, so its messages can repeat freely. The
// id is kept in mHelpIndex so ClearAdvice can tell whose message is up.
void Board::DisplayAdvice(const std::string& theAdvice, int32_t theMessageStyle, int32_t theHelpIndex) {
    if (theHelpIndex >= 0 && theHelpIndex < NUM_ADVICE_IDS) {
        if (mHelpDisplayed[theHelpIndex]) {
            return;
        }
        mHelpDisplayed[theHelpIndex] = true;
    }
    mAdvice->SetLabel(theAdvice, theMessageStyle);
    mHelpIndex = theHelpIndex;
}

// Clears the shown mark before calling DisplayAdvice, which would otherwise return early. The call
// then sets the mark again.
void Board::DisplayAdviceAgain(const std::string& theAdvice, int32_t theMessageStyle, int32_t theHelpIndex) {
    if (theHelpIndex >= 0 && theHelpIndex < NUM_ADVICE_IDS) {
        mHelpDisplayed[theHelpIndex] = false;
    }
    DisplayAdvice(theAdvice, theMessageStyle, theHelpIndex);
}

// A caller naming an id removes only its own message: ClearAdvice(5) while advice 3 is up does
// nothing. ADVICE_NONE removes whatever is showing. The shown marks stay, so clearing an advice
// does not allow it to appear again.
void Board::ClearAdvice(int32_t theHelpIndex) {
    if (theHelpIndex != ADVICE_NONE && theHelpIndex != mHelpIndex) {
        return;
    }
    mAdvice->ClearLabel();
    mHelpIndex = ADVICE_NONE;
}

// ADVICE_NONE gets past the id check whatever is showing; zeroing the duration then leaves the
// widget no display time.
void Board::ClearAdviceImmediately() {
    ClearAdvice(ADVICE_NONE);
    mAdvice->mDuration = 0;
}

// Only a count of exactly 1 takes the singular text; 0 takes the plural. The placeholder lives in
// the translated text, so translation comes first. The number brings its own trailing space:
// "{COUNT}flags" with 3 becomes "3 flags". Only the first placeholder is replaced, and a text
// without one is returned as translated.
std::string Board::Pluralize(int32_t theCount, const std::string& theSingular, const std::string& thePlural) {
    std::string text = mApp->stringManager().translateString(theCount == 1 ? theSingular : thePlural);
    const std::string key = "{COUNT}";
    const size_t at = text.find(key);
    if (at != std::string::npos) {
        text.replace(at, key.size(), std::to_string(theCount) + " ");
    }
    return text;
}

// ----- Menu button, seed-bank drawing, tooltips, cheats -----

void Board::onKeyUp(uint32_t keyCode) {
    if (keyCode != KEY_SPACE || !mMenuButton->visible) {
        return;
    }
    // Unlike the button, the key replaces the play state rather than stacking on it.
    std::shared_ptr<Board> keepAlive = KeepAlive();
    if (mPaused) {
        mPaused = false;
        mApp->stateManager().changeState(HixApp::STATE_PLAY_LEVEL);
    } else {
        // Set before the state change, so code run by changeState already sees the board as
        // paused.
        mPaused = true;
        mApp->stateManager().changeState(HixApp::STATE_OPTIONS_MENU);
    }
}

// The menu button acts on release alone; the listener's other events are accepted and ignored.
void Board::buttonPress(double) {}

void Board::buttonMouseMove(double, double, double) {}

void Board::buttonMouseEnter(double) {}

void Board::buttonDownTick(double) {}

void Board::buttonMouseLeave(double) {}

// Pushes the options menu on top, leaving the play state underneath it. Other button ids are
// ignored.
void Board::buttonRelease(double id) {
    if (id != Menu_button) {
        return;
    }
    mPaused = true;
    mApp->stateManager().pushState(HixApp::STATE_OPTIONS_MENU);
}

// Builds the button's pictures once, from three border pieces and the translated label, so later
// frames draw finished images. Needs the fonts, images and strings to be available.
void Board::MakeMenuButton() {
    mMenuButton = std::make_unique<framework::ImageButtonWidget>(Menu_button, this);
    mMenuButton->resize(465, 0, MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
    mMenuButton->setDisabled(false);

    const std::string label = mApp->stringManager().translateString("[MENU_BUTTON]");
    std::shared_ptr<framework::FontInst> plain =
        mApp->fontManager().getFontInst(HixFonts::FONT_DWARVENRUVCRAFT36GREENINSET);
    std::shared_ptr<framework::FontInst> bright =
        mApp->fontManager().getFontInst(HixFonts::FONT_DWARVENRUVCRAFT36BRIGHTGREENINSET);
    // Scaling has to precede the measuring below, or the label would be centred by its full-size
    // width.
    plain->setScale(0.4);
    bright->setScale(0.4);
    // Centres the label using the plain font's measurements for all pictures, so it does not jump
    // when the bright font takes over. A label 59 wide starts at (79 - 59) / 2 = 10. The extra 5
    // in the height raises the text by 2.5 pixels.
    const double offsetX = (MENU_BUTTON_WIDTH - plain->stringImageWidth(label)) / 2;
    const double offsetY = (MENU_BUTTON_HEIGHT - plain->getHeight() - 5) / 2;

    framework::ImageManager& images = mApp->imageManager();
    auto compose = [&](const char* theLeft, const char* theMiddle, const char* theRight,
                       const std::shared_ptr<framework::FontInst>& theFont, double theX, double theY) {
        std::unique_ptr<framework::ImageInst> image = UIImages::Blank(MENU_BUTTON_WIDTH, MENU_BUTTON_HEIGHT);
        std::unique_ptr<framework::ImageInst> left = images.getImageInst(theLeft);
        std::unique_ptr<framework::ImageInst> middle = images.getImageInst(theMiddle);
        std::unique_ptr<framework::ImageInst> right = images.getImageInst(theRight);
        framework::Graphics2D& g = image->graphics();
        g.drawImage(*left, 0, 0);
        // Each piece starts where the one before it ends, taken from the images' own widths.
        g.drawImage(*middle, left->width(), 0);
        g.drawImage(*right, left->width() + middle->width(), 0);
        UIImages::DrawText(*image, theFont, label, theX, theY);
        return image;
    };
    mMenuButton->mUpImage = compose(HixImages::IMAGE_BUTTON_LEFT, HixImages::IMAGE_BUTTON_MIDDLE,
                                    HixImages::IMAGE_BUTTON_RIGHT, plain, offsetX, offsetY);
    // The pressed picture moves the bright label one pixel right and down, which makes it look
    // pushed in.
    mMenuButton->mDownImage = compose(HixImages::IMAGE_BUTTON_DOWN_LEFT, HixImages::IMAGE_BUTTON_DOWN_MIDDLE,
                                      HixImages::IMAGE_BUTTON_DOWN_RIGHT, bright, offsetX + 1, offsetY + 1);
    mMenuButton->mOverImage = compose(HixImages::IMAGE_BUTTON_LEFT, HixImages::IMAGE_BUTTON_MIDDLE,
                                      HixImages::IMAGE_BUTTON_RIGHT, bright, offsetX, offsetY);
    // The disabled look reuses the normal picture, so mUpImage must already be set here.
    mMenuButton->mDisabledImage = UIImages::Share(*mMenuButton->mUpImage);
    mMenuButton->mDownOffset = {1, 1};
}

// Decides the tooltip's text and place from the pointer on each call. Pause, a lost game and
// stopped time hide it first; then the seed-choosing intro looks for street zombies, and normal
// play looks for the shovel or a seed packet.
void Board::UpdateToolTip() {
    PlaceShovelButton();
    ToolTipWidget& tip = *mToolTip;
    if (mPaused || mGameScene == SCENE_ZOMBIES_WON || mTimeStopCounter > 0) {
        tip.mVisible = false;
        return;
    }
    const framework::CWidgetManager& widgets = mApp->widgetManager();
    // The pointer is in application coordinates; subtracting the board's origin gives the
    // coordinates the hit tests use.
    const int32_t mouseX = platform::toInt32(widgets.lastMouseX - x);
    const int32_t mouseY = platform::toInt32(widgets.lastMouseY - y);
    if (mGameScene != SCENE_LEVEL_INTRO && mouseY > TOOLTIP_MAX_Y) {
        tip.mVisible = false;
        return;
    }
    if (mGameScene == SCENE_LEVEL_INTRO && ChooseSeedsOnCurrentLevel()) {
        Zombie* zombie = ZombieHitTest(mouseX, mouseY);
        // Only zombies lined up for the intro have a name tip, recognised by their special wave
        // number.
        if (zombie == nullptr || zombie->mFromWave != ZOMBIE_WAVE_CUTSCENE) {
            tip.mVisible = false;
            return;
        }
        // The brackets turn the zombie's name into a string key of the kind used throughout, such
        // as "[SHOVEL_TOOLTIP]".
        tip.SetTitle("[" + GetZombieDefinition(zombie->mZombieType).mZombieName + "]");
        tip.SetLabel("");
        tip.SetWarningText("");
        const platform::Rectangle rect = zombie->GetZombieRect();
        tip.mCenter = true;
        tip.mX = platform::toInt32(rect.x + rect.width / 2 + 5);
        tip.mY = platform::toInt32(rect.y + rect.height - 10);
        // A negative width means not measured yet. The image is fetched once and the width kept
        // for later updates.
        if (mSeedChooserWidth < 0) {
            mSeedChooserWidth =
                mApp->imageManager().getImageInst(HixImages::IMAGE_SEEDCHOOSER_BACKGROUND)->width();
        }
        tip.mMinLeft = mSeedChooserWidth;
        tip.mMaxBottom = BOARD_HEIGHT;
        tip.mVisible = true;
        return;
    }
    if (mGameScene != SCENE_PLAYING) {
        return;
    }

    // The same widget serves the intro, which leaves a left limit, centring and a title behind, so
    // all of them are reset before play uses it.
    tip.mMinLeft = 0;
    tip.mMaxBottom = BOARD_HEIGHT;
    tip.SetLabel("");
    tip.SetTitle("");
    tip.SetWarningText("");
    tip.mCenter = false;
    HitResult hit;
    MouseHitTest(mouseX, mouseY, hit);
    if (hit.mObjectType == OBJECT_TYPE_SHOVEL) {
        tip.SetLabel("[SHOVEL_TOOLTIP]");
        tip.mCenter = true;
        tip.mX = platform::toInt32(mShovelButtonRect.x + 35);
        tip.mY = platform::toInt32(mShovelButtonRect.y + 72);
        tip.mVisible = true;
    } else if (hit.mObjectType == OBJECT_TYPE_SEEDPACKET) {
        // The cast relies on the hit test's type, checked just above.
        SeedPacket& packet = *static_cast<SeedPacket*>(hit.mObject);
        tip.SetLabel(GetSeedName(packet.mPacketType));
        // One warning at most, in order of precedence: free planting hides the other reasons, and
        // recharging comes before cost. Packets on a conveyor belt cost nothing, so they get no
        // sun warning.
        if (mEasyPlantingCheat) {
            tip.SetWarningText("[FREE_PLANTING_TOOLTIP]");
        } else if (!packet.mActive) {
            tip.SetWarningText("[WAITING_FOR_SEED]");
        } else if (!CanTakeSunMoney(GetCurrentPlantCost(packet.mPacketType)) && !HasConveyorBeltSeedBank()) {
            tip.SetWarningText("[NOT_ENOUGH_SUN]");
        }
        // Centres the tip over a 50-pixel packet: a tip 90 wide starts (50 - 90) / 2 = 20 pixels
        // left of it. The texts are set before the width is read.
        tip.mX = platform::toInt32(mSeedBank->mX + packet.mX + packet.mOffsetX + (50.0 - tip.mWidth) / 2);
        tip.mY = mSeedBank->mY + packet.mY + 70;
        tip.mVisible = true;
    } else {
        tip.mVisible = false;
    }
}

namespace {

// The description key of each seed kind the seed chooser shows.
struct SeedToolTipRow {
    int32_t seed;
    const char* key;
};
constexpr SeedToolTipRow kSeedToolTips[] = {
    {.seed = Board::SEED_PEASHOOTER, .key = "[PEASHOOTER_TOOLTIP]"},
    {.seed = Board::SEED_SUNFLOWER, .key = "[SUNFLOWER_TOOLTIP]"},
    {.seed = Board::SEED_CHERRYBOMB, .key = "[CHERRY_BOMB_TOOLTIP]"},
    {.seed = Board::SEED_WALLNUT, .key = "[WALL_NUT_TOOLTIP]"},
    {.seed = Board::SEED_SQUASH, .key = "[SQUASH_TOOLTIP]"},
    {.seed = Board::SEED_SNOWPEA, .key = "[SNOW_PEA_TOOLTIP]"},
    {.seed = Board::SEED_CHOMPER, .key = "[CHOMPER_TOOLTIP]"},
    {.seed = Board::SEED_REPEATER, .key = "[REPEATER_TOOLTIP]"},
    {.seed = Board::SEED_PUFFSHROOM, .key = "[PUFF_SHROOM_TOOLTIP]"},
    {.seed = Board::SEED_SUNSHROOM, .key = "[SUN_SHROOM_TOOLTIP]"},
    {.seed = Board::SEED_FUMESHROOM, .key = "[FUME_SHROOM_TOOLTIP]"},
    {.seed = Board::SEED_GRAVEBUSTER, .key = "[GRAVE_BUSTER_TOOLTIP]"},
    {.seed = Board::SEED_EXPLODE_O_NUT, .key = "[EXPLODE_O_NUT_TOOLTIP]"},
};

} // namespace

// Returns the untranslated key. A kind without a row, such as SEED_LEFTPEATER, gives an empty
// text.
std::string Board::GetSeedToolTip(int32_t theType) {
    for (const SeedToolTipRow& row : kSeedToolTips) {
        if (row.seed == theType) {
            return row.key;
        }
    }
    return "";
}

// Returns the x to draw the shovel at, and on a conveyor belt level also moves the clickable
// rectangle there.
int32_t Board::PlaceShovelButton() {
    if (HasConveyorBeltSeedBank()) {
        mShovelButtonRect.x = SHOVEL_X_BELT;
        return SHOVEL_X_BELT;
    }
    return SHOVEL_X;
}

// Places the shovel even when it is hidden. While the cursor carries the shovel, only its empty
// holder is drawn.
void Board::DrawShovel(framework::Graphics2D& g) {
    const int32_t shovelX = PlaceShovelButton();
    if (!mShowShovel) {
        return;
    }
    g.blitImage(*mShovelBankImage, shovelX, 0);
    if (mCursorObject->mCursorType != CURSOR_TYPE_SHOVEL) {
        g.blitImage(*mShovelImage, shovelX + 11, 12);
    }
}

// Gives a slot's x inside the bank, with spacing chosen by slot count. The sixth slot of a
// six-slot bank is at 74 + 54 * 5 = 344, and the eighth belt packet at 5 + 47 * 7 = 334, both left
// of the shovel.
int32_t Board::GetSeedPacketPositionX(int32_t theIndex) {
    if (HasConveyorBeltSeedBank()) {
        return 5 + 47 * theIndex;
    }
    const int32_t slots = mSeedBank->mNumPackets;
    if (slots <= 6) {
        return 74 + 54 * theIndex;
    }
    if (slots == 7) {
        return 85 + 59 * theIndex;
    }
    if (slots == 8) {
        return 81 + 54 * theIndex;
    }
    if (slots == 9) {
        return 80 + 52 * theIndex;
    }
    return 79 + 51 * theIndex;
}

// Modes are tested before the level, so the level matters only when none of them applies. Then
// levels 1 to 5 give as many slots as their number, level 6 still gives 5, and level 7 onwards
// gives 6.
int32_t Board::GetNumSeedsInBank() {
    if (mApp->DaVozorUdovezEvuvu()) {
        return 1;
    }
    if (HasConveyorBeltSeedBank()) {
        return 8;
    }
    if (mApp->IsSurvivalMode()) {
        return 4;
    }
    if (mLevel < 6) {
        return mLevel;
    }
    return mLevel == 6 ? 5 : 6;
}

// ----- Cheats -----

namespace {

// Scales a random draw to the five lawn rows, numbered 0 to 4.
int32_t randomRow() {
    return platform::toInt32(platform::random().next() * 5);
}

} // namespace

void Board::refreshSeedsCheat() {
    // The declared slot count and the vector can differ, so the smaller one bounds the loop.
    const int32_t count = std::min<int32_t>(mSeedBank->mNumPackets, int32_t(mSeedBank->mSeedPackets.size()));
    for (int32_t i = 0; i < count; ++i) {
        SeedPacket& packet = *mSeedBank->mSeedPackets[i];
        // Filled slots come first, so the first empty one ends the search.
        if (packet.mPacketType == SEED_NONE) {
            break;
        }
        if (packet.mRefreshing) {
            packet.mRefreshCounter = 0;
            packet.mRefreshing = false;
            // Activated before FlashIfReady, so the packet is already usable when its readiness is
            // checked.
            packet.Activate();
            packet.FlashIfReady();
        }
    }
}

// Works only in adventure mode up to level 14. Level 4 drops the shovel, level 9 the note, and the
// others a seed packet.
void Board::spawnAwardCheat() {
    if (!mApp->IsAdventureMode() || mLevel > 14) {
        return;
    }
    const std::string_view type = mLevel == 9   ? COIN_NOTE
                                  : mLevel == 4 ? COIN_SHOVEL
                                                : COIN_FINAL_SEED_PACKET;
    AddCoin(200, 200, std::string(type), std::string(COIN_MOTION_COIN));
    mLevelAwardSpawned = true;
}

void Board::freePlantingCheat() {
    mEasyPlantingCheat = true;
}

void Board::previousLevelCheat() {
    // Changing state can release the owner's reference to this board; the local pointer keeps it
    // alive until the method returns.
    std::shared_ptr<Board> keepAlive = KeepAlive();
    if (mApp->IsAdventureMode()) {
        // Changes the application's level, which the restarted intro uses, and stops at 1. In
        // other modes the intro restarts with the level unchanged.
        mApp->mLevel = std::max(mApp->mLevel - 1, 1);
    }
    mApp->stateManager().changeState(HixApp::STATE_LEVEL_INTRO);
}

void Board::nextLevelCheat() {
    std::shared_ptr<Board> keepAlive = KeepAlive();
    if (mApp->IsAdventureMode()) {
        mApp->mLevel = std::min(mApp->mLevel + 1, 14);
        mApp->stateManager().changeState(HixApp::STATE_LEVEL_INTRO);
    } else if (mApp->IsSurvivalMode()) {
        // The old zombies go before the stage number rises and the new stage is set up, so they do
        // not mix with the street zombies placed next.
        KillAllZombies();
        ++mChallenge->mSurvivalStage;
        InitSurvivalStage();
        PlaceStreetZombies();
        mApp->mCutsceneTime = 0;
        mApp->stateManager().changeState(HixApp::STATE_SURVIVAL_REPICK);
    }
}

// Spawns nothing itself: it cuts short whichever countdown is running, the huge wave's first, and
// leaves the spawning to the normal update.
void Board::spawnWaveCheat() {
    if (mHugeWaveCountDown > 0) {
        mHugeWaveCountDown = 1;
    } else {
        mZombieCountDown = 6;
    }
}

// The seven single-zombie cheats differ only in the kind they pass; each picks a fresh random row.
void Board::spawnNormalZombieCheat() {
    AddZombieInRow(ZOMBIE_NORMAL, randomRow(), 1);
}

void Board::spawnScreendoorZombieCheat() {
    AddZombieInRow(ZOMBIE_DOOR, randomRow(), 1);
}

void Board::spawnNewspaperZombieCheat() {
    AddZombieInRow(ZOMBIE_NEWSPAPER, randomRow(), 1);
}

void Board::spawnFootballZombieCheat() {
    AddZombieInRow(ZOMBIE_FOOTBALL, randomRow(), 1);
}

void Board::spawnBucketZombieCheat() {
    AddZombieInRow(ZOMBIE_PAIL, randomRow(), 1);
}

void Board::spawnConeheadZombieCheat() {
    AddZombieInRow(ZOMBIE_TRAFFIC_CONE, randomRow(), 1);
}

void Board::spawnPolevaultZombieCheat() {
    AddZombieInRow(ZOMBIE_POLEVAULTER, randomRow(), 1);
}

void Board::spawnGraveZombieCheat() {
    SpawnZombiesFromGraves();
}

} // namespace hix
