#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/hix/logic/BoardConstants.h"

namespace framework {
class Reanimation;
}

namespace hix {

class Board;
class GridItem;
class HixApp;
struct HitResult;
struct WeightedGridArray;

// The special rules of one board: wall-nut bowling, the conveyor belt, survival stages and the
// vase-breaking stages. The board consults it at fixed points; each hook acts only in its mode.
class Challenge : public BoardConstants {
public:
    Challenge(HixApp* theApp, Board* theBoard);
    ~Challenge();
    Challenge(const Challenge&) = delete;
    Challenge& operator=(const Challenge&) = delete;

    // --- Hooks of the board (special levels) ---
    // Last step of the level set-up: the bowling level's peashooters; the first vase stage.
    void InitLevel();
    // Outside adventure: survival marks the stage's zombie kinds allowed.
    void InitZombieWaves();
    void InitZombieWavesFromList(const std::vector<int32_t>& theList, int32_t theCount);
    void InitZombieWavesSurvival();
    // Start of play: countdowns, first belt packet, bowling line, survival advice.
    void StartLevel();
    // True in the vase-breaking mode, which spawns nothing.
    bool UpdateZombieSpawning();
    // First step of each wave: survival graves at a stage's last wave.
    void SpawnZombieWave();
    // Every tick after the game update; returns at once while the board is paused.
    void Update();
    // First on every click of the unpaused board; true when the click was taken.
    bool MouseDown(int32_t x, int32_t y, HitResult& theHitResult);
    void GraveDangerSpawnRandomGrave();
    void GraveDangerSpawnGraveAt(int32_t theGridX, int32_t theGridY);
    void UpdateConveyorBelt();

    // --- Vase-breaking stages ---
    void ScaryPotterPopulate();
    void ScaryPotterDontPlaceInCol(int32_t theCol, std::vector<WeightedGridArray>& theGridArray,
                                   int32_t theCount);
    void ScaryPotterPlacePot(int32_t theScaryPotType, int32_t theZombieType, int32_t theSeedType,
                             int32_t theCount, std::vector<WeightedGridArray>& theGridArray,
                             int32_t theGridArrayCount);
    void ScaryPotterChangePotType(int32_t thePotType, int32_t theCount);
    void ScaryPotterMalletPot(GridItem* theScaryPot);
    void ScaryPotterUpdate();
    void ScaryPotterOpenPot(GridItem* theScaryPot);
    void ScaryPotterJackExplode(int32_t thePosX, int32_t thePosY);
    bool ScaryPotterIsCompleted();
    void PuzzlePhaseComplete(int32_t theGridX, int32_t theGridY);
    void PuzzleNextStageClear();
    // The first vase on the cell that has not been opened; opened ones stay listed until the next
    // delete pass.
    GridItem* GetClosedScaryPotAt(int32_t theGridX, int32_t theGridY);

    HixApp* app = nullptr;
    Board* mBoard = nullptr;
    int32_t mSurvivalStage = 0;
    bool mShowBowlingLine = false;
    int32_t mConveyorBeltCounter = 0;
    int32_t mLastConveyorSeedType = SEED_NONE;
    int32_t mChallengeState = STATECHALLENGE_NORMAL;
    // Shared with its render entry on the board's list.
    std::shared_ptr<framework::Reanimation> mMalletReanim;
    int32_t mChallengeGridX = 0;
    int32_t mChallengeGridY = 0;

private:
    // The board's own hold on the grid item, or null when it has left the list.
    std::shared_ptr<GridItem> SharedGridItem(GridItem* theGridItem);
};

} // namespace hix
