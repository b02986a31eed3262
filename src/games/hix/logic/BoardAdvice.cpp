// The board's tutorials and advice, and its menu button, seed-bank drawing, tooltips and cheats.
#include <string>

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/MessageWidget.h"
#include "games/hix/logic/SeedBank.h"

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

std::string Board::Pluralize(int32_t theCount, const std::string& theSingular, const std::string& thePlural) {
    std::string text = mApp->stringManager().translateString(theCount == 1 ? theSingular : thePlural);
    const std::string key = "{COUNT}";
    const size_t at = text.find(key);
    if (at != std::string::npos) {
        text.replace(at, key.size(), std::to_string(theCount) + " ");
    }
    return text;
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

int32_t Board::GetSeedPacketPositionX(int32_t theIndex) {
    if (HasConveyorBeltSeedBank()) {
        return 5 + 47 * theIndex;
    }
    const int32_t slots = mSeedBank->mNumPackets;
    if (slots <= 6) {
        return 74 + 54 * theIndex;
    }
    if (slots == 7) {
        return 85 + 59 * theIndex;
    }
    if (slots == 8) {
        return 81 + 54 * theIndex;
    }
    if (slots == 9) {
        return 80 + 52 * theIndex;
    }
    return 79 + 51 * theIndex;
}

int32_t Board::GetNumSeedsInBank() {
    if (mApp->DaVozorUdovezEvuvu()) {
        return 1;
    }
    if (HasConveyorBeltSeedBank()) {
        return 8;
    }
    if (mApp->IsSurvivalMode()) {
        return 4;
    }
    if (mLevel < 6) {
        return mLevel;
    }
    return mLevel == 6 ? 5 : 6;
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
