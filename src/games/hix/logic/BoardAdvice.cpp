// The board's tutorials and advice, and its menu button, seed-bank drawing, tooltips and cheats.
#include "framework/graphics/Graphics2D.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/MessageWidget.h"

namespace hix {

// ----- Tutorials and advice -----

void Board::SetTutorialState(int32_t theTutorialState) {
    mTutorialState = theTutorialState;
}

void Board::UpdateTutorial() {}

void Board::TutorialArrowShow(int32_t, int32_t) {}

void Board::TutorialArrowRemove() {}

bool Board::IsInShovelTutorial() {
    return mTutorialState == TUTORIAL_SHOVEL_PICKUP || mTutorialState == TUTORIAL_SHOVEL_DIG ||
           mTutorialState == TUTORIAL_SHOVEL_KEEP_DIGGING;
}

void Board::DisplayAdvice(const std::string&, int32_t, int32_t) {}

void Board::DisplayAdviceAgain(const std::string&, int32_t, int32_t) {}

void Board::ClearAdvice(int32_t) {}

void Board::ClearAdviceImmediately() {}

std::string Board::Pluralize(int32_t, const std::string&, const std::string&) {
    return "";
}

// ----- Menu button, seed-bank drawing, tooltips, cheats -----

void Board::onKeyUp(uint32_t) {}

void Board::buttonPress(double) {}

void Board::buttonMouseMove(double, double, double) {}

void Board::buttonMouseEnter(double) {}

void Board::buttonDownTick(double) {}

void Board::buttonMouseLeave(double) {}

void Board::buttonRelease(double) {}

void Board::MakeMenuButton() {
    mMenuButton = std::make_unique<framework::ImageButtonWidget>(Menu_button, this);
}

void Board::UpdateToolTip() {}

std::string Board::GetSeedToolTip(int32_t) {
    return "";
}

void Board::DrawShovel(framework::Graphics2D&) {}

int32_t Board::GetSeedPacketPositionX(int32_t) {
    return 0;
}

int32_t Board::GetNumSeedsInBank() {
    return 0;
}

void Board::refreshSeedsCheat() {}

void Board::spawnAwardCheat() {}

void Board::freePlantingCheat() {}

void Board::previousLevelCheat() {}

void Board::nextLevelCheat() {}

void Board::spawnWaveCheat() {}

void Board::spawnNormalZombieCheat() {}

void Board::spawnScreendoorZombieCheat() {}

void Board::spawnNewspaperZombieCheat() {}

void Board::spawnFootballZombieCheat() {}

void Board::spawnBucketZombieCheat() {}

void Board::spawnConeheadZombieCheat() {}

void Board::spawnPolevaultZombieCheat() {}

void Board::spawnGraveZombieCheat() {}

} // namespace hix
