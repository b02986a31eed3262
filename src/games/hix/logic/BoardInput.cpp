// The board's sun, costs and planting rules, and its lawn input and cursor.
#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {

// ----- Sun, costs and planting rules -----

void Board::UpdateSunSpawning() {}

void Board::AddSunMoney(int32_t theAmount) {
    mSunMoney += theAmount;
}

bool Board::TakeSunMoney(int32_t) {
    return false;
}

bool Board::CanTakeSunMoney(int32_t) {
    return false;
}

int32_t Board::CountSunBeingCollected() {
    return 0;
}

int32_t Board::GetCurrentPlantCost(int32_t) {
    return 0;
}

std::string Board::CanPlantAt(int32_t, int32_t, int32_t) {
    return std::string(PLANTING_NOT_HERE);
}

std::string Board::GetSeedName(int32_t) {
    return "";
}

int32_t Board::CountPlantByType(int32_t) {
    return 0;
}

int32_t Board::CountSunFlowers() {
    return 0;
}

// ----- Lawn input and cursor -----

void Board::onMouseDown(double, double) {}

bool Board::MouseHitTest(int32_t, int32_t, HitResult& theHitResult) {
    theHitResult = HitResult();
    return false;
}

bool Board::MouseHitTestPlant(int32_t, int32_t, HitResult& theHitResult) {
    theHitResult = HitResult();
    return false;
}

CPlant* Board::ToolHitTest(int32_t, int32_t) {
    return nullptr;
}

Zombie* Board::ZombieHitTest(int32_t, int32_t) {
    return nullptr;
}

void Board::MouseDownWithPlant(int32_t, int32_t) {}

void Board::MouseDownWithTool(int32_t, int32_t, int32_t) {}

void Board::PickUpTool(int32_t) {}

void Board::ClearCursor() {
    mCursorObject->mCursorType = CURSOR_TYPE_NORMAL;
    mCursorObject->mType = SEED_NONE;
    mCursorObject->mSeedBankIndex = -1;
}

void Board::RefreshSeedPacketFromCursor() {
    ClearCursor();
}

void Board::UpdateCursor() {}

void Board::UpdateMousePosition() {}

void Board::HighlightPlantsForMouse(int32_t, int32_t) {}

int32_t Board::GetSeedTypeInCursor() {
    return IsPlantInCursor() ? mCursorObject->mType : SEED_NONE;
}

bool Board::IsPlantInCursor() {
    return mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_BANK ||
           mCursorObject->mCursorType == CURSOR_TYPE_PLANT_FROM_USABLE_COIN;
}

void Board::DoPlantingEffects(double, double, CPlant*) {}

} // namespace hix
