// The board's waves and zombie spawning, and the street preview zombies.
#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include "framework/resources/foley/FoleyManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/WaveWarning.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/logic/Zombies/ZombieDef.h"
#include "games/hix/logic/Zombies/ZombiePicker.h"
#include "games/hix/renderables/ZombieRenderable.h"

namespace hix {

namespace {

// One kind's wave data, in kind order.
struct ZombieDefinitionRow {
    // Price in wave points. PutZombieInWave takes it from the wave's budget, and PickZombieType
    // skips a kind whose price exceeds what is left.
    int32_t mZombieValue;
    // First level whose waves may hold the kind. An adventure level equal to it also introduces
    // the kind, through GetIntroducedZombieType.
    int32_t mStartingLevel;
    // Counted from 1: 1 lets the kind come from the first wave on.
    int32_t mFirstAllowedWave = 1;
    // Share in the weighted draw, relative to the other kinds on offer. A 0 makes
    // CanZombieSpawnOnLevel refuse the kind, so the flag zombie reaches adventure waves only where
    // PickZombieWaves puts it by name.
    int32_t mPickWeight;
    const char* mZombieName;
};

// clang-format off
constexpr std::array<ZombieDefinitionRow, BoardConstants::NUM_ZOMBIE_TYPES> ZOMBIE_DEFINITIONS = {{
    {.mZombieValue = 1, .mStartingLevel = 1, .mPickWeight = 4000, .mZombieName = "ZOMBIE"},
    {.mZombieValue = 1, .mStartingLevel = 1, .mPickWeight = 0, .mZombieName = "FLAG_ZOMBIE"},
    {.mZombieValue = 2, .mStartingLevel = 3, .mPickWeight = 4000, .mZombieName = "CONEHEAD_ZOMBIE"},
    {.mZombieValue = 2, .mStartingLevel = 6, .mFirstAllowedWave = 5, .mPickWeight = 2000,
     .mZombieName = "POLE_VAULTING_ZOMBIE"},
    {.mZombieValue = 4, .mStartingLevel = 8, .mPickWeight = 3000, .mZombieName = "BUCKETHEAD_ZOMBIE"},
    {.mZombieValue = 2, .mStartingLevel = 11, .mPickWeight = 1000, .mZombieName = "NEWSPAPER_ZOMBIE"},
    {.mZombieValue = 4, .mStartingLevel = 13, .mFirstAllowedWave = 5, .mPickWeight = 3500,
     .mZombieName = "SCREEN_DOOR_ZOMBIE"},
    {.mZombieValue = 7, .mStartingLevel = 16, .mFirstAllowedWave = 5, .mPickWeight = 2000,
     .mZombieName = "FOOTBALL_ZOMBIE"},
}};
// clang-format on

constexpr int32_t LAST_LEVEL_INDEX = static_cast<int32_t>(Board::mZombieWaves.size()) - 1;

// Guards the arrays indexed by kind, since a wave slot can also hold ZOMBIE_INVALID.
bool IsZombieKind(int32_t theZombieType) {
    return theZombieType >= 0 && theZombieType < BoardConstants::NUM_ZOMBIE_TYPES;
}

// The street: 5 columns of 5 spots right of the lawn.
constexpr int STREET_COLUMNS = 5;
constexpr int STREET_ROWS = 5;

} // namespace

// ----- Waves and zombie spawning -----

void Board::InitZombieWaves() {
    // Cleared here because Challenge::InitZombieWaves only switches kinds on; kinds of an earlier
    // stage would otherwise stay allowed.
    mZombieAllowed.fill(false);
    if (mApp->IsAdventureMode()) {
        InitZombieWavesForLevel(mLevel);
    } else {
        mChallenge->InitZombieWaves();
    }
    // Must follow the branches above: the draw reads mZombieAllowed.
    PickZombieWaves();

    mCurrentWave = 0;
    if (mLevel == 2) {
        mZombieCountDown = 5000;
    } else if (mApp->IsSurvivalMode() && mChallenge->mSurvivalStage > 0) {
        mZombieCountDown = 600;
    } else {
        mZombieCountDown = ZOMBIE_COUNTDOWN_FIRST_WAVE;
    }
    // Kept beside the running value so that UpdateZombieSpawning can work out the elapsed time as
    // start minus current.
    mZombieCountDownStart = mZombieCountDown;
    // With no zombies the health sum is 0, which is above -1, so an empty lawn can't cut the wait
    // for the first wave short.
    mZombieHealthToNextWave = -1;
    mZombieHealthWaveStart = 0;
    mHugeWaveCountDown = 0;
    mProgressMeterWidth = 0;
    mLevelAwardSpawned = false;
}

void Board::InitZombieWavesForLevel(int32_t theForLevel) {
    for (int32_t kind = 0; kind < NUM_ZOMBIE_TYPES; ++kind) {
        mZombieAllowed[kind] = CanZombieSpawnOnLevel(kind, theForLevel);
    }
}

bool Board::CanZombieSpawnOnLevel(int32_t theZombieType, int32_t theLevel) {
    // Two tests must both pass: the starting level and weight from the definitions, then the
    // per-level table of the board.
    ZombieDef def = GetZombieDefinition(theZombieType);
    if (theLevel < def.mStartingLevel || def.mPickWeight == 0) {
        return false;
    }
    // Only the football zombie has no row, and its starting level lies beyond every level.
    if (theZombieType >= static_cast<int32_t>(mZombieAllowedLevels.size())) {
        return false;
    }
    // Levels count from 1 and columns from 0, so level 1 reads column 0. Levels past the end read
    // the last column. The bound comes from mZombieWaves, so each row here needs at least as many
    // columns as that table has entries.
    return mZombieAllowedLevels[theZombieType][RuvCommon::ClampInt(theLevel - 1, 0, LAST_LEVEL_INDEX)];
}

// Returns a copy, so callers can't alter the table. An unknown kind gets the defaults of ZombieDef
// instead of an out-of-range read.
ZombieDef Board::GetZombieDefinition(int32_t theZombieType) {
    ZombieDef def;
    if (IsZombieKind(theZombieType)) {
        const ZombieDefinitionRow& row = ZOMBIE_DEFINITIONS[theZombieType];
        def.mZombieValue = row.mZombieValue;
        def.mStartingLevel = row.mStartingLevel;
        def.mFirstAllowedWave = row.mFirstAllowedWave;
        def.mPickWeight = row.mPickWeight;
        def.mZombieName = row.mZombieName;
    }
    return def;
}

// Composes all waves in advance. Each wave gets a budget of points that grows with its number;
// forced zombies (flag, introduced and missing kinds) are paid first, even beyond the budget, and
// the rest is spent on weighted draws. The allowed kinds must be set before the call. Outside
// adventure and survival, mNumWaves is used as it stands.
void Board::PickZombieWaves() {
    if (mApp->IsAdventureMode()) {
        mNumWaves = mZombieWaves[RuvCommon::ClampInt(mLevel - 1, 0, LAST_LEVEL_INDEX)];
    } else if (mApp->IsSurvivalMode()) {
        mNumWaves = GetNumWavesPerSurvivalStage();
    }
    // The cap also keeps the fill loop below finite: for a wave past the limit PutZombieInWave
    // drops the zombie without spending points or a slot, and the loop waits for one of the two to
    // run out.
    if (mNumWaves > MAX_ZOMBIE_WAVES) {
        platform::log::write("WARN", "A board holds at most " + std::to_string(MAX_ZOMBIE_WAVES) +
                                         " waves; " + std::to_string(mNumWaves) + " asked.");
        mNumWaves = MAX_ZOMBIE_WAVES;
    }
    // Lists of earlier stages beyond this stage's waves would otherwise still read as zombies.
    for (auto& wave : mZombiesInWave) {
        wave.fill(ZOMBIE_INVALID);
    }

    ZombiePicker picker;
    ZombiePickerInit(picker);
    const int32_t intro = GetIntroducedZombieType();
    const int32_t survivalStage = mApp->IsSurvivalMode() ? mChallenge->mSurvivalStage : 0;
    for (int32_t w = 0; w < mNumWaves; ++w) {
        // A fresh picker for each wave, so points, slots and kind counts don't carry over.
        ZombiePickerInitForWave(picker);
        if (survivalStage > 0) {
            // Counts waves across stages, so the budget keeps rising instead of starting over. If
            // a stage had 20 waves, the first wave of stage 1 would get 20 * 2 / 5 + 1 = 9 points.
            picker.mZombiePoints =
                platform::toInt32((survivalStage * GetNumWavesPerSurvivalStage() + w) * 2 / 5.0) + 1;
        } else {
            // Integer division: waves 0 to 2 get 1 point, waves 3 to 5 get 2, wave 9 gets 4.
            picker.mZombiePoints = w / 3 + 1;
        }
        if (IsFlagWave(w)) {
            // Taken before the budget is raised, so the number of normal zombies follows the plain
            // budget. On wave 9 with 4 points, basic is 4 and the budget becomes 10; four normal
            // zombies and the flag zombie cost 5 and leave 5.
            const int32_t basic = std::min(picker.mZombiePoints, 8);
            picker.mZombiePoints = platform::toInt32(picker.mZombiePoints * 2.5);
            for (int32_t i = 0; i < basic; ++i) {
                PutZombieInWave(ZOMBIE_NORMAL, w, picker);
            }
            PutZombieInWave(ZOMBIE_FLAG, w, picker);
        }
        // Multiplies only what the flag wave's forced zombies left over: the 5 points of the
        // example above become 15 on level 10.
        if (IsWallnutBowlingLevel()) {
            picker.mZombiePoints *= 4;
        } else if (mLevel == 10) {
            picker.mZombiePoints *= 3;
        }
        const bool lastWave = w == mNumWaves - 1;
        // Only an even wave count has a middle wave.
        if (intro != ZOMBIE_INVALID && (w == mNumWaves / 2.0 || lastWave)) {
            // Placed without asking the budget. Wave 5 of 10 has 2 points, so a kind worth 4
            // leaves -2 and the draw below adds nobody.
            PutZombieInWave(intro, w, picker);
        }
        // Comes after the introduced kind, which is then already counted and isn't added a second
        // time.
        if (mApp->IsAdventureMode() && lastWave) {
            PutInMissingZombies(w, picker);
        }
        // Every turn takes a slot and at least 1 point, as the cheapest kinds cost 1 and the
        // fallback is the normal zombie. The slot limit ends waves whose budget is larger than
        // their room.
        while (picker.mZombiePoints > 0 && picker.mZombieCount < MAX_ZOMBIES_IN_WAVE) {
            PutZombieInWave(PickZombieType(picker.mZombiePoints, w, picker), w, picker);
        }
    }
}

void Board::ZombiePickerInit(ZombiePicker& theZombiePicker) {
    ZombiePickerInitForWave(theZombiePicker);
}

void Board::ZombiePickerInitForWave(ZombiePicker& theZombiePicker) {
    theZombiePicker = ZombiePicker();
}

// Appends one zombie to a wave and books it in the picker: slot, points and kind count. The picker
// must be the one started for this same wave, since its mZombieCount is the next free slot.
void Board::PutZombieInWave(int32_t theZombieType, int32_t theWaveNumber, ZombiePicker& theZombiePicker) {
    const int32_t slot = theZombiePicker.mZombieCount;
    if (theWaveNumber < 0 || theWaveNumber >= MAX_ZOMBIE_WAVES || slot < 0 || slot >= MAX_ZOMBIES_IN_WAVE) {
        platform::log::write("WARN", "Zombie " + std::to_string(theZombieType) + " dropped: wave " +
                                         std::to_string(theWaveNumber) + " has no slot " +
                                         std::to_string(slot) + ".");
        return;
    }
    auto& wave = mZombiesInWave[theWaveNumber];
    wave[slot] = theZombieType;
    theZombiePicker.mZombieCount = slot + 1;
    // Readers stop at the first ZOMBIE_INVALID. A full wave has no room for that mark, so they
    // must stop at the end of the array as well.
    if (slot + 1 < MAX_ZOMBIES_IN_WAVE) {
        wave[slot + 1] = ZOMBIE_INVALID;
    }
    // May fall below zero, because forced zombies are not checked against the budget.
    theZombiePicker.mZombiePoints -= GetZombieDefinition(theZombieType).mZombieValue;
    if (IsZombieKind(theZombieType)) {
        ++theZombiePicker.mZombieTypeCount[theZombieType];
    }
}

// Collects the kinds that are allowed, due by this wave and affordable, then draws one by weight.
// Survival bends the first wave and some weights by the flags completed so far.
int32_t Board::PickZombieType(int32_t theZombiePoints, int32_t theWaveIndex, ZombiePicker&) {
    const bool survival = mApp->IsSurvivalMode();
    const int32_t flags = survival ? GetSurvivalFlagsCompleted() : 0;
    // In later survival stages the stronger kinds come in earlier waves.
    const int32_t earlier =
        survival ? RuvCommon::RuvAnimateCurve(18, 50, flags, 0, 15, RuvCommon::CURVE_LINEAR) : 0;
    // The first record stays a fresh one (the normal zombie) when no kind fits.
    std::array<WeightedArray, NUM_ZOMBIE_TYPES> candidates{};
    int32_t count = 0;
    for (int32_t kind = 0; kind < NUM_ZOMBIE_TYPES; ++kind) {
        const ZombieDef def = GetZombieDefinition(kind);
        int32_t firstAllowedWave = def.mFirstAllowedWave;
        // Survival can allow the flag zombie too; its weight stays 0 here.
        int32_t weight = def.mPickWeight;
        if (survival) {
            // Never below 1, the first wave: with an advance of 15, a kind due from wave 5 gives
            // max(-10, 1) = 1.
            firstAllowedWave = std::max(firstAllowedWave - earlier, 1);
            if (kind == ZOMBIE_NORMAL) {
                // The normal zombie, and the traffic cone below, grow rarer as flags are
                // completed, so the other allowed kinds take a larger share of the draw.
                weight = RuvCommon::RuvAnimateCurve(10, 50, flags, 4000, 400, RuvCommon::CURVE_LINEAR);
            } else if (kind == ZOMBIE_TRAFFIC_CONE) {
                weight = RuvCommon::RuvAnimateCurve(10, 50, flags, 4000, 1000, RuvCommon::CURVE_LINEAR);
            }
        }
        // The index counts from 0 and firstAllowedWave from 1, hence the + 1: a value of 5 first
        // lets the kind in at index 4.
        if (!mZombieAllowed[kind] || theWaveIndex + 1 < firstAllowedWave ||
            theZombiePoints < def.mZombieValue) {
            continue;
        }
        // Fitting kinds are packed at the front, so count alone bounds the draw.
        candidates[count].mItem = kind;
        candidates[count].mWeight = weight;
        ++count;
    }
    return RuvCommon::RuvPickFromWeightedArray(candidates, count);
}

// Finds the kind whose starting level is exactly this one: level 8 gives the buckethead row, level
// 9 gives none. Level 1 is left out because the normal zombie starts there and would count as
// introduced.
int32_t Board::GetIntroducedZombieType() {
    if (!mApp->IsAdventureMode() || mLevel == 1) {
        return ZOMBIE_INVALID;
    }
    for (int32_t kind = 0; kind < NUM_ZOMBIE_TYPES; ++kind) {
        if (GetZombieDefinition(kind).mStartingLevel == mLevel) {
            return kind;
        }
    }
    return ZOMBIE_INVALID;
}

// Adds one of each kind that the level allows and this wave still lacks, whatever the points left
// or the kind's first wave. The counts cover this wave alone, not the earlier ones.
void Board::PutInMissingZombies(int32_t theWaveNumber, ZombiePicker& theZombiePicker) {
    for (int32_t kind = 0; kind < NUM_ZOMBIE_TYPES; ++kind) {
        if (theZombiePicker.mZombieTypeCount[kind] == 0 && CanZombieSpawnOnLevel(kind, mLevel)) {
            PutZombieInWave(kind, theWaveNumber, theZombiePicker);
        }
    }
}

void Board::SetZombieDefinitions() {
    // The definitions are a fixed table that GetZombieDefinition reads: there is nothing to set.
}

// An adventure level of fewer than 10 waves forms a single flag section, so its last wave is the
// flag wave. Relies on mNumWaves being set already.
int32_t Board::GetNumWavesPerFlag() {
    if (mApp->IsAdventureMode() && mNumWaves < 10) {
        return mNumWaves;
    }
    return 10;
}

bool Board::IsFlagWave(int32_t theWaveNumber) {
    if (mApp->IsAdventureMode() && mLevel == 1) {
        return false;
    }
    const int32_t wavesPerFlag = GetNumWavesPerFlag();
    // No waves yet: the remainder is undefined and matches nothing.
    if (wavesPerFlag <= 0) {
        return false;
    }
    // The last wave of each section: with 10 waves per flag these are indexes 9, 19 and so on;
    // with 5 waves in the level it is index 4.
    return theWaveNumber % wavesPerFlag == wavesPerFlag - 1;
}

// One tick of the wave clock. The order matters: graves rise even during a huge wave warning, the
// warning holds the clock, and a challenge may take over before the clock moves. At 5 the coming
// wave is announced, at 0 it spawns, and then the wait for the next one is chosen.
void Board::UpdateZombieSpawning() {
    if (mTutorialState == TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER ||
        mTutorialState == TUTORIAL_LEVEL_1_PLANT_PEASHOOTER ||
        mTutorialState == TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER) {
        return;
    }
    if (HasLevelAwardDropped()) {
        return;
    }
    if (mRiseFromGraveCounter > 0) {
        --mRiseFromGraveCounter;
        if (mRiseFromGraveCounter == 0) {
            SpawnZombiesFromGraves();
        }
    }
    // While the warning runs, the return keeps mZombieCountDown where it was.
    if (mHugeWaveCountDown != 0) {
        --mHugeWaveCountDown;
        if (mHugeWaveCountDown != 0) {
            return;
        }
        ClearAdvice(ADVICE_HUGE_WAVE);
        NextWaveComing();
        // The decrement below brings this to 0, so the huge wave spawns in this same tick. It also
        // skips the value 5, which would start the warning again.
        mZombieCountDown = 1;
    }
    if (mChallenge->UpdateZombieSpawning()) {
        return;
    }
    const bool survival = mApp->IsSurvivalMode();
    if (mCurrentWave == mNumWaves && !survival) {
        return;
    }
    --mZombieCountDown;
    // After the last survival wave the clock times the end of the stage instead. The fade starts
    // only on the tick that reaches exactly 0; later ticks count on below it.
    if (survival && mCurrentWave == mNumWaves) {
        if (mZombieCountDown == 0) {
            FadeOutLevel();
        }
        return;
    }
    // Brings the next wave forward once the newest wave is weak enough. A minimum time must have
    // passed, and the last test ensures that the clock is only ever shortened. The newest wave is
    // mCurrentWave - 1, as mCurrentWave already names the next.
    if (mZombieCountDown > 5 && mZombieCountDownStart - mZombieCountDown > ZOMBIE_COUNTDOWN_MIN &&
        TotalZombiesHealthInWave(mCurrentWave - 1) <= mZombieHealthToNextWave &&
        mZombieCountDown > SPAWN_DELAY_AFTER_HEALTH_TRIGGER) {
        mZombieCountDown = SPAWN_DELAY_AFTER_HEALTH_TRIGGER;
    }
    if (mZombieCountDown == 5) {
        if (IsFlagWave(mCurrentWave)) {
            mHugeWaveCountDown = HUGE_WAVE_WARNING_TIME;
            mWaveWarning->showHugeWave(HUGE_WAVE_WARNING_TIME);
            // Leaves the clock at 5 until the warning above has run out; that branch then makes
            // the announcement itself.
            return;
        }
        NextWaveComing();
    }
    if (mZombieCountDown != 0) {
        return;
    }

    // Raises mCurrentWave. From here on mCurrentWave - 1 is the wave just spawned, and
    // IsFlagWave(mCurrentWave) asks about the one to come.
    SpawnZombieWave();
    mZombieHealthWaveStart = TotalZombiesHealthInWave(mCurrentWave - 1);
    if (survival && mCurrentWave == mNumWaves) {
        mZombieHealthToNextWave = 0;
        mZombieCountDown = ZOMBIE_COUNTDOWN_BEFORE_REPICK;
    } else if (IsFlagWave(mCurrentWave) && !IsWallnutBowlingLevel()) {
        // At 0 the wait before a flag wave is cut short only when the spawned wave has no health
        // left.
        mZombieHealthToNextWave = 0;
        mZombieCountDown = ZOMBIE_COUNTDOWN_BEFORE_FLAG;
    } else {
        // The next wave may come early once health is down to a random share: from 1000 at a share
        // of 0.6, that is 600 or less.
        const double share = RuvCommon::RandRangeFloat(0.5, 0.65);
        mZombieHealthToNextWave = platform::toInt32(share * mZombieHealthWaveStart);
        mZombieCountDown =
            ZOMBIE_COUNTDOWN + platform::toInt32(platform::random().next() * ZOMBIE_COUNTDOWN_RANGE);
    }
    mZombieCountDownStart = mZombieCountDown;
}

// Called just before the spawn, while mCurrentWave is still the index of the coming wave.
void Board::NextWaveComing() {
    if (mCurrentWave + 1 == mNumWaves && !mApp->IsSurvivalMode()) {
        mWaveWarning->showFinalWave(FINAL_WAVE_CAPTION_TIME);
    }
    if (mCurrentWave == 0) {
        mApp->foleyManager().playFoley(HixFoleyType::AWOOGA);
    }
}

void Board::SpawnZombieWave() {
    // Runs before the increment below, because the challenge compares mCurrentWave with the last
    // wave.
    mChallenge->SpawnZombieWave();
    // A wave beyond the composed ones (only a cheat can ask for one) holds nobody.
    if (mCurrentWave >= 0 && mCurrentWave < std::min(mNumWaves, int32_t{MAX_ZOMBIE_WAVES})) {
        const auto& wave = mZombiesInWave[mCurrentWave];
        for (int32_t kind : wave) {
            if (kind == ZOMBIE_INVALID) {
                break;
            }
            AddZombie(kind, mCurrentWave);
        }
    }
    if (mCurrentWave == mNumWaves - 1) {
        // Only starts the delay; UpdateZombieSpawning counts it down and then raises the grave
        // zombies.
        mRiseFromGraveCounter = GRAVE_RISE_DELAY;
    }
    if (IsFlagWave(mCurrentWave)) {
        mFlagRaiseCounter = FLAG_RAISE_TIME;
    }
    ++mCurrentWave;
}

// Sums what is left of one wave. A shield counts for a fifth: body 200 and shield 100 give 220.
// Dying zombies no longer count, so they can't hold back the next wave.
int32_t Board::TotalZombiesHealthInWave(int32_t theWaveIndex) {
    int32_t total = 0;
    for (const std::shared_ptr<Zombie>& zombie : mZombies) {
        if (zombie->mFromWave == theWaveIndex && !zombie->IsDeadOrDying()) {
            total += zombie->mBodyHealth + zombie->mHelmHealth + zombie->mShieldHealth / 5;
        }
    }
    return total;
}

// Refreshes the weight of each row, then draws one. Only mWeight is rewritten; the rest of each
// entry in mRowPickingArray carries over from pick to pick.
int32_t Board::PickRowForNewZombie(int32_t theZombieType) {
    for (int32_t row = 0; row < GRIDSIZEY; ++row) {
        SmoothArray& entry = mRowPickingArray[row];
        if (!RowCanHaveZombieType(row, theZombieType)) {
            entry.mWeight = 0;
            continue;
        }
        // The waves since the row's mower started: it is spared for two waves, then half spared.
        const int32_t wavesSinceMower = mCurrentWave - mWaveRowGotLawnMowered[row];
        if (wavesSinceMower <= 1) {
            // Small but not 0, so a zombie still finds a row when the mowers of all open rows have
            // just run.
            entry.mWeight = 0.01;
        } else if (wavesSinceMower == 2) {
            entry.mWeight = 0.5;
        } else {
            entry.mWeight = 1;
        }
    }
    return RuvCommon::RuvPickFromSmoothArray(mRowPickingArray, GRIDSIZEY);
}

bool Board::RowCanHaveZombies(int32_t theRow) {
    // The range test must come first, as it protects the index into mPlantRow.
    return theRow >= 0 && theRow < GRIDSIZEY && mPlantRow[theRow] != PLANTROW_DIRT;
}

bool Board::RowCanHaveZombieType(int32_t theRow, int32_t) {
    return RowCanHaveZombies(theRow);
}

void Board::SpawnZombiesFromGraves() {
    // By index: a new zombie adds no grid item, but the list is the board's to grow. Every listed
    // grave counts, also one eaten earlier in this tick and dropped only at the next delete pass.
    for (size_t i = 0; i < mGridItems.size(); ++i) {
        // A copy of the pointer, so the grave stays valid while AddZombie changes the board.
        const std::shared_ptr<GridItem> grave = mGridItems[i];
        if (grave->mGridItemType != GRIDITEM_GRAVESTONE || grave->mGridItemCounter < 100) {
            continue;
        }
        const int32_t kind = PickGraveRisingZombieType();
        // By the time a delay started in SpawnZombieWave ends, mCurrentWave has moved past the
        // last wave, so these zombies are not part of that wave's health sum.
        std::shared_ptr<Zombie> zombie = AddZombie(kind, mCurrentWave, grave->mGridY);
        zombie->RiseFromGrave(grave->mGridX, grave->mGridY);
    }
}

// Draws among at most three kinds, the size of the array. A kind that is not available stays in
// the list with weight 0. The normal zombie needs no entry in mZombieAllowed.
int32_t Board::PickGraveRisingZombieType() {
    std::array<WeightedArray, 3> candidates{};
    int32_t count = 0;
    auto offer = [&](int32_t kind) {
        const ZombieDef def = GetZombieDefinition(kind);
        int32_t weight = def.mPickWeight;
        if (mLevel < def.mStartingLevel || (!mZombieAllowed[kind] && kind != ZOMBIE_NORMAL)) {
            weight = 0;
        }
        candidates[count].mItem = kind;
        candidates[count].mWeight = weight;
        ++count;
    };
    offer(ZOMBIE_NORMAL);
    offer(ZOMBIE_TRAFFIC_CONE);
    if (!StageHasGraveStones()) {
        offer(ZOMBIE_PAIL);
    }
    return RuvCommon::RuvPickFromWeightedArray(candidates, count);
}

// A zombie without its head counts as beaten even before it is dying. Vase stages use this to
// decide whether they are complete.
bool Board::AreEnemyZombiesOnScreen() {
    for (const std::shared_ptr<Zombie>& zombie : mZombies) {
        if (zombie->mHasHead && !zombie->IsDeadOrDying()) {
            return true;
        }
    }
    return false;
}

// ----- Street preview zombies -----

void Board::PlaceStreetZombies() {
    // The flag sits on the app, so while it is set a call from another board places nothing
    // either.
    if (mApp->mPlacedZombies) {
        return;
    }
    mApp->mPlacedZombies = true;

    std::array<int32_t, NUM_ZOMBIE_TYPES> counts{};
    int32_t total = 0;
    for (int32_t w = 0; w < std::min(mNumWaves, int32_t{MAX_ZOMBIE_WAVES}); ++w) {
        for (int32_t kind : mZombiesInWave[w]) {
            if (kind == ZOMBIE_INVALID) {
                break;
            }
            // The flag zombie is not previewed, and an unknown kind must not index counts.
            if (kind == ZOMBIE_FLAG || !IsZombieKind(kind)) {
                continue;
            }
            ++counts[kind];
            ++total;
        }
    }

    StreetGrid grid{};
    const int32_t target = mLevel == 10 ? 18 : 10;
    for (int32_t kind = 0; kind < NUM_ZOMBIE_TYPES; ++kind) {
        const int32_t count = counts[kind];
        if (count <= 0) {
            continue;
        }
        // Scales each kind to its share of the target: 12 of 30 zombies at a target of 10 show 4.
        // A kind with 2 of 30 comes to 0 and is raised to 1, so each kind appears and the sum may
        // pass the target. The total can't be 0 here, since this kind has been counted.
        const int32_t shown = RuvCommon::ClampInt(count * target / total, 1, count);
        for (int32_t i = 0; i < shown; ++i) {
            FindAndPlaceZombie(kind, grid);
        }
    }
}

void Board::FindAndPlaceZombie(int32_t theZombieType, StreetGrid& theZombieGrid) {
    FindPlaceForStreetZombies(theZombieType, theZombieGrid);
}

// Lists the spots open to this kind and picks one with equal chances. With none left the zombie is
// simply not shown.
void Board::FindPlaceForStreetZombies(int32_t theZombieType, StreetGrid& theZombieGrid) {
    std::array<WeightedGridArray, STREET_COLUMNS * STREET_ROWS> spots{};
    int32_t count = 0;
    for (int32_t x = 0; x < STREET_COLUMNS; ++x) {
        for (int32_t y = 0; y < STREET_ROWS; ++y) {
            if (CanZombieGoInGridSpot(theZombieType, x, y, theZombieGrid)) {
                spots[count].mWeight = 1;
                spots[count].mX = x;
                spots[count].mY = y;
                ++count;
            }
        }
    }
    if (count == 0) {
        return;
    }
    const WeightedGridArray& spot = RuvCommon::RuvPickFromWeightedGridArray(spots, count);
    // Marks the spot as taken, so later zombies of this preview avoid it.
    theZombieGrid[spot.mX][spot.mY] = true;
    PlaceAZombie(theZombieType, spot.mX, spot.mY);
}

bool Board::CanZombieGoInGridSpot(int32_t theZombieType, int32_t theGridX, int32_t theGridY,
                                  StreetGrid& theZombieGrid) {
    // Tested before the grid is indexed below.
    if (theGridX < 0 || theGridX >= STREET_COLUMNS || theGridY < 0 || theGridY >= STREET_ROWS) {
        return false;
    }
    if (theZombieGrid[theGridX][theGridY]) {
        return false;
    }
    // The spot nearest the lawn's top corner stays clear for every kind; the pole vaulter's pole
    // needs room besides.
    if (theGridX == 4 && theGridY == 0) {
        return false;
    }
    // Together with the corner above, this leaves the pole vaulter 18 of the 25 spots.
    if (theZombieType == ZOMBIE_POLEVAULTER && (theGridX == 0 || (theGridX == 1 && theGridY == 0))) {
        return false;
    }
    return true;
}

void Board::PlaceAZombie(int32_t theZombieType, int32_t theGridX, int32_t theGridY) {
    // About one zombie in five is a variant.
    const bool variant = platform::toInt32(platform::random().next() * 5) == 0;
    auto zombie = std::make_shared<Zombie>();
    zombie->ZombieInitialize(0, theZombieType, variant, nullptr, ZOMBIE_WAVE_CUTSCENE, mApp, this);
    mZombies.push_back(zombie);

    double posX = 600 + 28 * theGridX;
    double posY = 77 + 50 * theGridY;
    // Odd columns sit a fixed 21 lower, while even ones get a random shift of up to 10 both ways,
    // so the crowd doesn't look like a grid. Column 1, row 2 lands at 628, 198.
    if (theGridX % 2 == 1) {
        posY += 21;
    } else {
        posY += RuvCommon::RandRangeFloat(0, 10);
        posX += RuvCommon::RandRangeFloat(0, 10);
    }
    zombie->mPosX = posX;
    zombie->mPosY = posY;
    // Adding posY to the layer orders the zombies by their height on the street.
    mRenderManager.add(std::make_shared<ZombieRenderable>(zombie, RENDER_LAYER_ZOMBIE + posY));
}

} // namespace hix
