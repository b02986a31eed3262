// The board's level set-up and graves, and its progress meter and level end.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/Numbers.h"
#include "platform/Random.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"
#include "framework/utils/Utils.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/HixMusic.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/LawnMower.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/renderables/GridItemRenderable.h"
#include "games/hix/renderables/ImageRenderable.h"
#include "games/hix/renderables/LawnMowerRenderable.h"

namespace hix {

namespace {

// Draws from the shared game stream, so adding, removing or reordering calls shifts the results of
// later draws. Callers scale the value as a fraction.
double Rand() {
    return platform::random(platform::RandomStream::Game).next();
}

// Night graves at set-up: tries per column, columns 0 to 8.
struct GraveRow {
    int32_t columnTries[Board::GRIDSIZEX];
};

// The tries add up to 9, which is an upper limit on graves, since a try that lands on a taken cell
// is wasted.
constexpr GraveRow SURVIVAL_GRAVES = {.columnTries = {0, 0, 0, 0, 1, 1, 2, 2, 3}};
constexpr GraveRow LEVEL_11_TO_13_GRAVES = {.columnTries = {0, 0, 0, 0, 0, 0, 1, 1, 2}};
constexpr GraveRow LEVEL_14_GRAVES = {.columnTries = {0, 0, 0, 0, 0, 1, 1, 2, 3}};

// Points of the 100-point meter set aside for each flag, so that the bar visibly jumps when a flag
// wave is reached.
constexpr int32_t FLAG_GAP_SIZE = 9;
constexpr int32_t PROGRESS_METER_LENGTH = 107;
constexpr int32_t METER_X = 405;
constexpr int32_t METER_Y = 388;
// Ticks from winning to the end of the level. DrawFadeOut builds its colour over the final 200, so
// the board stays in view for a while first.
constexpr int32_t FADE_OUT_TIME = 600;
constexpr int32_t NOTE_FADE_OUT_TIME = 500;
constexpr int32_t NEXT_STAGE_PAUSE = 500;

// The first occurrence only.
std::string ReplaceFirst(std::string theText, const std::string& theKey, const std::string& theValue) {
    // Searches once, so a value that itself contains the key is not expanded again. Text without
    // the key comes back unchanged.
    const size_t at = theText.find(theKey);
    if (at != std::string::npos) {
        theText.replace(at, theKey.size(), theValue);
    }
    return theText;
}

} // namespace

// ----- Level set-up and graves -----

void Board::initLevel() {
    mMainCounter = 0;
    mEnableGraveStones = false;
    mSodPosition = 0;
    // Outside adventure the level is forced to 0, so tests for a particular level number, such as
    // the dirt rows in PickBackground, cannot match by accident.
    if (!mApp->IsAdventureMode()) {
        mLevel = 0;
    }
    // This must run early: it sets the background that decides day or night for the sun countdown,
    // and the row types that InitLawnMowers reads.
    PickBackground();

    mCurrentWave = 0;
    InitZombieWaves();

    if (mApp->IsAdventureMode() && mLevel == 1) {
        mSunMoney = 150;
    } else if (mApp->DaVozorUdovezEvuvu()) {
        mSunMoney = 0;
    } else {
        mSunMoney = 50;
    }
    mSeedBank->UpdateSunText();

    for (int32_t row = 0; row < GRIDSIZEY; ++row) {
        // A value that no real wave number takes, so no row starts out as already mowed.
        // InitSurvivalStage restores it for each new stage.
        mWaveRowGotLawnMowered[row] = -100;
        mRowPickingArray[row] = SmoothArray{};
        mRowPickingArray[row].mItem = row;
        mRowPickingArray[row].mLastPicked = 0;
        mRowPickingArray[row].mSecondLastPicked = 0;
    }

    mNumSunsFallen = 0;
    // Night stages skip this, because UpdateSunSpawning never touches the countdown there.
    if (!StageIsNight()) {
        mSunCountDown = RuvCommon::RandRangeInt(SUN_COUNTDOWN, SUN_COUNTDOWN + SUN_COUNTDOWN_RANGE);
    }
    mHelpDisplayed.fill(false);

    SeedBank& bank = *mSeedBank;
    // Only this many slots are in use, yet the loop below creates SEEDBANK_MAX packets. The size
    // of mSeedPackets therefore does not tell how many the player has.
    bank.mNumPackets = GetNumSeedsInBank();
    // The bank owns its packets, so clearing destroys the old ones, and raw pointers to them must
    // not be kept across a level start.
    bank.mSeedPackets.clear();
    for (int32_t i = 0; i < SeedBank::SEEDBANK_MAX; ++i) {
        auto packet = std::make_unique<SeedPacket>(mApp, this);
        packet->mIndex = i;
        packet->mX = GetSeedPacketPositionX(i);
        packet->mY = HasConveyorBeltSeedBank() ? 5 : 6;
        packet->mPacketType = SEED_NONE;
        bank.mSeedPackets.push_back(std::move(packet));
    }

    if (mApp->DaVozorUdovezEvuvu()) {
        bank.mSeedPackets[0]->mPacketType = SEED_CHERRYBOMB;
    } else if (!ChooseSeedsOnCurrentLevel() && !HasConveyorBeltSeedBank()) {
        // Without a chooser or conveyor, slots are filled in seed-number order: slot 0 gets
        // SEED_PEASHOOTER, slot 1 the next value, and so on. Reordering those constants would
        // change which seeds these levels hand out.
        for (int32_t i = 0; i < bank.mNumPackets; ++i) {
            SeedPacket& packet = *bank.mSeedPackets[i];
            packet.mPacketType = SEED_PEASHOOTER + i;
            const int32_t refresh = SeedPacket::GetRefreshTime(packet.mPacketType);
            // Slow seeds start the level recharging, so they cannot be used at once. A refresh
            // time of 3000 gets a shortened first wait of 2000, one of 5000 waits in full, and
            // other seeds start ready.
            if (refresh == 3000 || refresh == 5000) {
                packet.mRefreshCounter = 0;
                packet.mRefreshing = true;
                packet.mRefreshTime = refresh == 3000 ? 2000 : 5000;
                packet.mActive = false;
            }
        }
    }

    mApp->widgetManager().markAllDirty();
    mPaused = false;
    mOutOfMoneyCounter = 0;

    InitLawnMowers();

    doorMask->setX(-BOARD_OFFSET);
    doorMask->setY(154);
    mDoorMaskRenderable = std::make_shared<ImageRenderable>(doorMask, RENDER_LAYER_ABOVE_UI);
    mRenderManager.add(mDoorMaskRenderable);

    // The challenge goes last, so that its own set-up finds the packets, mowers and lawn in place
    // and can change them.
    mChallenge->InitLevel();
}

void Board::StartLevel() {
    mChallenge->StartLevel();
}

// Chooses day or night, lays out the rows, then scatters graves. Each stage feeds the next: row
// types set the square types, and those decide where a grave may stand.
void Board::PickBackground() {
    // Day is limited to adventure levels up to 10. Survival and the other modes take the night
    // background.
    const bool day = mApp->IsAdventureMode() && mLevel <= 10;
    mBackground = day ? BACKGROUND_1_DAY : BACKGROUND_2_NIGHT;

    for (int32_t row = 0; row < GRIDSIZEY; ++row) {
        bool dirt = false;
        // Level 1 has grass only in row 2, and levels 2 and 3 in the rows between 0 and 4. Every
        // other level is grass throughout.
        if (mLevel == 1) {
            dirt = row != 2;
        } else if (mLevel == 2 || mLevel == 3) {
            dirt = row == 0 || row == 4;
        }
        mPlantRow[row] = dirt ? PLANTROW_DIRT : PLANTROW_NORMAL;
    }
    for (int32_t col = 0; col < GRIDSIZEX; ++col) {
        for (int32_t row = 0; row < GRIDSIZEY; ++row) {
            // Random look and small shifts of up to 3 either way for each cell, drawn once so that
            // they stay the same between frames.
            mGridCelLook[col][row] = Rand() * 20;
            mGridCelOffset[col][row][0] = Rand() * 6 - 3;
            mGridCelOffset[col][row][1] = Rand() * 6 - 3;
            // Must be filled in before the graves are placed, because CanAddGraveStoneAt accepts
            // only grass squares.
            mGridSquareType[col][row] = mPlantRow[row] == PLANTROW_DIRT ? GRIDSQUARE_DIRT : GRIDSQUARE_GRASS;
        }
    }

    const GraveRow* graves = nullptr;
    if (mApp->IsSurvivalMode()) {
        graves = &SURVIVAL_GRAVES;
    } else if (mApp->IsAdventureMode() && mLevel >= 11 && mLevel <= 13) {
        graves = &LEVEL_11_TO_13_GRAVES;
    } else if (mApp->IsAdventureMode() && mLevel == 14) {
        graves = &LEVEL_14_GRAVES;
    }
    if (graves != nullptr) {
        for (int32_t col = 0; col < GRIDSIZEX; ++col) {
            if (graves->columnTries[col] > 0) {
                AddGraveStones(col, graves->columnTries[col]);
            }
        }
    }
    // Runs after all graves are down, so each of them has a chance to be the special one.
    PickSpecialGraveStone();
}

bool Board::StageIsNight() {
    return mBackground == BACKGROUND_2_NIGHT;
}

bool Board::StageHasGraveStones() {
    if (IsWallnutBowlingLevel() || mApp->DaVozorUdovezEvuvu()) {
        return false;
    }
    return StageIsNight();
}

// theCount is a number of tries, not of graves. A random row that is already taken is skipped
// without another draw, so 3 tries can yield fewer than 3 graves.
void Board::AddGraveStones(int32_t theGridX, int32_t theCount) {
    for (int32_t i = 0; i < theCount; ++i) {
        const int32_t row = platform::toInt32(Rand() * GRIDSIZEY);
        if (CanAddGraveStoneAt(theGridX, row)) {
            AddAGraveStone(theGridX, row);
        }
    }
}

std::shared_ptr<GridItem> Board::AddAGraveStone(int32_t theGridX, int32_t theGridY) {
    auto grave = std::make_shared<GridItem>(mApp, this);
    grave->mGridItemType = GRIDITEM_GRAVESTONE;
    // Starts at zero or somewhat below, by up to 50, so graves placed together do not run their
    // counters in step.
    grave->mGridItemCounter = platform::toInt32(Rand() * -50);
    grave->mGridX = theGridX;
    grave->mGridY = theGridY;
    // The renderable and mGridItems share the grave with the caller, so dropping one of these
    // references alone does not destroy it.
    mRenderManager.add(std::make_shared<GridItemRenderable>(grave, RENDER_LAYER_GRAVE_STONE));
    mGridItems.push_back(grave);
    return grave;
}

bool Board::CanAddGraveStoneAt(int32_t theGridX, int32_t theGridY) {
    if (theGridX < 0 || theGridX >= GRIDSIZEX || theGridY < 0 || theGridY >= GRIDSIZEY) {
        return false;
    }
    // Reads the grid directly, which is why the range test comes before it.
    if (mGridSquareType[theGridX][theGridY] != GRIDSQUARE_GRASS) {
        return false;
    }
    return GetGraveStoneAt(theGridX, theGridY) == nullptr;
}

void Board::PickSpecialGraveStone() {
    std::vector<GridItem*> graves;
    for (const std::shared_ptr<GridItem>& item : mGridItems) {
        if (item->mGridItemType == GRIDITEM_GRAVESTONE) {
            graves.push_back(item.get());
        }
    }
    // With no graves, size() - 1 below would wrap round to a huge unsigned number, so the empty
    // case must leave here.
    if (graves.empty()) {
        return;
    }
    // Scales the draw to an index: with 6 graves, 0.5 picks index 3. The clamp keeps the index
    // valid even if the product reaches the size itself.
    const size_t pick =
        std::min(graves.size() - 1, static_cast<size_t>(platform::toInt32(Rand() * graves.size())));
    graves[pick]->mGridItemState = GRIDITEM_STATE_GRAVESTONE_SPECIAL;
}

GridItem* Board::GetGraveStoneAt(int32_t theGridX, int32_t theGridY) {
    return GetGridItemAt(GRIDITEM_GRAVESTONE, theGridX, theGridY);
}

int32_t Board::GetGraveStoneCount() {
    return static_cast<int32_t>(std::count_if(mGridItems.begin(), mGridItems.end(), [](const auto& item) {
        return item->mGridItemType == GRIDITEM_GRAVESTONE;
    }));
}

void Board::InitLawnMowers() {
    for (int32_t row = 0; row < GRIDSIZEY; ++row) {
        // Dirt rows get no mower, so a position in mLawnMowers is not a row number: on level 1 the
        // only mower is for row 2 but sits at index 0.
        if (mApp->DaVozorUdovezEvuvu() || mPlantRow[row] == PLANTROW_DIRT) {
            continue;
        }
        auto mower = std::make_shared<LawnMower>(mApp, this, row);
        // Mowers start hidden, so something later has to show them.
        mower->mVisible = false;
        // The layer rises with the row, so mowers in lower rows are drawn over those above.
        mRenderManager.add(std::make_shared<LawnMowerRenderable>(mower, RENDER_LAYER_ZOMBIE + row + 1));
        mLawnMowers.push_back(mower);
    }
}

void Board::RemoveCutsceneZombies() {
    // Index walk: a death may not add zombies, but the list is the board's own.
    for (size_t i = 0; i < mZombies.size(); ++i) {
        if (mZombies[i]->mFromWave == ZOMBIE_WAVE_CUTSCENE) {
            mZombies[i]->DieNoLoot();
        }
    }
}

// ----- Progress meter and level end -----

void Board::InitSurvivalStage() {
    // Any held seed goes back to its packet or coin first, so that it is not carried into the
    // intro of the next stage.
    RefreshSeedPacketFromCursor();
    mLevelComplete = false;
    InitZombieWaves();
    mGameScene = SCENE_LEVEL_INTRO;
    mWaveRowGotLawnMowered.fill(-100);
}

// GetSurvivalFlagsCompleted multiplies this by the stages passed, so it has to match the waves a
// stage really has.
int32_t Board::GetNumWavesPerSurvivalStage() {
    return 20;
}

// Works out where the meter should be, from 1 to 100, then lets the drawn width creep towards it.
// The width is never reduced, so a target that falls back just makes the meter wait.
void Board::UpdateProgressMeter() {
    if (mCurrentWave == 0) {
        return;
    }
    if (mFlagRaiseCounter > 0) {
        --mFlagRaiseCounter;
    }
    const int32_t wavesPerFlag = GetNumWavesPerFlag();
    const int32_t numWaves = mNumWaves;
    const int32_t wave = mCurrentWave;
    const bool flags = ProgressMeterHasFlags();
    int32_t span = 100;
    if (flags && wavesPerFlag > 0) {
        // Flag gaps are taken out before the rest is shared among the waves. With 20 waves and a
        // flag every 10, the span is 100 - 9 * 2 = 82.
        span = 100 - FLAG_GAP_SIZE * (numWaves / wavesPerFlag);
    }
    const int32_t gaps = std::max(numWaves - 1, 1);
    const int32_t waveWidth = span / gaps;
    // The stretch belonging to the current wave, in whole numbers. With a span of 82 and 19 gaps,
    // wave 10 runs from 9 * 82 / 19 = 38 to 10 * 82 / 19 = 43.
    int32_t prev = (wave - 1) * span / gaps;
    int32_t next = wave * span / gaps;
    if (flags && wavesPerFlag > 0) {
        // Gaps of flags already reached are added back. At wave 10 of that example both ends move
        // by 9, giving 47 to 52.
        const int32_t passed = FLAG_GAP_SIZE * (wave / wavesPerFlag);
        prev += passed;
        next += passed;
    }
    double fraction = 0;
    if (mZombieCountDownStart != 0) {
        fraction = static_cast<double>(mZombieCountDownStart - mZombieCountDown) / mZombieCountDownStart;
    }
    // A value of -1 means there is no health target, and time alone drives the meter. Otherwise
    // the damage done to the last wave counts too: falling from 1000 towards 400, a health of 700
    // gives (600 - 700 + 400) / 600 = 0.5.
    if (mZombieHealthToNextWave != -1) {
        const int32_t health = TotalZombiesHealthInWave(wave - 1);
        const int32_t range = std::max(mZombieHealthWaveStart - mZombieHealthToNextWave, 1);
        const double healthFraction = static_cast<double>(range - health + mZombieHealthToNextWave) / range;
        // Whichever measure is further along wins, so quick kills push the meter ahead of the
        // clock.
        fraction = std::max(fraction, healthFraction);
    }
    // Adding 0.5 before the floor rounds to the nearest point. The lower limit of 1 matters,
    // because HasProgressMeter hides a meter whose width is 0.
    const int32_t destination =
        RuvCommon::ClampInt(platform::toInt32(std::floor(prev + fraction * (next - prev) + 0.5)), 1, 100);
    const int32_t delta = destination - mProgressMeterWidth;
    // More than a wave behind, the meter gains a point every 5 ticks; closer in, every 20. A jump
    // in the target therefore shows as faster movement, not a leap.
    if (delta > waveWidth && mMainCounter % 5 == 0) {
        ++mProgressMeterWidth;
    } else if (delta > 0 && mMainCounter % 20 == 0) {
        ++mProgressMeterWidth;
    }
}

void Board::DrawProgressMeter(framework::Graphics2D& g) {
    if (!HasProgressMeter() || mGameScene != SCENE_PLAYING) {
        return;
    }
    g.drawImage(*FlagMeterFull, METER_X, METER_Y);
    // The full bar is painted first and its left part covered with the empty one. The cover
    // shrinks from 107 pixels at progress 0 to none at 100, so the meter fills from right to left.
    const int32_t empty = RuvCommon::RuvAnimateCurve(0, 100, mProgressMeterWidth, PROGRESS_METER_LENGTH, 0,
                                                     RuvCommon::CURVE_LINEAR);
    g.pushState();
    // The board's offset is added here but not to the images: the clip is given in outer
    // coordinates, while drawing is relative to the board. The pushed state keeps the clip from
    // affecting the flags.
    g.setClipRect(METER_X + x, METER_Y + y, empty, 16, false);
    g.drawImage(*FlagMeterEmpty, METER_X, METER_Y);
    g.popState();
    if (ProgressMeterHasFlags()) {
        const int32_t wavesPerFlag = GetNumWavesPerFlag();
        for (int32_t i = 1; wavesPerFlag > 0 && i <= static_cast<double>(mNumWaves) / wavesPerFlag; ++i) {
            const int32_t wave = i * wavesPerFlag;
            // Later flags stand further left, from 504 at wave 0 to 409 at the last wave. In a
            // level of 20 waves the flag for wave 10 is about halfway, near 456.
            const int32_t flagX =
                RuvCommon::RuvAnimateCurve(0, mNumWaves, wave, 504, 409, RuvCommon::CURVE_LINEAR);
            int32_t height = 0;
            // Flags already passed stand at full height. The current one climbs from 0 to 11
            // pixels while UpdateProgressMeter counts mFlagRaiseCounter down, and those ahead stay
            // low.
            if (wave < mCurrentWave) {
                height = 11;
            } else if (wave == mCurrentWave) {
                height = RuvCommon::RuvAnimateCurve(FLAG_RAISE_TIME, 0, mFlagRaiseCounter, 0, 11,
                                                    RuvCommon::CURVE_LINEAR);
            }
            g.drawImage(*FlagMeterBar, flagX, 384);
            g.drawImage(*FlagMeterFlag, flagX, 385 - height);
        }
    }
    g.drawImage(*FlagMeterBar, 435, 399);
    const int32_t head =
        RuvCommon::RuvAnimateCurve(0, 100, mProgressMeterWidth, 0, 100, RuvCommon::CURVE_LINEAR);
    // The head moves one pixel left for each point, from 498 down to 398, and so follows the edge
    // of the filled part.
    g.drawImage(*FlagMeterHead, 498 - head, 386);
}

bool Board::HasProgressMeter() {
    return mProgressMeterWidth != 0 && !mApp->DaVozorUdovezEvuvu();
}

bool Board::ProgressMeterHasFlags() {
    return !(mApp->IsAdventureMode() && mLevel == 1);
}

// Runs one of two countdowns per tick: the pause before another stage, or the fade that ends the
// level. The pause has priority, and the fade stands still while it lasts.
void Board::UpdateLevelEndSequence() {
    if (mNextSurvivalStageCounter > 0) {
        --mNextSurvivalStageCounter;
        if (mNextSurvivalStageCounter == 0) {
            if (mApp->DaVozorUdovezEvuvu()) {
                if (mApp->adAPI->enabled()) {
                    // Sound is stopped before the break is requested. ContinueVuzuzodiduz brings
                    // it back and prepares the next stage once the answer arrives.
                    mApp->musicManager().pauseMusic();
                    mApp->soundManager().pauseAll();
                    // The page may answer after this board was dropped.
                    std::weak_ptr<Board> board = KeepAlive();
                    mApp->adAPI->GameBreak(mChallenge->mSurvivalStage, [board] {
                        if (std::shared_ptr<Board> alive = board.lock()) {
                            alive->ContinueVuzuzodiduz();
                        }
                    });
                } else {
                    // The same steps as in ContinueVuzuzodiduz, taken at once because there is no
                    // break to wait for. The menu button returns here after FadeOutLevel hid it.
                    mChallenge->PuzzleNextStageClear();
                    mChallenge->ScaryPotterPopulate();
                    mMenuButton->visible = true;
                }
            } else if (mApp->IsSurvivalMode()) {
                mLevelComplete = true;
                RemoveZombiesForRepick();
            }
        }
        return;
    }
    // Negative means that no fade is running. On reaching 0 the level is reported complete, and
    // the next tick takes the counter to -1, so this happens once.
    if (mBoardFadeOutCounter >= 0) {
        --mBoardFadeOutCounter;
        if (mBoardFadeOutCounter == 0) {
            mLevelComplete = true;
        }
    }
}

// Starts the right ending for the mode after a win: a stage pause for endless play, or a fade for
// adventure. UpdateLevelEndSequence then counts it down.
void Board::FadeOutLevel() {
    mMenuButton->visible = false;
    // Outside normal play there is nothing to show, so the level ends immediately without pause or
    // fade.
    if (mGameScene != SCENE_PLAYING) {
        RefreshSeedPacketFromCursor();
        mLevelComplete = true;
        return;
    }
    const bool adventure = mApp->IsAdventureMode();
    // Saved before the fade starts, so the finished adventure is kept even if the closing sequence
    // is not watched to its end.
    if (adventure && mLevel == 14) {
        mApp->SaveAdventureFinished();
    }
    if (adventure) {
        mApp->musicManager().playMusic(HixMusic::WINMUSIC, false);
    }
    if (adventure && mLevel == 14) {
        mBoardFadeOutCounter = FADE_OUT_TIME;
    } else if (mApp->DaVozorUdovezEvuvu()) {
        mLevelAwardSpawned = true;
        mNextSurvivalStageCounter = NEXT_STAGE_PAUSE;
        // Index walk over a fixed count: collecting changes no list, but a coin's death must not
        // shift the walk.
        const size_t count = mCoins.size();
        for (size_t i = 0; i < count && i < mCoins.size(); ++i) {
            Coin& coin = *mCoins[i];
            // Leftover seed coins vanish instead of being carried into the next stage; the other
            // coins are offered for collection.
            if (coin.mType == COIN_USABLE_SEED_PACKET) {
                coin.Die();
            } else {
                coin.TryAutoCollectAfterLevelAward();
            }
        }
        ClearAdvice(ADVICE_NONE);
        // One is added for the stage just won, as DrawLevelLabel does during the pause: a stored
        // stage of 2 is announced as 3.
        const std::string text =
            ReplaceFirst(mApp->stringManager().translateString("[ADVICE_MORE_SCARY_POTS]"), "{STREAK}",
                         std::to_string(mChallenge->mSurvivalStage + 1));
        DisplayAdvice(text, MESSAGE_STYLE_BIG_MIDDLE, ADVICE_NONE);
    } else if (adventure) {
        RefreshSeedPacketFromCursor();
        mBoardFadeOutCounter = mLevel == 9 ? NOTE_FADE_OUT_TIME : FADE_OUT_TIME;
        const size_t count = mCoins.size();
        for (size_t i = 0; i < count && i < mCoins.size(); ++i) {
            mCoins[i]->TryAutoCollectAfterLevelAward();
        }
    } else {
        mNextSurvivalStageCounter = NEXT_STAGE_PAUSE;
        DisplayAdvice("[ADVICE_MORE_ZOMBIES]", MESSAGE_STYLE_BIG_MIDDLE, ADVICE_NONE);
        mApp->foleyManager().playFoley(HixFoleyType::HUGEWAVE);
    }
}

void Board::DrawFadeOut(framework::Graphics2D& g) {
    // Survival and the last adventure level leave the screen uncovered even while the counter
    // runs.
    if (mBoardFadeOutCounter < 0 || IsFinalSurvivalStage() || (mApp->IsAdventureMode() && mLevel == 14) ||
        mApp->IsSurvivalMode()) {
        return;
    }
    // Opacity grows from 0 with 200 ticks left to 255 at the end, so 100 ticks left is about half
    // covered. It goes into the top byte of the colour, above white, or black on level 9.
    const uint32_t alpha = static_cast<uint32_t>(
        RuvCommon::RuvAnimateCurve(200, 0, mBoardFadeOutCounter, 0, 255, RuvCommon::CURVE_LINEAR));
    const uint32_t colour = mLevel == 9 ? 0x000000u : 0xFFFFFFu;
    g.fillRect(0, 0, BOARD_WIDTH, BOARD_HEIGHT, (alpha << 24) | colour);
}

// Handles the loss once, for the first zombie to get through. Later calls find the scene already
// changed and return.
void Board::ZombiesWon(Zombie* theZombie) {
    if (mGameScene == SCENE_ZOMBIES_WON) {
        return;
    }
    // The state change below drops the application's board.
    std::shared_ptr<Board> keepAlive = KeepAlive();
    // Cancels a pending next stage, so that the pause cannot end and refill a board that has been
    // lost.
    mNextSurvivalStageCounter = 0;
    for (size_t i = 0; i < mZombies.size(); ++i) {
        Zombie* zombie = mZombies[i].get();
        // Others already past the left edge are removed, so that only the winner is seen going
        // into the house.
        if (zombie != theZombie && zombie->GetZombieRect().x < -35) {
            zombie->DieNoLoot();
        }
    }
    // Set before UpdateCursor runs below, because that call takes the hand pointer away only once
    // it sees this scene.
    mGameScene = SCENE_ZOMBIES_WON;
    theZombie->WalkIntoHouse();
    TutorialArrowRemove();
    ClearCursor();
    UpdateCursor();
    // Kept last, so the board has finished its own changes before the state is torn down.
    mApp->stateManager().changeState(HixApp::STATE_ZOMBIES_WON);
}

void Board::DrawLevelLabel(framework::Graphics2D& g) {
    if (mGameScene != SCENE_PLAYING) {
        return;
    }
    const framework::StringManager& strings = mApp->stringManager();
    std::string text;
    if (mApp->IsSurvivalMode()) {
        const int32_t flags = GetSurvivalFlagsCompleted();
        text = strings.translateString("[SURVIVAL_POOL_ENDLESS]");
        if (flags > 0) {
            text += " " + ReplaceFirst(strings.translateString("[FLAGS_COMPLETED]"), "{FLAGS}",
                                       Pluralize(flags, "[ONE_FLAG]", "[COUNT_FLAGS]"));
        }
    } else if (mApp->IsAdventureMode()) {
        text = strings.translateString("[LEVEL]") + " " + GetStageString(mLevel);
    } else {
        // During the pause the stage just won is counted already, so the label agrees with the
        // message from FadeOutLevel. A streak of 0 shows the mode's name instead.
        const int32_t streak = mChallenge->mSurvivalStage + (mNextSurvivalStageCounter > 0 ? 1 : 0);
        text = streak > 0 ? ReplaceFirst(strings.translateString("[ENDLESS_STREAK]"), "{STREAK}",
                                         std::to_string(streak))
                          : strings.translateString("[SCARY_POTTER_ENDLESS]");
    }
    // Turning text into an image is done only when the text differs from the last one drawn;
    // otherwise the stored image is reused every frame.
    if (mLevelLabel == nullptr || text != mLevelLabelString) {
        mLevelFont->setColor(1, 224.0 / 255, 187.0 / 255, 98.0 / 255);
        mLevelLabel = framework::Utils::createStringImage(
            text, mLevelFont, platform::Rectangle{0, 0, 540, 405}, framework::Utils::JUSTIFY_CENTER);
        mLevelLabelString = text;
    }
    if (mLevelLabel == nullptr) {
        return;
    }
    // The label is right-aligned, so longer text grows to the left. With the meter showing, it
    // ends at 400, just short of the bar at 405.
    const double right = HasProgressMeter() ? 400 : 530;
    g.drawImage(*mLevelLabel, right - mLevelLabel->width(), 375);
}

// Splits a level into area and number, ten to an area. Level 10 gives 1.9, cut to area 1, so
// "1-10"; level 11 gives "2-1". The area stops at 6, after which the number runs on: 61 is "6-11".
std::string Board::GetStageString(int32_t theLevel) {
    const int32_t area = RuvCommon::ClampInt(platform::toInt32((theLevel - 1) / 10.0 + 1), 1, 6);
    const int32_t sub = theLevel - (area - 1) * 10;
    return std::to_string(area) + "-" + std::to_string(sub);
}

// Carries on after the break that UpdateLevelEndSequence asked for. Clearing must come before
// populating, or the new vases would be swept away with the old stage.
void Board::ContinueVuzuzodiduz() {
    if (mApp->adAPI->enabled()) {
        mApp->ResumeRequestAudio();
    }
    mChallenge->PuzzleNextStageClear();
    mChallenge->ScaryPotterPopulate();
    mMenuButton->visible = true;
}

bool Board::IsFinalSurvivalStage() {
    return false;
}

int32_t Board::GetSurvivalFlagsCompleted() {
    // Keeps the divisions below from dividing by zero when the level has no flags.
    const int32_t wavesPerFlag = std::max(GetNumWavesPerFlag(), 1);
    // Flags from earlier stages: with 3 stages passed, 20 waves each and a flag every 10, that is
    // 6.
    const int32_t before = mChallenge->mSurvivalStage * GetNumWavesPerSurvivalStage() / wavesPerFlag;
    const int32_t last = mCurrentWave - 1;
    // A flag wave still being fought is not credited yet. With a flag every 10 and mCurrentWave at
    // 10, dividing 9 gives 0 where 10 would give 1. Once the stage pause or the fade begins, the
    // wave is won and the full count applies.
    if (IsFlagWave(last) && mBoardFadeOutCounter < 0 && mNextSurvivalStageCounter == 0) {
        return last / wavesPerFlag + before;
    }
    return mCurrentWave / wavesPerFlag + before;
}

void Board::RemoveZombiesForRepick() {
    // No zombie of this game is ever mind-controlled, so this removes none; the walk is kept so a
    // stage end treats such zombies as the rules ask.
    for (size_t i = 0; i < mZombies.size(); ++i) {
        Zombie& zombie = *mZombies[i];
        if (!zombie.IsDeadOrDying() && zombie.mMindControlled && zombie.mPosX > 486) {
            zombie.DieNoLoot();
        }
    }
}

// True from the moment the level is won, whichever way it ends. UpdateSunSpawning relies on it to
// stop the falling sun.
bool Board::HasLevelAwardDropped() {
    return mLevelAwardSpawned || mNextSurvivalStageCounter > 0 || mBoardFadeOutCounter >= 0;
}

} // namespace hix
