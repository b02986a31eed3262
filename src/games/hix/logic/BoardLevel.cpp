// The board's level set-up and graves, and its progress meter and level end.
#include "framework/graphics/Graphics2D.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/LawnMower.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {

// ----- Level set-up and graves -----

void Board::initLevel() {}

void Board::StartLevel() {}

void Board::PickBackground() {}

bool Board::StageIsNight() {
    return mBackground == BACKGROUND_2_NIGHT;
}

bool Board::StageHasGraveStones() {
    return false;
}

void Board::AddGraveStones(int32_t, int32_t) {}

std::shared_ptr<GridItem> Board::AddAGraveStone(int32_t, int32_t) {
    return nullptr;
}

bool Board::CanAddGraveStoneAt(int32_t, int32_t) {
    return false;
}

void Board::PickSpecialGraveStone() {}

GridItem* Board::GetGraveStoneAt(int32_t theGridX, int32_t theGridY) {
    return GetGridItemAt(GRIDITEM_GRAVESTONE, theGridX, theGridY);
}

int32_t Board::GetGraveStoneCount() {
    return 0;
}

void Board::InitLawnMowers() {}

void Board::RemoveCutsceneZombies() {}

// ----- Progress meter and level end -----

void Board::InitSurvivalStage() {}

int32_t Board::GetNumWavesPerSurvivalStage() {
    return 20;
}

void Board::UpdateProgressMeter() {}

void Board::DrawProgressMeter(framework::Graphics2D&) {}

bool Board::HasProgressMeter() {
    return false;
}

bool Board::ProgressMeterHasFlags() {
    return false;
}

void Board::UpdateLevelEndSequence() {}

void Board::FadeOutLevel() {}

void Board::DrawFadeOut(framework::Graphics2D&) {}

void Board::ZombiesWon(Zombie*) {}

void Board::DrawLevelLabel(framework::Graphics2D&) {}

std::string Board::GetStageString(int32_t) {
    return "";
}

void Board::ContinueVuzuzodiduz() {}

bool Board::IsFinalSurvivalStage() {
    return false;
}

int32_t Board::GetSurvivalFlagsCompleted() {
    return 0;
}

void Board::RemoveZombiesForRepick() {}

bool Board::HasLevelAwardDropped() {
    return mLevelAwardSpawned;
}

} // namespace hix
