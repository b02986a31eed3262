// The board's waves and zombie spawning, and the street preview zombies.
#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/logic/Zombies/ZombieDef.h"
#include "games/hix/logic/Zombies/ZombiePicker.h"

namespace hix {

// ----- Waves and zombie spawning -----

void Board::InitZombieWaves() {}

void Board::InitZombieWavesForLevel(int32_t) {}

bool Board::CanZombieSpawnOnLevel(int32_t, int32_t) {
    return false;
}

ZombieDef Board::GetZombieDefinition(int32_t) {
    return ZombieDef();
}

void Board::PickZombieWaves() {}

void Board::ZombiePickerInit(ZombiePicker& theZombiePicker) {
    ZombiePickerInitForWave(theZombiePicker);
}

void Board::ZombiePickerInitForWave(ZombiePicker& theZombiePicker) {
    theZombiePicker = ZombiePicker();
}

void Board::PutZombieInWave(int32_t, int32_t, ZombiePicker&) {}

int32_t Board::PickZombieType(int32_t, int32_t, ZombiePicker&) {
    return ZOMBIE_NORMAL;
}

int32_t Board::GetIntroducedZombieType() {
    return ZOMBIE_INVALID;
}

void Board::PutInMissingZombies(int32_t, ZombiePicker&) {}

void Board::SetZombieDefinitions() {}

int32_t Board::GetNumWavesPerFlag() {
    return 10;
}

bool Board::IsFlagWave(int32_t) {
    return false;
}

void Board::UpdateZombieSpawning() {}

void Board::NextWaveComing() {}

void Board::SpawnZombieWave() {}

int32_t Board::TotalZombiesHealthInWave(int32_t) {
    return 0;
}

int32_t Board::PickRowForNewZombie(int32_t) {
    return 0;
}

bool Board::RowCanHaveZombies(int32_t theRow) {
    return theRow >= 0 && theRow < GRIDSIZEY && mPlantRow[theRow] != PLANTROW_DIRT;
}

bool Board::RowCanHaveZombieType(int32_t theRow, int32_t) {
    return RowCanHaveZombies(theRow);
}

void Board::SpawnZombiesFromGraves() {}

int32_t Board::PickGraveRisingZombieType() {
    return ZOMBIE_NORMAL;
}

bool Board::AreEnemyZombiesOnScreen() {
    for (const std::shared_ptr<Zombie>& zombie : mZombies) {
        if (zombie->mHasHead && !zombie->IsDeadOrDying()) {
            return true;
        }
    }
    return false;
}

// ----- Street preview zombies -----

void Board::PlaceStreetZombies() {}

void Board::FindAndPlaceZombie(int32_t, StreetGrid&) {}

void Board::FindPlaceForStreetZombies(int32_t, StreetGrid&) {}

bool Board::CanZombieGoInGridSpot(int32_t, int32_t, int32_t, StreetGrid&) {
    return false;
}

void Board::PlaceAZombie(int32_t, int32_t, int32_t) {}

} // namespace hix
