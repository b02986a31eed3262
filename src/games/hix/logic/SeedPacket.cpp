#include "games/hix/logic/SeedPacket.h"

#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/images/ImageInst.h"

#include "games/hix/logic/HitResult.h"

namespace hix {

SeedPacket::SeedPacket(HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mWidth = 46;
    mHeight = 65;
}

SeedPacket::~SeedPacket() = default;

void SeedPacket::update() {}

void SeedPacket::MouseDown(int32_t, int32_t) {}

bool SeedPacket::MouseHitTest(int32_t, int32_t, HitResult& theHitResult) {
    theHitResult.mObject = nullptr;
    theHitResult.mObjectType = OBJECT_TYPE_NONE;
    return false;
}

bool SeedPacket::CanPickUp() {
    return false;
}

void SeedPacket::FlashIfReady() {}

void SeedPacket::WasPlanted() {}

void SeedPacket::Activate() {
    mActive = true;
}

void SeedPacket::Deactivate() {
    mActive = false;
}

int32_t SeedPacket::GetRefreshTime(int32_t theSeedType) {
    switch (theSeedType) {
    case SEED_CHERRYBOMB:
        return 5000;
    case SEED_WALLNUT:
    case SEED_SQUASH:
        return 3000;
    default:
        return 750;
    }
}

void SeedPacket::Draw(framework::Graphics2D&) {}

} // namespace hix
