/*
 * Draws and hit-tests the row of seed packets in play, and runs the same packets as a queue on
 * conveyor belt levels. On the belt the filled slots lie without gaps from slot 0: AddSeed writes
 * to the first empty slot and RemoveSeed closes the hole it makes. A packet's mOffsetX is how far
 * right of its slot it still is, and UpdateConveyorBelt counts that down to 0. The packet objects
 * are made once and reused, so SEED_NONE marks an empty slot. The sun count is a ready-made
 * picture that changes only when UpdateSunText is called.
 */
#include "games/hix/logic/SeedBank.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/utils/Utils.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"

namespace hix {

namespace {

// Where a new belt packet enters, relative to its slot.
constexpr int32_t CONVEYOR_ENTRY_X = 380;

} // namespace

SeedBank::SeedBank(HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mSeedBankFont = app->fontManager().getFontInst(HixFonts::FONT_CONTINUUMBOLD14);
    mSeedBankFont->setScale(0.8);
    for (int i = 0; i < SEEDBANK_MAX; ++i) {
        mSeedPackets.push_back(std::make_unique<SeedPacket>(theApp, theBoard));
    }
    // Uses mSeedBankFont and the board's sun, so it has to follow the lines that set both.
    UpdateSunText();
}

SeedBank::~SeedBank() = default;

void SeedBank::Move(int32_t x, int32_t y) {
    mX = x;
    mY = y;
}

// The packets are tested in tray coordinates, hence the subtraction. A miss clears theHitResult,
// so no older hit is left in it.
bool SeedBank::MouseHitTest(int32_t x, int32_t y, HitResult& theHitResult) {
    for (int32_t i = 0; i < mNumPackets && i < static_cast<int32_t>(mSeedPackets.size()); ++i) {
        if (mSeedPackets[i]->MouseHitTest(x - mX, y - mY, theHitResult)) {
            return true;
        }
    }
    theHitResult.mObject = nullptr;
    theHitResult.mObjectType = OBJECT_TYPE_NONE;
    return false;
}

void SeedBank::Draw(framework::Graphics2D& g) {
    if (!mVisible) {
        return;
    }
    g.pushState();
    // The tray stays fixed on the screen while the board pans and shakes.
    g.translate(-mBoard->x, -mBoard->y);
    g.translate(mX, mY);
    framework::ImageManager& images = app->imageManager();
    if (mBoard->HasConveyorBeltSeedBank()) {
        // Pictures are fetched at the first draw that needs them and then kept.
        if (mBeltBackdrop == nullptr) {
            mBeltBackdrop = images.getImageInst(HixImages::IMAGE_CONVEYORBELT_BACKDROP);
            mBelt = images.getImageInst(HixImages::IMAGE_CONVEYORBELT);
        }
        g.drawImage(*mBeltBackdrop, 0, 0);
        // The belt picture changes in the same step in which UpdateConveyorBelt moves the packets.
        // Counter 27 gives 27 / 4 = 6, and 6 % 6 is frame 0.
        mBelt->setFrame((mConveyorBeltCounter / CONVEYOR_SPEED) % 6);
        g.drawImage(*mBelt, 5, 56);
    } else {
        if (mTray == nullptr) {
            mTray = images.getImageInst(HixImages::IMAGE_SEEDBANK);
        }
        g.drawImage(*mTray, 0, 0);
    }
    for (int32_t i = 0; i < mNumPackets && i < static_cast<int32_t>(mSeedPackets.size()); ++i) {
        if (mSeedPackets[i]->mPacketType != SEED_NONE) {
            mSeedPackets[i]->Draw(g);
        }
    }
    if (!mBoard->HasConveyorBeltSeedBank() && mSunText != nullptr) {
        const int32_t flash = mBoard->mOutOfMoneyCounter;
        // Red and black swap every 10 counts: 25 % 20 = 5 is red, 15 is black. At 0 the text stays
        // black.
        const bool red = flash > 0 && flash % 20 < 10;
        mSunText->setColor(1, red ? 1 : 0, 0, 0);
        mSunText->useColor = true;
        g.drawImage(*mSunText, mSunBounds.x + mSunBounds.width / 2 - mSunText->width() / 2.0,
                    mSunBounds.y + mSunBounds.height / 2 - mSunText->height() / 2.0);
    }
    g.popState();
}

void SeedBank::ResetPacket(SeedPacket& thePacket, int32_t theSeedType, int32_t theOffsetX) {
    thePacket.mPacketType = theSeedType;
    thePacket.mUpdateImage = true;
    thePacket.mRefreshCounter = 0;
    thePacket.mRefreshTime = 0;
    thePacket.mRefreshing = false;
    thePacket.mActive = true;
    thePacket.mOffsetX = theOffsetX;
}

void SeedBank::AddSeed(int32_t theSeedType, bool thePlaceOnLeft) {
    const int32_t slot = GetNumSeedsOnConveyorBelt();
    // A full belt gives slot == mNumPackets, and the new seed is dropped without notice.
    if (slot >= mNumPackets || slot >= static_cast<int32_t>(mSeedPackets.size())) {
        return;
    }
    // The offset counts from the packet's own slot, so later slots get less of it: slot 2 starts
    // at 380 - 96 = 284.
    int32_t offset = thePlaceOnLeft ? 0 : CONVEYOR_ENTRY_X - CONVEYOR_PACKET_OFFSET_X * slot;
    // Keeps a newcomer behind the packet before it: if that one has offset 300, then 284 becomes
    // 340.
    if (slot > 0 && offset < mSeedPackets[slot - 1]->mOffsetX) {
        offset = mSeedPackets[slot - 1]->mOffsetX + CONVEYOR_PACKET_MIN_OFFSET;
    }
    ResetPacket(*mSeedPackets[slot], theSeedType, offset);
}

void SeedBank::RemoveSeed(int32_t theIndex) {
    const int32_t last = std::min(mNumPackets, static_cast<int32_t>(mSeedPackets.size())) - 1;
    for (int32_t i = theIndex; i >= 0 && i <= last; ++i) {
        SeedPacket& packet = *mSeedPackets[i];
        if (packet.mPacketType == SEED_NONE) {
            break;
        }
        if (i == last) {
            ResetPacket(packet, SEED_NONE, 0);
        } else {
            const SeedPacket& next = *mSeedPackets[i + 1];
            // The packet now belongs to the slot one to the left, so its offset grows by one slot
            // width and it does not jump: 10 in slot 3 becomes 58 in slot 2. An empty neighbour
            // copies SEED_NONE here, which ends the loop on the next pass.
            ResetPacket(packet, next.mPacketType, next.mOffsetX + CONVEYOR_PACKET_OFFSET_X);
        }
    }
}

int32_t SeedBank::GetNumSeedsOnConveyorBelt() {
    for (int32_t i = 0; i < mNumPackets && i < static_cast<int32_t>(mSeedPackets.size()); ++i) {
        if (mSeedPackets[i]->mPacketType == SEED_NONE) {
            return i;
        }
    }
    return mNumPackets;
}

int32_t SeedBank::CountOfTypeOnConveyorBelt(int32_t theSeedType) {
    int32_t count = 0;
    for (int32_t i = 0; i < mNumPackets && i < static_cast<int32_t>(mSeedPackets.size()); ++i) {
        if (mSeedPackets[i]->mPacketType == theSeedType) {
            ++count;
        }
    }
    return count;
}

void SeedBank::UpdateConveyorBelt() {
    ++mConveyorBeltCounter;
    // Packets move one pixel in every fourth call, so an offset of 380 takes about 1520 calls to
    // use up.
    if (mConveyorBeltCounter % CONVEYOR_SPEED != 0) {
        return;
    }
    for (int32_t i = 0; i < mNumPackets && i < static_cast<int32_t>(mSeedPackets.size()); ++i) {
        SeedPacket& packet = *mSeedPackets[i];
        if (packet.mOffsetX > 0) {
            packet.mOffsetX = std::max(0, packet.mOffsetX - 1);
        }
    }
}

void SeedBank::UpdateSunText() {
    mSunText = framework::Utils::createStringImage(std::to_string(mBoard->mSunMoney), mSeedBankFont,
                                                   platform::Rectangle{0, 0, 40, 15},
                                                   framework::Utils::JUSTIFY_CENTER);
}

} // namespace hix
