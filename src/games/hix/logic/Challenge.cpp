/*
 * Adds the rules of single modes and levels to the board: the zombie mix and graves of survival,
 * the conveyor belt, and the vase-breaking stages. It keeps little state and works directly on the
 * board's lists and counters, while the board calls its hooks during wave setup and spawning.
 * mSurvivalStage drives both the survival mix and the vase layouts. Breaking a vase takes two
 * steps: a click starts the mallet and stores the cell, and a later update opens the vase once the
 * animation is over. PuzzleNextStageClear empties the lawn and raises the stage.
 */
#include "games/hix/logic/Challenge.h"

#include <cstdlib>
#include <span>
#include <string>

#include "platform/Numbers.h"
#include "platform/Random.h"

#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/Reanimator.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/renderables/GridItemRenderable.h"
#include "games/hix/renderables/ParticleRenderable.h"
#include "games/hix/renderables/ReanimationRenderable.h"
#include "games/hix/resources/HixParticles.h"
#include "games/hix/resources/HixReanims.h"

namespace hix {

namespace {

// Draws from the Game stream. Callers scale the fraction and cut it to an integer, so Rand() * 5
// gives 0 to 4.
double Rand() {
    return platform::random(platform::RandomStream::Game).next();
}

// These countdowns replace the first-wave wait that Board::InitZombieWaves chose; the belt delays
// count updates of the running game.
constexpr int32_t BOWLING_LEVEL_COUNTDOWN = 200;
constexpr int32_t BOWLING_FIRST_BELT_DELAY = 400;
constexpr int32_t LEVEL_10_COUNTDOWN = 100;
constexpr int32_t LEVEL_10_FIRST_BELT_DELAY = 200;
constexpr int32_t MAX_SURVIVAL_GRAVES = 12;
// A grave goes to an empty cell whenever one is left.
constexpr int32_t GRAVE_WEIGHT_EMPTY = 100000;
constexpr int32_t GRAVE_WEIGHT_PLANTED = 1;
// The seed bank waits out of view above the lawn until there is sun to spend.
constexpr int32_t SEED_BANK_HIDDEN_Y = -78;
// Added once per update: from -78 the bank needs 39 updates to reach 0.
constexpr int32_t SEED_BANK_SLIDE_SPEED = 2;
constexpr int32_t LEAF_VASES = 2;

} // namespace

// Both pointers are used later without a null check, so app and board must outlive the challenge.
Challenge::Challenge(HixApp* theApp, Board* theBoard) : app(theApp), mBoard(theBoard) {}

Challenge::~Challenge() = default;

// ----- Hooks of the board -----

void Challenge::InitLevel() {
    // This level starts with three peashooters already on the lawn.
    if (mBoard->mLevel == 5) {
        mBoard->NewPlant(5, 1, SEED_PEASHOOTER);
        mBoard->NewPlant(7, 2, SEED_PEASHOOTER);
        mBoard->NewPlant(6, 3, SEED_PEASHOOTER);
    }
    if (app->DaVozorUdovezEvuvu()) {
        ScaryPotterPopulate();
    }
}

// Only switches kinds on and relies on Board::InitZombieWaves having cleared the flags just
// before. Outside survival it allows nothing.
void Challenge::InitZombieWaves() {
    if (!app->IsSurvivalMode()) {
        return;
    }
    if (mSurvivalStage == 0) {
        // The first stage has a fixed mix; later ones are drawn at random.
        InitZombieWavesFromList({ZOMBIE_NORMAL, ZOMBIE_TRAFFIC_CONE, ZOMBIE_PAIL}, 3);
    } else {
        InitZombieWavesSurvival();
    }
}

// Stops at the shorter of theCount and the list. The entries index mZombieAllowed directly, so
// they must be valid kinds.
void Challenge::InitZombieWavesFromList(const std::vector<int32_t>& theList, int32_t theCount) {
    for (int32_t i = 0; i < theCount && i < static_cast<int32_t>(theList.size()); ++i) {
        mBoard->mZombieAllowed[theList[i]] = true;
    }
}

// Allows the normal zombie, then either the newspaper zombie (about one stage in five) or the
// traffic cone, and then a number of further kinds that grows with the stage.
void Challenge::InitZombieWavesSurvival() {
    mBoard->mZombieAllowed[ZOMBIE_NORMAL] = true;
    if (platform::toInt32(Rand() * 5) == 0) {
        mBoard->mZombieAllowed[ZOMBIE_NEWSPAPER] = true;
    } else {
        mBoard->mZombieAllowed[ZOMBIE_TRAFFIC_CONE] = true;
    }
    // At most seven of the eight kinds are ever allowed, so a free kind is always left.
    int32_t kinds = std::min(mSurvivalStage + 1, 5);
    // A draw that hits an allowed kind doesn't count, so the loop goes on until it has found
    // enough new ones: stage 1 adds 2, stages from 4 on add 5.
    while (kinds > 0) {
        const int32_t kind = platform::toInt32(Rand() * NUM_ZOMBIE_TYPES);
        if (!mBoard->mZombieAllowed[kind]) {
            mBoard->mZombieAllowed[kind] = true;
            --kinds;
        }
    }
}

// Must run after Board::InitZombieWaves, whose countdown it overwrites for the belt levels.
// Current and start value are set together, because the board takes their difference as the time
// elapsed.
void Challenge::StartLevel() {
    if (mBoard->IsWallnutBowlingLevel()) {
        mBoard->mZombieCountDown = BOWLING_LEVEL_COUNTDOWN;
        mBoard->mZombieCountDownStart = BOWLING_LEVEL_COUNTDOWN;
        // One wall-nut is ready at once; the belt delivers the next when its counter runs out.
        mBoard->mSeedBank->AddSeed(SEED_WALLNUT, false);
        mConveyorBeltCounter = BOWLING_FIRST_BELT_DELAY;
    }
    if (mBoard->IsWallnutBowlingLevel()) {
        mShowBowlingLine = true;
    }
    if (app->IsSurvivalMode() && mSurvivalStage == 0) {
        mBoard->DisplayAdvice("[ADVICE_SURVIVE_ENDLESS]", MESSAGE_STYLE_HINT_FAST, ADVICE_SURVIVE_FLAGS);
    }
    if (mBoard->mLevel == 10) {
        mBoard->mZombieCountDown = LEVEL_10_COUNTDOWN;
        mBoard->mZombieCountDownStart = LEVEL_10_COUNTDOWN;
        mConveyorBeltCounter = LEVEL_10_FIRST_BELT_DELAY;
    }
}

// True tells the board to leave its wave clock alone. In vase stages the zombies come out of the
// vases instead.
bool Challenge::UpdateZombieSpawning() {
    return app->DaVozorUdovezEvuvu();
}

// Adds graves with the last wave of a night survival stage. The board calls this before it raises
// mCurrentWave, so the comparison with mNumWaves - 1 still sees the wave being spawned.
void Challenge::SpawnZombieWave() {
    if (!app->IsSurvivalMode() || mBoard->mBackground != BACKGROUND_2_NIGHT ||
        mBoard->mCurrentWave != mBoard->mNumWaves - 1) {
        return;
    }
    // Counted once: the graves of this loop do not count toward the cap.
    const int32_t graves = mBoard->GetGraveStoneCount();
    for (int32_t i = 0; i < mSurvivalStage + 1; ++i) {
        // With 11 graves at stage 3, all four rounds run and the lawn can end up with 15.
        if (graves < MAX_SURVIVAL_GRAVES) {
            GraveDangerSpawnRandomGrave();
        }
    }
}

void Challenge::Update() {
    if (mBoard->mPaused || mBoard->mGameScene != SCENE_PLAYING) {
        return;
    }
    if (mBoard->HasConveyorBeltSeedBank()) {
        UpdateConveyorBelt();
    }
    if (app->DaVozorUdovezEvuvu()) {
        ScaryPotterUpdate();
        SeedBank& bank = *mBoard->mSeedBank;
        const bool hasSun = mBoard->mSunMoney + mBoard->CountSunBeingCollected() > 0;
        // The second test keeps a bank that has begun to slide moving until it is fully in view,
        // even if the sun is spent meanwhile.
        if (bank.mY < 0 && (hasSun || bank.mY > SEED_BANK_HIDDEN_Y)) {
            bank.mVisible = true;
            // Capped at 0 so the bank stops exactly at its resting place.
            bank.mY = std::min(bank.mY + SEED_BANK_SLIDE_SPEED, 0);
        }
    }
}

// Takes the click only when it hits a vase during play in a vase stage; false leaves it to the
// caller. The vase doesn't open here: the mallet has to finish first.
bool Challenge::MouseDown(int32_t, int32_t, HitResult& theHitResult) {
    if (mBoard->mGameScene != SCENE_PLAYING || theHitResult.mObjectType == OBJECT_TYPE_COIN ||
        !app->DaVozorUdovezEvuvu() || theHitResult.mObjectType != OBJECT_TYPE_SCARY_POT ||
        theHitResult.mGridItem == nullptr) {
        return false;
    }
    ScaryPotterMalletPot(theHitResult.mGridItem);
    mBoard->ClearCursor();
    return true;
}

// ----- Survival graves -----

void Challenge::GraveDangerSpawnRandomGrave() {
    // Gathers every cell from column 4 on that can take a grave, so the columns before it stay
    // free of new ones.
    std::vector<WeightedGridArray> cells;
    for (int32_t col = 4; col < GRIDSIZEX; ++col) {
        for (int32_t row = 0; row < GRIDSIZEY; ++row) {
            if (mBoard->CanAddGraveStoneAt(col, row)) {
                const bool planted = mBoard->GetPlantsOnLawn(col, row) != nullptr;
                cells.push_back({planted ? GRAVE_WEIGHT_PLANTED : GRAVE_WEIGHT_EMPTY, col, row});
            }
        }
    }
    // With no cell open to a grave, this round adds none.
    if (cells.empty()) {
        return;
    }
    const WeightedGridArray& cell =
        RuvCommon::RuvPickFromWeightedGridArray(std::span(cells), static_cast<int32_t>(cells.size()));
    GraveDangerSpawnGraveAt(cell.mX, cell.mY);
}

// Removes the plants of the cell before the grave takes their place. The walk goes by index and
// holds each plant, so a death that changes the list doesn't leave a dangling reference.
void Challenge::GraveDangerSpawnGraveAt(int32_t theGridX, int32_t theGridY) {
    for (size_t i = 0; i < mBoard->mPlants.size(); ++i) {
        std::shared_ptr<CPlant> plant = mBoard->mPlants[i];
        if (plant->mPlantCol == theGridX && plant->mRow == theGridY) {
            plant->Die();
        }
    }
    mBoard->mEnableGraveStones = true;
    mBoard->AddAGraveStone(theGridX, theGridY)->AddGraveStoneParticles();
}

// ----- The conveyor belt -----

void Challenge::UpdateConveyorBelt() {
    // Once the level award has dropped, the belt stops moving and delivers nothing more.
    if (mBoard->HasLevelAwardDropped()) {
        return;
    }
    SeedBank& bank = *mBoard->mSeedBank;
    // The belt moves on every update, while a new packet comes only when the counter runs out.
    bank.UpdateConveyorBelt();
    --mConveyorBeltCounter;
    if (mConveyorBeltCounter > 0) {
        return;
    }
    // A fuller belt slows the supply.
    const int32_t onBelt = bank.GetNumSeedsOnConveyorBelt();
    // Up to 4 packets wait 400 updates for the next, 5 or 6 wait 425, and 7 or more wait 500.
    mConveyorBeltCounter = onBelt >= 7 ? 500 : onBelt >= 5 ? 425 : 400;

    std::vector<WeightedArray> picks;
    // Both lists add up to 100, so before the adjustments below a weight reads as a percentage.
    if (mBoard->mLevel == 10) {
        picks = {{SEED_PEASHOOTER, 20}, {SEED_CHERRYBOMB, 20}, {SEED_WALLNUT, 15}, {SEED_REPEATER, 20},
                 {SEED_SNOWPEA, 10},    {SEED_CHOMPER, 5},     {SEED_SQUASH, 10}};
    } else if (mBoard->IsWallnutBowlingLevel()) {
        picks = {{SEED_WALLNUT, 85}, {SEED_EXPLODE_O_NUT, 15}};
    }
    if (picks.empty()) {
        return;
    }
    // Evens out the supply by lowering kinds that are already plentiful or came last. The bowling
    // list has only two kinds and keeps its weights; otherwise four wall-nuts on the belt would
    // push theirs from 85 down to 1.
    if (picks.size() > 2) {
        for (WeightedArray& pick : picks) {
            const int32_t count = bank.CountOfTypeOnConveyorBelt(pick.mItem);
            if (count >= 4) {
                pick.mWeight = 1;
            } else if (count == 3) {
                pick.mWeight = 5;
            } else if (pick.mItem == mLastConveyorSeedType) {
                // Makes a repeat less likely without ruling it out: a peashooter just delivered
                // drops from 20 to 10.
                pick.mWeight /= 2;
            }
        }
    }
    const int32_t seed =
        RuvCommon::RuvPickFromWeightedArray(std::span(picks), static_cast<int32_t>(picks.size()));
    // A full belt takes nothing, yet the pick still counts as the last one.
    bank.AddSeed(seed, false);
    mLastConveyorSeedType = seed;
}

// ----- Vase-breaking stages -----

void Challenge::ScaryPotterPopulate() {
    // Fills the lawn for the current stage. Every cell starts with weight 1; closed columns and
    // used cells go to 0, so no cell gets two vases. The columns must be closed before the first
    // vase is placed.
    if (!app->DaVozorUdovezEvuvu()) {
        return;
    }
    std::vector<WeightedGridArray> cells;
    for (int32_t col = 0; col < GRIDSIZEX; ++col) {
        for (int32_t row = 0; row < GRIDSIZEY; ++row) {
            cells.push_back({1, col, row});
        }
    }
    const int32_t count = static_cast<int32_t>(cells.size());
    auto closeColumns = [&](int32_t theFirst, int32_t theLast) {
        for (int32_t col = theFirst; col <= theLast; ++col) {
            ScaryPotterDontPlaceInCol(col, cells, count);
        }
    };
    // Each helper fills the contents it doesn't use with ZOMBIE_INVALID or SEED_NONE; the vase
    // type decides later which field is read.
    auto seeds = [&](int32_t theSeedType, int32_t theCount) {
        ScaryPotterPlacePot(SCARYPOT_SEED, ZOMBIE_INVALID, theSeedType, theCount, cells, count);
    };
    auto zombies = [&](int32_t theZombieType, int32_t theCount) {
        ScaryPotterPlacePot(SCARYPOT_ZOMBIE, theZombieType, SEED_NONE, theCount, cells, count);
    };
    auto others = [&](int32_t theScaryPotType, int32_t theCount) {
        ScaryPotterPlacePot(theScaryPotType, ZOMBIE_INVALID, SEED_NONE, theCount, cells, count);
    };

    // On a lawn of 9 columns and 5 rows, the vases of each stage exactly fill the open cells: 15,
    // 20, 25, then 35. Changing a count or a closed column therefore means adjusting the other.
    if (mSurvivalStage == 0) {
        closeColumns(0, 5);
        seeds(SEED_PEASHOOTER, 5);
        seeds(SEED_SQUASH, 5);
        zombies(ZOMBIE_NORMAL, 4);
        zombies(ZOMBIE_PAIL, 1);
    } else if (mSurvivalStage == 1) {
        closeColumns(0, 4);
        seeds(SEED_PEASHOOTER, 4);
        seeds(SEED_SQUASH, 4);
        seeds(SEED_SNOWPEA, 5);
        zombies(ZOMBIE_NORMAL, 5);
        zombies(ZOMBIE_PAIL, 1);
        zombies(ZOMBIE_FOOTBALL, 1);
    } else if (mSurvivalStage == 2) {
        closeColumns(0, 2);
        closeColumns(8, 8);
        seeds(SEED_LEFTPEATER, 7);
        seeds(SEED_SQUASH, 2);
        seeds(SEED_SNOWPEA, 3);
        seeds(SEED_WALLNUT, 3);
        zombies(ZOMBIE_NORMAL, 6);
        zombies(ZOMBIE_PAIL, 3);
        others(SCARYPOT_DYNAMITE, 1);
    } else {
        // Every ten stages one normal zombie becomes a football zombie.
        const int32_t extra = RuvCommon::ClampInt(mSurvivalStage / 10, 0, 8);
        closeColumns(0, 1);
        seeds(SEED_LEFTPEATER, 8);
        seeds(SEED_SNOWPEA, 2);
        seeds(SEED_PEASHOOTER, 2);
        seeds(SEED_SQUASH, 5);
        seeds(SEED_WALLNUT, 2);
        others(SCARYPOT_SUN, 1);
        // The two counts shift by the same amount, so the total stays at 9: stage 30 has 5 normal
        // and 4 football zombies, and from stage 80 on there are 0 and 9.
        zombies(ZOMBIE_NORMAL, 8 - extra);
        zombies(ZOMBIE_PAIL, 5);
        zombies(ZOMBIE_FOOTBALL, 1 + extra);
        others(SCARYPOT_DYNAMITE, 1);
    }
    // Runs after the placing, because it picks from the vases already on the lawn.
    if (mSurvivalStage >= 1) {
        ScaryPotterChangePotType(GRIDITEM_STATE_SCARY_POT_LEAF, LEAF_VASES);
    }
}

// Closes a column by taking the weight from its cells. The cells stay in the list, so the count
// passed to later draws remains right.
void Challenge::ScaryPotterDontPlaceInCol(int32_t theCol, std::vector<WeightedGridArray>& theGridArray,
                                          int32_t theCount) {
    for (int32_t i = 0; i < theCount && i < static_cast<int32_t>(theGridArray.size()); ++i) {
        if (theGridArray[i].mX == theCol) {
            theGridArray[i].mWeight = 0;
        }
    }
}

// Places theCount vases with the same contents on random open cells. The caller must leave enough
// cells with weight, since nothing here checks for that.
void Challenge::ScaryPotterPlacePot(int32_t theScaryPotType, int32_t theZombieType, int32_t theSeedType,
                                    int32_t theCount, std::vector<WeightedGridArray>& theGridArray,
                                    int32_t theGridArrayCount) {
    for (int32_t i = 0; i < theCount; ++i) {
        // A reference into the caller's list, so the zero below also closes the cell for the
        // following calls.
        WeightedGridArray& cell =
            RuvCommon::RuvPickFromWeightedGridArray(std::span(theGridArray), theGridArrayCount);
        cell.mWeight = 0;
        auto vase = std::make_shared<GridItem>(app, mBoard);
        vase->mGridItemType = GRIDITEM_SCARY_POT;
        vase->mGridItemState = GRIDITEM_STATE_SCARY_POT_QUESTION;
        vase->mGridX = cell.mX;
        vase->mGridY = cell.mY;
        vase->mSeedType = theSeedType;
        vase->mZombieType = theZombieType;
        vase->mScaryPotType = theScaryPotType;
        mBoard->mGridItems.push_back(vase);
        // The renderable shares the vase with mGridItems, so later changes to its state and
        // contents reach both.
        mBoard->mRenderManager.add(std::make_shared<GridItemRenderable>(vase, RENDER_LAYER_PLANT));
        if (theScaryPotType == SCARYPOT_SUN) {
            // The number of suns is fixed at placement; ScaryPotterOpenPot drops that many.
            vase->mSunCount = RuvCommon::RandRangeInt(1, 3);
        }
    }
}

// Gives up to theCount unopened vases another look. The leaf goes only to vases with a seed
// packet, so it tells the player that a plant is inside.
void Challenge::ScaryPotterChangePotType(int32_t thePotType, int32_t theCount) {
    std::vector<WeightedArray> candidates;
    const std::vector<std::shared_ptr<GridItem>>& items = mBoard->mGridItems;
    for (size_t i = 0; i < items.size(); ++i) {
        const GridItem& item = *items[i];
        // The vases of a cleared stage stay in the list, opened, until the next delete pass: they
        // are no candidates, or the new stage would show fewer leaves.
        if (item.mDead || item.mGridItemType != GRIDITEM_SCARY_POT ||
            item.mGridItemState != GRIDITEM_STATE_SCARY_POT_QUESTION) {
            continue;
        }
        if (thePotType == GRIDITEM_STATE_SCARY_POT_LEAF && item.mScaryPotType != SCARYPOT_SEED) {
            continue;
        }
        // Stores the position in mGridItems, which stays valid because the list doesn't change in
        // this method.
        candidates.push_back({static_cast<int32_t>(i), 1});
    }
    // With fewer candidates than asked, all of them are changed.
    const int32_t count = std::min(theCount, static_cast<int32_t>(candidates.size()));
    for (int32_t i = 0; i < count; ++i) {
        WeightedArray& pick = RuvCommon::RuvPickArrayItemFromWeightedArray(
            std::span(candidates), static_cast<int32_t>(candidates.size()));
        // pick refers into candidates, so the zero keeps the same vase from being drawn again.
        pick.mWeight = 0;
        items[pick.mItem]->mGridItemState = thePotType;
    }
}

// Starts the swing and stores the cell, not the vase. ScaryPotterUpdate looks the vase up again
// afterwards, so one that a blast has opened meanwhile is simply not found.
void Challenge::ScaryPotterMalletPot(GridItem* theScaryPot) {
    mChallengeGridX = theScaryPot->mGridX;
    mChallengeGridY = theScaryPot->mGridY;
    mMalletReanim = app->reanimator().createReanimation(HixReanims::REANIM_HAMMER);
    mMalletReanim->setX(Board::GridToPixelX(mChallengeGridX, mChallengeGridY));
    mMalletReanim->setY(Board::GridToPixelY(mChallengeGridX, mChallengeGridY));
    mMalletReanim->setCurrentTrack("anim_open_pot");
    // Plays once and then marks itself dead, which is what ScaryPotterUpdate waits for.
    mMalletReanim->setLoopType(framework::Reanimation::LOOP_TYPE_ONCE_AND_DIE);
    mMalletReanim->setAnimRate(40);
    mBoard->mRenderManager.add(std::make_shared<ReanimationRenderable>(mMalletReanim, RENDER_LAYER_ABOVE_UI));
    mChallengeState = STATECHALLENGE_SCARY_POTTER_MALLETING;
    app->foleyManager().playFoley(HixFoleyType::SWING);
}

// Closed means not dead, since opening a vase kills it at once. The list still owns the result;
// null means that no closed vase is left in the cell.
GridItem* Challenge::GetClosedScaryPotAt(int32_t theGridX, int32_t theGridY) {
    for (const std::shared_ptr<GridItem>& item : mBoard->mGridItems) {
        if (item->mGridItemType == GRIDITEM_SCARY_POT && !item->mDead && item->mGridX == theGridX &&
            item->mGridY == theGridY) {
            return item.get();
        }
    }
    return nullptr;
}

void Challenge::ScaryPotterUpdate() {
    // Waits for the end of the swing. A missing mallet counts as finished, so the state can't get
    // stuck.
    if (mChallengeState != STATECHALLENGE_SCARY_POTTER_MALLETING ||
        (mMalletReanim != nullptr && !mMalletReanim->mIsDead)) {
        return;
    }
    if (GridItem* vase = GetClosedScaryPotAt(mChallengeGridX, mChallengeGridY)) {
        // Held: the opening adds to the lists the vase lives in.
        std::shared_ptr<GridItem> keep = SharedGridItem(vase);
        ScaryPotterOpenPot(vase);
    }
    // Reset whether or not a vase was found, so that the next click starts from a clean state.
    mChallengeGridX = 0;
    mChallengeGridY = 0;
    if (mMalletReanim != nullptr) {
        mMalletReanim->mIsDead = true;
        mMalletReanim.reset();
    }
    mChallengeState = STATECHALLENGE_NORMAL;
}

// Turns a raw pointer back into the list's shared one, so a caller can keep the item alive. Null
// if the item isn't listed.
std::shared_ptr<GridItem> Challenge::SharedGridItem(GridItem* theGridItem) {
    for (const std::shared_ptr<GridItem>& item : mBoard->mGridItems) {
        if (item.get() == theGridItem) {
            return item;
        }
    }
    return nullptr;
}

// Releases the contents, removes the vase and then checks whether the stage is over. That order
// matters: a zombie from the last vase must already be on the lawn to keep the stage open, and the
// vase must be dead so that it doesn't count as closed.
void Challenge::ScaryPotterOpenPot(GridItem* theScaryPot) {
    // Opened at most once, whichever of the mallet and a blast comes first.
    if (theScaryPot->mDead) {
        return;
    }
    const int32_t gridX = theScaryPot->mGridX;
    const int32_t gridY = theScaryPot->mGridY;
    int32_t x = Board::GridToPixelX(gridX, gridY);
    const int32_t y = Board::GridToPixelY(gridX, gridY);
    switch (theScaryPot->mScaryPotType) {
    case SCARYPOT_DYNAMITE:
        mBoard->AddCoin(x, y, std::string(COIN_DYNAMITE), std::string(COIN_MOTION_COIN));
        break;
    case SCARYPOT_SEED: {
        std::shared_ptr<Coin> packet = mBoard->AddCoin(x + 20, y, std::string(COIN_USABLE_SEED_PACKET),
                                                       std::string(COIN_MOTION_FROM_PLANT));
        packet->mUsableSeedType = theScaryPot->mSeedType;
        break;
    }
    case SCARYPOT_ZOMBIE: {
        std::shared_ptr<Zombie> zombie = mBoard->AddZombieInRow(theScaryPot->mZombieType, gridY, 0);
        // Moves the zombie from its usual entry point to the vase.
        zombie->mPosX = x;
        break;
    }
    case SCARYPOT_SUN:
        // Each further sun appears 15 to the right of the one before, so they don't cover each
        // other.
        for (int32_t i = 0; i < theScaryPot->mSunCount; ++i) {
            mBoard->AddCoin(x, y, std::string(COIN_SUN), std::string(COIN_MOTION_FROM_PLANT));
            x += 15;
        }
        break;
    default:
        break;
    }
    // Read before the vase dies; it only chooses the look of the shards.
    const bool leaf = theScaryPot->mGridItemState == GRIDITEM_STATE_SCARY_POT_LEAF;
    theScaryPot->GridItemDie();
    if (ScaryPotterIsCompleted()) {
        PuzzlePhaseComplete(gridX, gridY);
    }
    app->foleyManager().playFoley(HixFoleyType::BONK);
    app->foleyManager().playFoley(HixFoleyType::VASE_BREAKING);
    std::shared_ptr<framework::ParticleSystem> shatter = app->particleManager().spawnParticleSystem(
        leaf ? HixParticles::PARTICLE_VASESHATTERLEAF : HixParticles::PARTICLE_VASESHATTER);
    shatter->setPosition(x + 20, y);
    mBoard->mRenderManager.add(std::make_shared<ParticleRenderable>(shatter, RENDER_LAYER_PARTICLE + 1));
}

// Opens all closed vases in the 3 by 3 cells around the blast. Each goes through
// ScaryPotterOpenPot, so their contents come out just as with the mallet.
void Challenge::ScaryPotterJackExplode(int32_t thePosX, int32_t thePosY) {
    const int32_t gridX = Board::PixelToGridX(thePosX, thePosY);
    const int32_t gridY = Board::PixelToGridY(thePosX, thePosY);
    // Index walk over the list as it stands: openings add coins and zombies, never grid items.
    for (size_t i = 0; i < mBoard->mGridItems.size(); ++i) {
        // Held for the length of the opening, which kills the item.
        std::shared_ptr<GridItem> item = mBoard->mGridItems[i];
        if (item->mGridItemType == GRIDITEM_SCARY_POT && !item->mDead &&
            std::abs(item->mGridX - gridX) <= 1 && std::abs(item->mGridY - gridY) <= 1) {
            ScaryPotterOpenPot(item.get());
        }
    }
}

// Complete only when no closed vase is left and no zombie with its head is still up. The vases are
// checked first because one of them already settles the answer.
bool Challenge::ScaryPotterIsCompleted() {
    for (const std::shared_ptr<GridItem>& item : mBoard->mGridItems) {
        if (item->mGridItemType == GRIDITEM_SCARY_POT && !item->mDead) {
            return false;
        }
    }
    return !mBoard->AreEnemyZombiesOnScreen();
}

void Challenge::PuzzlePhaseComplete(int32_t, int32_t) {
    // Only starts the fade; clearing the lawn and raising the stage happen in
    // PuzzleNextStageClear.
    mBoard->FadeOutLevel();
}

// Clears the lawn between two stages and moves on to the next. Zombies on the board, plants, grid
// items and loose seed packets go; other coins stay where they are.
void Challenge::PuzzleNextStageClear() {
    app->foleyManager().playFoley(HixFoleyType::HUGEWAVE);
    mBoard->mNextSurvivalStageCounter = 0;
    mBoard->mProgressMeterWidth = 0;
    // Index walks over the lists as they stand: a death may reach rules that add to them.
    for (size_t i = 0; i < mBoard->mZombies.size(); ++i) {
        std::shared_ptr<Zombie> zombie = mBoard->mZombies[i];
        if (zombie->IsOnBoard()) {
            zombie->DieNoLoot();
        }
    }
    for (size_t i = 0; i < mBoard->mPlants.size(); ++i) {
        // Held, so the plant outlives its own death even if the list changes.
        std::shared_ptr<CPlant> plant = mBoard->mPlants[i];
        plant->Die();
    }
    mBoard->RefreshSeedPacketFromCursor();
    for (size_t i = 0; i < mBoard->mCoins.size(); ++i) {
        std::shared_ptr<Coin> coin = mBoard->mCoins[i];
        if (coin->mType == COIN_USABLE_SEED_PACKET) {
            coin->Die();
        }
    }
    for (size_t i = 0; i < mBoard->mGridItems.size(); ++i) {
        // Takes any opened vases still listed as well, so none of the old stage's items stays
        // alive.
        mBoard->mGridItems[i]->GridItemDie();
    }
    // The next ScaryPotterPopulate reads this to choose its layout.
    ++mSurvivalStage;
    mBoard->ClearAdviceImmediately();
    // Lets the coming stage drop an award of its own.
    mBoard->mLevelAwardSpawned = false;
    std::shared_ptr<framework::ParticleSystem> flash =
        app->particleManager().spawnParticleSystem(HixParticles::PARTICLE_SCREENFLASH);
    flash->setPosition(0, 0);
    mBoard->mRenderManager.add(std::make_shared<ParticleRenderable>(flash, RENDER_LAYER_SCREEN_FADE));
}

} // namespace hix
