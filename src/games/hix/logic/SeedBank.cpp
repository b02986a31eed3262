#include "games/hix/logic/SeedBank.h"

#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/images/ImageInst.h"

#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/SeedPacket.h"

namespace hix {

SeedBank::SeedBank(HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    for (int i = 0; i < SEEDBANK_MAX; ++i) {
        mSeedPackets.push_back(std::make_unique<SeedPacket>(theApp, theBoard));
    }
}

SeedBank::~SeedBank() = default;

void SeedBank::Move(int32_t x, int32_t y) {
    mX = x;
    mY = y;
}

bool SeedBank::MouseHitTest(int32_t, int32_t, HitResult& theHitResult) {
    theHitResult.mObject = nullptr;
    theHitResult.mObjectType = OBJECT_TYPE_NONE;
    return false;
}

void SeedBank::Draw(framework::Graphics2D&) {}

void SeedBank::AddSeed(int32_t, bool) {}

void SeedBank::RemoveSeed(int32_t) {}

int32_t SeedBank::GetNumSeedsOnConveyorBelt() {
    return 0;
}

int32_t SeedBank::CountOfTypeOnConveyorBelt(int32_t) {
    return 0;
}

void SeedBank::UpdateConveyorBelt() {}

void SeedBank::UpdateSunText() {}

} // namespace hix
