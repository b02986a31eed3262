#include "games/hix/logic/Challenge.h"

#include "framework/resources/reanimator/Reanimation.h"

#include "games/hix/logic/HitResult.h"

namespace hix {

Challenge::Challenge(HixApp* theApp, Board* theBoard) : app(theApp), mBoard(theBoard) {}

Challenge::~Challenge() = default;

void Challenge::InitLevel() {}

void Challenge::InitZombieWaves() {}

void Challenge::InitZombieWavesFromList(const std::vector<int32_t>&, int32_t) {}

void Challenge::InitZombieWavesSurvival() {}

void Challenge::StartLevel() {}

bool Challenge::UpdateZombieSpawning() {
    return false;
}

void Challenge::SpawnZombieWave() {}

void Challenge::Update() {}

bool Challenge::MouseDown(int32_t, int32_t, HitResult&) {
    return false;
}

void Challenge::GraveDangerSpawnRandomGrave() {}

void Challenge::GraveDangerSpawnGraveAt(int32_t, int32_t) {}

void Challenge::UpdateConveyorBelt() {}

void Challenge::ScaryPotterPopulate() {}

void Challenge::ScaryPotterDontPlaceInCol(int32_t, std::vector<WeightedGridArray>&, int32_t) {}

void Challenge::ScaryPotterPlacePot(int32_t, int32_t, int32_t, int32_t, std::vector<WeightedGridArray>&,
                                    int32_t) {}

void Challenge::ScaryPotterChangePotType(int32_t, int32_t) {}

void Challenge::ScaryPotterMalletPot(GridItem*) {}

void Challenge::ScaryPotterUpdate() {}

void Challenge::ScaryPotterOpenPot(GridItem*) {}

void Challenge::ScaryPotterJackExplode(int32_t, int32_t) {}

bool Challenge::ScaryPotterIsCompleted() {
    return false;
}

void Challenge::PuzzlePhaseComplete(int32_t, int32_t) {}

void Challenge::PuzzleNextStageClear() {}

} // namespace hix
