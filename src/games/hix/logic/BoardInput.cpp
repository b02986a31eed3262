// The board's sun, costs and planting rules, and its lawn input and cursor.
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Numbers.h"

#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedChooserScreen.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/renderables/ParticleRenderable.h"
#include "games/hix/resources/HixParticles.h"

namespace hix {

namespace {

// AddSunMoney clamps the balance here: at 9980, a gain of 25 leaves 9990 and the remaining 15 are
// lost.
constexpr int32_t SUN_MONEY_CAP = 9990;
constexpr int32_t OUT_OF_MONEY_FLASH = 70;

// Ties a seed kind to its price and its string key. The key is a literal, so a row owns nothing
// and may be pointed to for the whole run.
struct SeedRow {
    int32_t type;
    int32_t cost;
    const char* name;
};

// Price and name key of every seed kind a packet can show; other kinds cost 100 and have no name.
constexpr SeedRow SEED_ROWS[] = {
    {.type = BoardConstants::SEED_PEASHOOTER, .cost = 100, .name = "[PEASHOOTER]"},
    {.type = BoardConstants::SEED_SUNFLOWER, .cost = 50, .name = "[SUNFLOWER]"},
    {.type = BoardConstants::SEED_CHERRYBOMB, .cost = 150, .name = "[CHERRY_BOMB]"},
    {.type = BoardConstants::SEED_WALLNUT, .cost = 50, .name = "[WALL_NUT]"},
    {.type = BoardConstants::SEED_SQUASH, .cost = 50, .name = "[SQUASH]"},
    {.type = BoardConstants::SEED_SNOWPEA, .cost = 175, .name = "[SNOW_PEA]"},
    {.type = BoardConstants::SEED_CHOMPER, .cost = 150, .name = "[CHOMPER]"},
    {.type = BoardConstants::SEED_REPEATER, .cost = 200, .name = "[REPEATER]"},
    {.type = BoardConstants::SEED_PUFFSHROOM, .cost = 0, .name = "[PUFF_SHROOM]"},
    {.type = BoardConstants::SEED_SUNSHROOM, .cost = 25, .name = "[SUN_SHROOM]"},
    {.type = BoardConstants::SEED_FUMESHROOM, .cost = 75, .name = "[FUME_SHROOM]"},
    {.type = BoardConstants::SEED_GRAVEBUSTER, .cost = 75, .name = "[GRAVE_BUSTER]"},
    {.type = BoardConstants::SEED_EXPLODE_O_NUT, .cost = 100, .name = "[EXPLODE_O_NUT]"},
};

// Scans linearly and returns a pointer into the static table, which callers must not free. Null
// means the kind has no row, and both callers supply their own fallback for it.
const SeedRow* FindSeedRow(int32_t theSeedType) {
    for (const SeedRow& row : SEED_ROWS) {
        if (row.type == theSeedType) {
            return &row;
        }
    }
    return nullptr;
}

// Links a refusal code from CanPlantAt to the hint that MouseDownWithPlant shows. A code without a
// row here, such as PLANTING_NOT_HERE, is refused without a message.
struct PlantingAdvice {
    std::string_view result;
    const char* advice;
    // The same ids are passed to ClearAdvice once a planting spot is accepted, so a new row also
    // needs its own ClearAdvice call there.
    int32_t helpIndex;
};

// clang-format off
constexpr PlantingAdvice PLANTING_ADVICE[] = {
    {.result = BoardConstants::PLANTING_ONLY_ON_GRAVES, .advice = "[ADVICE_GRAVEBUSTERS_ON_GRAVES]",
     .helpIndex = BoardConstants::ADVICE_PLANT_GRAVEBUSTERS_ON_GRAVES},
    {.result = BoardConstants::PLANTING_NOT_PASSED_LINE, .advice = "[ADVICE_NOT_PASSED_LINE]",
     .helpIndex = BoardConstants::ADVICE_PLANT_NOT_PASSED_LINE},
    {.result = BoardConstants::PLANTING_NOT_ON_GRAVE, .advice = "[ADVICE_PLANT_NOT_ON_GRAVE]",
     .helpIndex = BoardConstants::ADVICE_PLANT_NOT_ON_GRAVE},
};
// clang-format on

} // namespace

// ----- Sun, costs and planting rules -----

void Board::UpdateSunSpawning() {
    // Sun falls only by day, and stops as soon as the level end has begun. The countdown is left
    // untouched meanwhile, so it resumes where it stood.
    if (StageIsNight() || mApp->DaVozorUdovezEvuvu() || HasLevelAwardDropped() || HasConveyorBeltSeedBank()) {
        return;
    }
    // The first tutorial level holds the sun back until something has been planted, as long as the
    // player is still being told to pick up or place the peashooter.
    if ((mTutorialState == TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER ||
         mTutorialState == TUTORIAL_LEVEL_1_PLANT_PEASHOOTER) &&
        mPlants.empty()) {
        return;
    }
    // The test is for exactly zero, so the counter must be positive when ticking starts. initLevel
    // seeds it for day stages, and the reload below keeps it going.
    --mSunCountDown;
    if (mSunCountDown != 0) {
        return;
    }
    int32_t x = 67 + RuvCommon::RandRangeInt(0, 370);
    ++mNumSunsFallen;
    // Each sun that has fallen lengthens the next wait by 10 ticks. The counter was raised just
    // above, so the first reload already adds 10 and the fifth adds 50. The random part is added
    // after the clamp, so a wait can exceed SUN_COUNTDOWN_MAX.
    mSunCountDown = std::min(SUN_COUNTDOWN_MAX, SUN_COUNTDOWN + 10 * mNumSunsFallen) +
                    RuvCommon::RandRangeInt(0, SUN_COUNTDOWN_RANGE - 1);
    AddCoin(x, 40, std::string(COIN_SUN), std::string(COIN_MOTION_FROM_SKY));
}

void Board::AddSunMoney(int32_t theAmount) {
    mSunMoney = std::min(SUN_MONEY_CAP, mSunMoney + theAmount);
    mSeedBank->UpdateSunText();
}

// Charges the player if the price can be met and tells the caller whether to go on. On refusal
// nothing is deducted, and the buzzer and the flash counter give the feedback.
bool Board::TakeSunMoney(int32_t theAmount) {
    // The cheat approves every purchase and leaves the balance as it is.
    if (mEasyPlantingCheat) {
        return true;
    }
    // Sun still flying to the bank counts as spendable, but only the balance is reduced. With 75
    // banked and 25 in flight, a price of 100 is accepted and mSunMoney becomes -25 until more sun
    // is added.
    if (theAmount <= mSunMoney + CountSunBeingCollected()) {
        mSunMoney -= theAmount;
        mSeedBank->UpdateSunText();
        return true;
    }
    mApp->foleyManager().playFoley(HixFoleyType::BUZZER);
    mOutOfMoneyCounter = OUT_OF_MONEY_FLASH;
    return false;
}

// Makes the same comparison as TakeSunMoney but changes nothing and plays no sound, so it suits
// callers that only want to know.
bool Board::CanTakeSunMoney(int32_t theAmount) {
    return theAmount <= mSunMoney + CountSunBeingCollected();
}

// Sums the coins already clicked but not yet banked. Sun lying untouched on the lawn is left out,
// since the player may never collect it.
int32_t Board::CountSunBeingCollected() {
    int32_t total = 0;
    for (const std::shared_ptr<Coin>& coin : mCoins) {
        if (coin->IsSun() && coin->mIsBeingCollected) {
            total += coin->GetSunValue();
        }
    }
    return total;
}

int32_t Board::GetCurrentPlantCost(int32_t theSeedType) {
    const SeedRow* row = FindSeedRow(theSeedType);
    // The row pointer is tested, not the cost, because 0 is a real price: the puff-shroom is free.
    return row != nullptr ? row->cost : 100;
}

// Answers with one of the PLANTING_ codes, not a flag, so the caller can explain a refusal. The
// checks run in order and the first that fails decides the code, so moving them changes which hint
// appears.
std::string Board::CanPlantAt(int32_t theGridX, int32_t theGridY, int32_t theType) {
    // This must stay first, because the terrain lookup further down indexes mGridSquareType
    // directly with these values.
    if (theGridX < 0 || theGridX >= GRIDSIZEX || theGridY < 0 || theGridY >= GRIDSIZEY) {
        return std::string(PLANTING_NOT_HERE);
    }
    // Bowling levels allow only columns 0 to 2. The line is tested before graves and plants, so it
    // is the reason given for a far cell whatever stands on it.
    if (IsWallnutBowlingLevel() && theGridX > 2) {
        return std::string(PLANTING_NOT_PASSED_LINE);
    }
    CPlant* plant = GetPlantsOnLawn(theGridX, theGridY);
    GridItem* grave = GetGraveStoneAt(theGridX, theGridY);
    // The grave buster reverses the usual rule: it needs a grave where other seeds need none. It
    // returns here so that the grave check below cannot turn it away.
    if (theType == SEED_GRAVEBUSTER) {
        if (plant != nullptr) {
            return std::string(PLANTING_NOT_HERE);
        }
        return std::string(grave != nullptr ? PLANTING_OK : PLANTING_ONLY_ON_GRAVES);
    }
    if (grave != nullptr) {
        return std::string(PLANTING_NOT_ON_GRAVE);
    }
    if (GetScaryPotAt(theGridX, theGridY) != nullptr) {
        return std::string(PLANTING_NOT_HERE);
    }
    if (mGridSquareType[theGridX][theGridY] == GRIDSQUARE_DIRT) {
        return std::string(PLANTING_NOT_HERE);
    }
    // Anything already growing on the cell blocks it; no seed can be placed on top of another
    // plant.
    return std::string(plant == nullptr ? PLANTING_OK : PLANTING_NOT_HERE);
}

// Returns the bracketed string key, not translated text. The empty fallback matters because a
// std::string cannot be built from a null pointer.
std::string Board::GetSeedName(int32_t theType) {
    const SeedRow* row = FindSeedRow(theType);
    return row != nullptr ? row->name : "";
}

// Counts what mPlants holds at this moment without asking whether a plant is dying, so a count
// taken just after a death depends on what the list still contains.
int32_t Board::CountPlantByType(int32_t theSeedType) {
    return static_cast<int32_t>(
        std::count_if(mPlants.begin(), mPlants.end(),
                      [&](const std::shared_ptr<CPlant>& plant) { return plant->mSeedType == theSeedType; }));
}

int32_t Board::CountSunFlowers() {
    return CountPlantByType(SEED_SUNFLOWER);
}

// ----- Lawn input and cursor -----

void Board::onMouseDown(double x, double y) {
    if (mPaused) {
        return;
    }
    // A rule below may change the state, which drops the application's hold on this board.
    std::shared_ptr<Board> keepAlive = KeepAlive();
    int32_t ix = platform::toInt32(x);
    int32_t iy = platform::toInt32(y);
    HitResult hit;
    MouseHitTest(ix, iy, hit);
    // The challenge gets the click before the ordinary rules. If it claims it, nothing below runs,
    // including the cursor refresh.
    if (mChallenge->MouseDown(ix, iy, hit)) {
        return;
    }
    if (mGameScene == SCENE_ZOMBIES_WON) {
        return;
    }
    // The order sets the priority. Coins can come first without stealing a click meant for a held
    // seed, because MouseHitTest reports them only when the hand is empty or holds the hammer.
    // What the cursor holds then outranks packets and the shovel button.
    if (hit.mObjectType == OBJECT_TYPE_COIN) {
        static_cast<Coin*>(hit.mObject)->MouseDown(ix, iy);
    } else if (mCursorObject->mCursorType == CURSOR_TYPE_SHOVEL) {
        MouseDownWithTool(ix, iy, mCursorObject->mCursorType);
    } else if (IsPlantInCursor()) {
        MouseDownWithPlant(ix, iy);
    } else if (hit.mObjectType == OBJECT_TYPE_SEEDPACKET) {
        static_cast<SeedPacket*>(hit.mObject)->MouseDown(ix, iy);
    } else if (hit.mObjectType == OBJECT_TYPE_SHOVEL) {
        PickUpTool(hit.mObjectType);
    }
    // The click may have picked up, placed or removed something under a mouse that has not moved,
    // so the pointer shape is worked out again at once.
    UpdateCursor();
}

// Finds the topmost target at a board position: seed packet, shovel button, coin, plant, then
// vase. The result is cleared first, so a miss leaves it empty. It only looks, which lets clicks,
// hovering and tools share it.
bool Board::MouseHitTest(int32_t x, int32_t y, HitResult& theHitResult) {
    theHitResult = HitResult();
    // Once the closing fade has started, nothing on the board can be hit.
    if (mBoardFadeOutCounter >= 0) {
        return false;
    }
    const int32_t cursorType = mCursorObject->mCursorType;
    // The hammer counts as an empty hand, so packets and coins stay clickable while it is out.
    const bool handEmpty = cursorType == CURSOR_TYPE_NORMAL || cursorType == CURSOR_TYPE_HAMMER;
    HitResult packetHit;
    if (mSeedBank->MouseHitTest(x, y, packetHit) && handEmpty) {
        theHitResult = packetHit;
        return true;
    }
    // The shovel button is hit whatever the hand holds. With the shovel already out it hides any
    // plant from ToolHitTest, so clicking the button puts the shovel back.
    if (mShowShovel && mShovelButtonRect.contains(x, y)) {
        theHitResult.mObjectType = OBJECT_TYPE_SHOVEL;
        return true;
    }
    if (handEmpty) {
        Coin* best = nullptr;
        for (const std::shared_ptr<Coin>& coin : mCoins) {
            HitResult coinHit;
            if (coin->MouseHitTest(x, y, coinHit) &&
                (best == nullptr || coin->mRenderOrder >= best->mRenderOrder)) {
                best = coin.get();
            }
        }
        if (best != nullptr) {
            theHitResult.mObject = best;
            theHitResult.mObjectType = OBJECT_TYPE_COIN;
            return true;
        }
    }
    if (MouseHitTestPlant(x, y, theHitResult)) {
        return true;
    }
    // Vases are looked for last, so a plant on the same cell takes the hit. They respond only to
    // the normal cursor during play, and not while the mallet is at work.
    if (mApp->DaVozorUdovezEvuvu() && cursorType == CURSOR_TYPE_NORMAL &&
        mChallenge->mChallengeState != STATECHALLENGE_SCARY_POTTER_MALLETING && mGameScene == SCENE_PLAYING) {
        GridItem* vase = GetScaryPotAt(PixelToGridX(x, y), PixelToGridY(x, y));
        if (vase != nullptr) {
            theHitResult.mGridItem = vase;
            theHitResult.mObjectType = OBJECT_TYPE_SCARY_POT;
            return true;
        }
    }
    theHitResult = HitResult();
    return false;
}

bool Board::MouseHitTestPlant(int32_t x, int32_t y, HitResult& theHitResult) {
    CPlant* plant = GetPlantsOnLawn(PixelToGridX(x, y), PixelToGridY(x, y));
    if (plant == nullptr) {
        return false;
    }
    theHitResult.mObject = plant;
    theHitResult.mGridItem = nullptr;
    theHitResult.mObjectType = OBJECT_TYPE_PLANT;
    return true;
}

// Goes through the full hit test, not straight to the lawn, so a plant covered by a higher-ranking
// target is not found. Null means the tool has nothing to act on.
CPlant* Board::ToolHitTest(int32_t x, int32_t y) {
    HitResult hit;
    MouseHitTest(x, y, hit);
    return hit.mObjectType == OBJECT_TYPE_PLANT ? static_cast<CPlant*>(hit.mObject) : nullptr;
}

// Picks one living zombie under the mouse. Where rectangles overlap, the greatest mY wins, which
// is the one lowest on the screen; on a tie the earlier one in the list stays.
Zombie* Board::ZombieHitTest(int32_t theMouseX, int32_t theMouseY) {
    Zombie* best = nullptr;
    for (const std::shared_ptr<Zombie>& zombie : mZombies) {
        if (zombie->IsDeadOrDying() || !zombie->GetZombieRect().contains(theMouseX, theMouseY)) {
            continue;
        }
        if (best == nullptr || zombie->mY > best->mY) {
            best = zombie.get();
        }
    }
    return best;
}

// Tries to place the held seed. A click off the lawn gives the seed back, a refused cell or
// missing sun leaves it in the hand, and success plants it, uses up its source and moves the
// tutorial on.
void Board::MouseDownWithPlant(int32_t x, int32_t y) {
    const int32_t seedType = GetSeedTypeInCursor();
    const int32_t gridX = PlantingPixelToGridX(x, y, seedType);
    const int32_t gridY = PlantingPixelToGridY(x, y, seedType);
    // Leaving the lawn is a way to cancel, so the seed goes back to its packet or coin unspent.
    if (gridX < 0 || gridX >= GRIDSIZEX || gridY < 0 || gridY >= GRIDSIZEY) {
        RefreshSeedPacketFromCursor();
        mApp->foleyManager().playFoley(HixFoleyType::DROP);
        return;
    }
    const std::string result = CanPlantAt(gridX, gridY, seedType);
    if (result != PLANTING_OK) {
        for (const PlantingAdvice& advice : PLANTING_ADVICE) {
            if (result == advice.result) {
                DisplayAdvice(advice.advice, MESSAGE_STYLE_HINT_FAST, advice.helpIndex);
            }
        }
        return;
    }
    ClearAdvice(ADVICE_PLANT_NOT_ON_GRAVE);
    ClearAdvice(ADVICE_PLANT_NOT_PASSED_LINE);
    ClearAdvice(ADVICE_PLANT_GRAVEBUSTERS_ON_GRAVES);
    ClearAdvice(ADVICE_SURVIVE_FLAGS);

    // The kind of source is noted before planting, since it decides both the payment and which
    // packet is marked as used.
    const bool fromBank = mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_BANK;
    // Conveyor seeds are free, and so are seeds from coins. Payment comes after the cell has been
    // accepted, so a refused spot costs nothing, and before AddPlant, so an unpaid plant never
    // appears.
    if (fromBank && !HasConveyorBeltSeedBank() && !TakeSunMoney(GetCurrentPlantCost(seedType))) {
        return;
    }
    AddPlant(gridX, gridY, seedType);
    if (mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_USABLE_COIN) {
        // The cursor holds the coin only weakly, so the coin may be gone by now. The plant stands
        // either way.
        if (std::shared_ptr<Coin> coin = mCursorObject->mCoin.lock()) {
            coin->Die();
        }
        mCursorObject->mCoin.reset();
    } else if (fromBank) {
        const int32_t index = mCursorObject->mSeedBankIndex;
        if (index >= 0 && index < static_cast<int32_t>(mSeedBank->mSeedPackets.size())) {
            mSeedBank->mSeedPackets[index]->WasPlanted();
        }
    }

    // These steps must come before ClearCursor, which treats a tutorial still in its planting
    // state as an abandoned attempt and sends it back to picking up.
    if (mTutorialState == TUTORIAL_LEVEL_1_PLANT_PEASHOOTER) {
        SetTutorialState(mPlants.size() >= 2 ? TUTORIAL_LEVEL_1_COMPLETED
                                             : TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER);
    } else if (mTutorialState == TUTORIAL_LEVEL_2_PLANT_SUNFLOWER) {
        const int32_t sunflowers = CountSunFlowers();
        if (seedType == SEED_SUNFLOWER && sunflowers == 2) {
            DisplayAdvice("[ADVICE_MORE_SUNFLOWERS]", MESSAGE_STYLE_TUTORIAL_LEVEL2, ADVICE_NONE);
        }
        if (sunflowers >= 3) {
            SetTutorialState(TUTORIAL_LEVEL_2_COMPLETED);
        } else {
            // The next prompt depends on whether packet slot 1 has recharged: pick it up if it is
            // ready, otherwise wait for it.
            SetTutorialState(mSeedBank->mSeedPackets[1]->CanPickUp() ? TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER
                                                                     : TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER);
        }
    } else if (mTutorialState == TUTORIAL_MORESUN_PLANT_SUNFLOWER) {
        if (CountSunFlowers() >= 3) {
            SetTutorialState(TUTORIAL_MORESUN_COMPLETED);
            DisplayAdvice("[ADVICE_PLANT_SUNFLOWER5]", MESSAGE_STYLE_TUTORIAL_LATER, ADVICE_PLANT_SUNFLOWER5);
            mTutorialTimer = -1;
        } else {
            SetTutorialState(mSeedBank->mSeedPackets[1]->CanPickUp() ? TUTORIAL_MORESUN_PICK_UP_SUNFLOWER
                                                                     : TUTORIAL_MORESUN_REFRESH_SUNFLOWER);
        }
    }
    ClearCursor();
}

// Uses the tool on the plant under the mouse, then empties the hand. A miss also ends the use,
// with just a drop sound.
void Board::MouseDownWithTool(int32_t x, int32_t y, int32_t theCursorType) {
    CPlant* plant = ToolHitTest(x, y);
    if (plant == nullptr) {
        mApp->foleyManager().playFoley(HixFoleyType::DROP);
        ClearCursor();
        return;
    }
    if (theCursorType == CURSOR_TYPE_SHOVEL) {
        mApp->foleyManager().playFoley(HixFoleyType::USE_SHOVEL);
        plant->Die();
        // The state is set after Die, so the count reflects the plant list as that call leaves it.
        // Moving on from TUTORIAL_SHOVEL_DIG here also stops ClearCursor from returning the lesson
        // to the pick-up step.
        if (mTutorialState == TUTORIAL_SHOVEL_DIG || mTutorialState == TUTORIAL_SHOVEL_KEEP_DIGGING) {
            SetTutorialState(CountPlantByType(SEED_PEASHOOTER) == 1 ? TUTORIAL_SHOVEL_COMPLETED
                                                                    : TUTORIAL_SHOVEL_KEEP_DIGGING);
        }
    }
    ClearCursor();
}

void Board::PickUpTool(int32_t theObjectType) {
    if (theObjectType != OBJECT_TYPE_SHOVEL) {
        return;
    }
    if (mTutorialState == TUTORIAL_SHOVEL_PICKUP) {
        SetTutorialState(TUTORIAL_SHOVEL_DIG);
    }
    mCursorObject->mCursorType = CURSOR_TYPE_SHOVEL;
    mApp->foleyManager().playFoley(HixFoleyType::SHOVEL);
}

// Empties the hand and takes the tutorial back to a step that fits an empty hand. After a
// successful action, the next state must already be set. A held coin seed or packet must be given
// back beforehand, because the packet index is lost here.
void Board::ClearCursor() {
    mCursorObject->mCursorType = CURSOR_TYPE_NORMAL;
    mCursorObject->mType = SEED_NONE;
    mCursorObject->mSeedBankIndex = -1;
    // Ready means that slot 1 exists and can be picked up; the size test keeps a bank with fewer
    // packets from being indexed out of range.
    const bool sunflowerReady = mSeedBank->mSeedPackets.size() > 1 && mSeedBank->mSeedPackets[1]->CanPickUp();
    switch (mTutorialState) {
    case TUTORIAL_LEVEL_1_PLANT_PEASHOOTER:
        SetTutorialState(TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
        break;
    case TUTORIAL_LEVEL_2_PLANT_SUNFLOWER:
    // The waiting state is handled too, so an emptied hand asks for the sunflower again if its
    // packet has recharged meanwhile.
    case TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER:
        SetTutorialState(sunflowerReady ? TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER
                                        : TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER);
        break;
    case TUTORIAL_MORESUN_PLANT_SUNFLOWER:
    case TUTORIAL_MORESUN_REFRESH_SUNFLOWER:
        SetTutorialState(sunflowerReady ? TUTORIAL_MORESUN_PICK_UP_SUNFLOWER
                                        : TUTORIAL_MORESUN_REFRESH_SUNFLOWER);
        break;
    case TUTORIAL_SHOVEL_DIG:
        SetTutorialState(TUTORIAL_SHOVEL_PICKUP);
        break;
    default:
        break;
    }
}

// Cancels a held seed by giving it back to its source. With a tool or nothing in hand, it just
// clears the cursor.
void Board::RefreshSeedPacketFromCursor() {
    if (mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_USABLE_COIN) {
        // The coin may have died while its seed was held (a vase stage cleared): then the seed is
        // simply dropped.
        if (std::shared_ptr<Coin> coin = mCursorObject->mCoin.lock(); coin != nullptr && !coin->mDead) {
            coin->DroppedUsableSeed();
        }
    } else if (mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_BANK) {
        const int32_t index = mCursorObject->mSeedBankIndex;
        if (index >= 0 && index < static_cast<int32_t>(mSeedBank->mSeedPackets.size())) {
            mSeedBank->mSeedPackets[index]->Activate();
        }
    }
    // This must be last: ClearCursor resets the cursor type and packet index that the branches
    // above read.
    ClearCursor();
}

void Board::UpdateCursor() {
    const framework::CWidgetManager& widgets = mApp->widgetManager();
    // Over the seed chooser the pointer is left as it is, so the board does not override it. This
    // test uses the raw mouse position; the board's own tests below need its offset removed.
    if (mApp->mSeedChooserScreen != nullptr &&
        mApp->mSeedChooserScreen->contains(widgets.lastMouseX, widgets.lastMouseY)) {
        return;
    }
    const int32_t mouseX = platform::toInt32(widgets.lastMouseX - x);
    const int32_t mouseY = platform::toInt32(widgets.lastMouseY - y);
    bool showHand = false;
    if (!mPaused && mBoardFadeOutCounter < 0 && mTimeStopCounter <= 0 && mGameScene != SCENE_ZOMBIES_WON) {
        HitResult hit;
        MouseHitTest(mouseX, mouseY, hit);
        switch (hit.mObjectType) {
        case OBJECT_TYPE_SHOVEL:
        case OBJECT_TYPE_COIN:
        case OBJECT_TYPE_SCARY_POT:
            showHand = true;
            break;
        case OBJECT_TYPE_SEEDPACKET:
            // A packet that is recharging or otherwise unavailable gets no hand, so the pointer
            // shows in advance whether a click will work.
            showHand = static_cast<SeedPacket*>(hit.mObject)->CanPickUp();
            break;
        default:
            break;
        }
    }
    // Called with false as well, since that is what takes the hand away once the mouse leaves a
    // target.
    mApp->widgetManager().showFinger(showHand, this);
}

void Board::UpdateMousePosition() {
    UpdateCursor();
    UpdateToolTip();
    // All highlights are dropped before one is set again, so the previous plant does not stay lit
    // when the mouse moves on.
    for (const std::shared_ptr<CPlant>& plant : mPlants) {
        plant->mHighlighted = false;
    }
    const int32_t mouseX = platform::toInt32(mApp->widgetManager().lastMouseX - x);
    const int32_t mouseY = platform::toInt32(mApp->widgetManager().lastMouseY - y);
    if (mApp->DaVozorUdovezEvuvu()) {
        for (const std::shared_ptr<GridItem>& item : mGridItems) {
            if (item->mGridItemType == GRIDITEM_SCARY_POT) {
                item->mHighlighted = false;
            }
        }
        HitResult hit;
        MouseHitTest(mouseX, mouseY, hit);
        if (hit.mObjectType == OBJECT_TYPE_SCARY_POT && hit.mGridItem != nullptr) {
            hit.mGridItem->mHighlighted = true;
            // A lit vase settles the matter, and the shovel highlight is skipped.
            return;
        }
    }
    if (mCursorObject->mCursorType == CURSOR_TYPE_SHOVEL) {
        HighlightPlantsForMouse(mouseX, mouseY);
    }
}

void Board::HighlightPlantsForMouse(int32_t theMouseX, int32_t theMouseY) {
    if (CPlant* plant = ToolHitTest(theMouseX, theMouseY)) {
        plant->mHighlighted = true;
    }
}

int32_t Board::GetSeedTypeInCursor() {
    return IsPlantInCursor() ? mCursorObject->mType : SEED_NONE;
}

bool Board::IsPlantInCursor() {
    return mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_BANK ||
           mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_USABLE_COIN;
}

// Plays the planting sound and raises dust at the cell. The grid position arrives as doubles and
// is converted to whole cells first; the fractions added are pixel offsets from the cell's origin.
void Board::DoPlantingEffects(double theGridX, double theGridY, CPlant*) {
    const double spotX = GridToPixelX(platform::toInt32(theGridX), platform::toInt32(theGridY)) + 27.675;
    const double spotY = GridToPixelY(platform::toInt32(theGridX), platform::toInt32(theGridY)) + 49.95;
    mApp->foleyManager().playFoley(HixFoleyType::PLANT);
    std::shared_ptr<framework::ParticleSystem> dust =
        mApp->particleManager().spawnParticleSystem(HixParticles::PARTICLE_PLANTING);
    dust->setPosition(spotX, spotY);
    // The renderable keeps a share of the particle system, so the dust outlives this call.
    mRenderManager.add(std::make_shared<ParticleRenderable>(dust, RENDER_LAYER_PARTICLE));
}

} // namespace hix
