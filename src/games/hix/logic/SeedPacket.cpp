/*
 * Runs one seed slot through its cycle of ready, picked up, recharging and ready again, and draws
 * it to match. A click in MouseDown passes the seed to the board's cursor and deactivates the
 * slot; WasPlanted then starts the recharge, which update counts down until the slot is active
 * again. On a conveyor belt there is no price and no recharge, and planting removes the slot. The
 * board's tutorial state moves along with picking up and becoming ready. Draw works from a cached
 * picture and shades it by the slot's state and the recharge left.
 */
#include "games/hix/logic/SeedPacket.h"

#include <string>

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/particles/ParticleSystem.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPicture.h"
#include "games/hix/renderables/ParticleRenderable.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"
#include "games/hix/resources/HixParticles.h"

namespace hix {

SeedPacket::SeedPacket(HixApp* theApp, Board* theBoard) {
    app = theApp;
    mBoard = theBoard;
    mWidth = 46;
    mHeight = 65;
    mPacketType = SEED_PEASHOOTER;
    mSeedPacketFont = app->fontManager().getFontInst(HixFonts::FONT_PICO129);
}

SeedPacket::~SeedPacket() = default;

void SeedPacket::update() {
    if (mBoard->mGameScene != SCENE_PLAYING || mPacketType == SEED_NONE) {
        return;
    }
    // A packet that is ready from the start never passes through the recharge branch below, so its
    // flash and tutorial step are triggered here.
    if (mBoard->mMainCounter == 0) {
        FlashIfReady();
    }
    if (!mActive && mRefreshing) {
        ++mRefreshCounter;
        // The counter must exceed the time, so a time of 750 reactivates the packet on the 751st
        // counted tick. Activate has to come before FlashIfReady, which does nothing for an
        // inactive packet.
        if (mRefreshCounter > mRefreshTime) {
            mRefreshCounter = 0;
            mRefreshing = false;
            Activate();
            FlashIfReady();
        }
    }
}

bool SeedPacket::IsAffordable() {
    // The price is asked for at each check, while the number printed on the packet is only as
    // recent as the cached picture.
    return mBoard->CanTakeSunMoney(mBoard->GetCurrentPlantCost(mPacketType));
}

void SeedPacket::MouseDown(int32_t, int32_t) {
    if (mBoard->mPaused || mBoard->mGameScene != SCENE_PLAYING || mPacketType == SEED_NONE) {
        return;
    }
    // The cheat skips both the recharge and the price check. These tests match CanPickUp but are
    // spelled out here because each refusal has its own feedback; a rule changed in one place must
    // change in the other.
    if (!mBoard->mEasyPlantingCheat) {
        if (!mActive) {
            app->foleyManager().playFoley(HixFoleyType::BUZZER);
            if (mBoard->mLevel == 1 && mBoard->mHelpDisplayed[ADVICE_CLICK_ON_SUN]) {
                mBoard->DisplayAdvice("[ADVICE_SEED_REFRESH]", MESSAGE_STYLE_TUTORIAL_LEVEL1,
                                      ADVICE_SEED_REFRESH);
            }
            return;
        }
        if (!IsAffordable() && !mBoard->HasConveyorBeltSeedBank()) {
            app->foleyManager().playFoley(HixFoleyType::BUZZER);
            mBoard->mOutOfMoneyCounter = 70;
            if (mBoard->mLevel == 1 && mBoard->mHelpDisplayed[ADVICE_CLICK_ON_SUN]) {
                mBoard->DisplayAdvice("[ADVICE_CANT_AFFORD_PLANT]", MESSAGE_STYLE_TUTORIAL_LEVEL1,
                                      ADVICE_CANT_AFFORD_PLANT);
            }
            return;
        }
    }
    CursorObject& cursor = *mBoard->mCursorObject;
    cursor.mType = mPacketType;
    cursor.mCursorType = CURSOR_TYPE_PLANT_FROM_BANK;
    cursor.mSeedBankIndex = mIndex;
    app->foleyManager().playFoley(HixFoleyType::SEEDLIFT);

    const bool sunflower = mPacketType == SEED_SUNFLOWER;
    switch (mBoard->mTutorialState) {
    case TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER:
        mBoard->SetTutorialState(TUTORIAL_LEVEL_1_PLANT_PEASHOOTER);
        break;
    // Lifting any other seed sends the tutorial back to its refresh step, and FlashIfReady returns
    // it to the pick-up step once a sunflower packet is ready.
    case TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER:
        mBoard->SetTutorialState(sunflower ? TUTORIAL_LEVEL_2_PLANT_SUNFLOWER
                                           : TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER);
        break;
    case TUTORIAL_MORESUN_PICK_UP_SUNFLOWER:
        mBoard->SetTutorialState(sunflower ? TUTORIAL_MORESUN_PLANT_SUNFLOWER
                                           : TUTORIAL_MORESUN_REFRESH_SUNFLOWER);
        break;
    default:
        break;
    }
    // The slot goes dark while its seed is on the cursor, but no recharge runs yet: mRefreshing
    // stays false until WasPlanted, so update leaves the packet alone. Activate alone is enough to
    // make it ready again.
    Deactivate();
}

bool SeedPacket::MouseHitTest(int32_t x, int32_t y, HitResult& theHitResult) {
    // The right and bottom edges are excluded: with mX at 10 and no offset, x hits from 10 to 55.
    // The offset shifts the hit box just as it shifts the picture in Draw.
    if (mPacketType != SEED_NONE && x >= mX + mOffsetX && x < mX + mWidth + mOffsetX && y >= mY &&
        y < mY + mHeight) {
        theHitResult.mObject = this;
        theHitResult.mGridItem = nullptr;
        theHitResult.mObjectType = OBJECT_TYPE_SEEDPACKET;
        return true;
    }
    theHitResult.mObject = nullptr;
    theHitResult.mObjectType = OBJECT_TYPE_NONE;
    return false;
}

bool SeedPacket::CanPickUp() {
    if (mBoard->mPaused || mBoard->mGameScene != SCENE_PLAYING || mPacketType == SEED_NONE) {
        return false;
    }
    if (mBoard->mEasyPlantingCheat) {
        return true;
    }
    if (!mActive) {
        return false;
    }
    return IsAffordable() || mBoard->HasConveyorBeltSeedBank();
}

void SeedPacket::FlashIfReady() {
    if (!CanPickUp() || mBoard->mEasyPlantingCheat) {
        return;
    }
    // Belt packets get no flash, yet the tutorial step below still runs for them.
    if (!mBoard->HasConveyorBeltSeedBank()) {
        std::shared_ptr<framework::ParticleSystem> flash =
            app->particleManager().spawnParticleSystem(HixParticles::PARTICLE_SEEDPACKETFLASH);
        flash->setPosition(mX + 6, mY + 9);
        mBoard->mRenderManager.add(std::make_shared<ParticleRenderable>(flash, RENDER_LAYER_UI_BOTTOM + 2));
    }
    const bool sunflower = mPacketType == SEED_SUNFLOWER;
    switch (mBoard->mTutorialState) {
    // This step accepts any packet that becomes ready, unlike the two sunflower steps, which check
    // the seed kind.
    case TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER:
        mBoard->SetTutorialState(TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
        break;
    case TUTORIAL_LEVEL_2_REFRESH_SUNFLOWER:
        if (sunflower) {
            mBoard->SetTutorialState(TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER);
        }
        break;
    case TUTORIAL_MORESUN_REFRESH_SUNFLOWER:
        if (sunflower) {
            mBoard->SetTutorialState(TUTORIAL_MORESUN_PICK_UP_SUNFLOWER);
        }
        break;
    default:
        break;
    }
}

void SeedPacket::WasPlanted() {
    // On a belt a planted packet is used up, so the slot leaves the bank and no recharge starts.
    // Nothing in this packet is touched after RemoveSeed.
    if (mBoard->HasConveyorBeltSeedBank()) {
        mBoard->mSeedBank->RemoveSeed(mIndex);
        return;
    }
    // mActive is not cleared here; the recharge relies on Deactivate having run at pick-up. The
    // reverse order would lose the recharge, since Deactivate zeroes the time and the flag.
    mRefreshing = true;
    mRefreshCounter = 0;
    mRefreshTime = GetRefreshTime(mPacketType);
}

void SeedPacket::Activate() {
    mActive = true;
}

void SeedPacket::Deactivate() {
    mActive = false;
    mRefreshCounter = 0;
    mRefreshTime = 0;
    mRefreshing = false;
}

// Times are counted in calls of update made while the board is playing, so a recharge stands still
// in other scenes.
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

void SeedPacket::drawBufferedImage() {
    mBufferedImage = SeedPicture::ComposePacket(app->imageManager(), HixImages::IMAGE_SEEDBACK, mPacketType,
                                                SeedPicture::BankPacket(mPacketType));
    // The cost becomes part of the cached picture, so a changed price or seed kind shows only
    // after mUpdateImage is set. Subtracting the text width right-aligns it at x 30: a cost 18
    // wide starts at 12.
    if (!mBoard->HasConveyorBeltSeedBank()) {
        const std::string cost = std::to_string(mBoard->GetCurrentPlantCost(mPacketType));
        mSeedPacketFont->setColor(1, 0, 0, 0);
        framework::Graphics2D& g = mBufferedImage->graphics();
        g.setFont(mSeedPacketFont);
        g.drawString(cost, 30 - mSeedPacketFont->stringWidth(cost), 40 + mSeedPacketFont->getAscent());
    }
}

// The rules are tried in order. theDarkFraction comes in as the share still recharging and is set
// to 0 where no dark part may be drawn, so the caller must read it again afterwards.
double SeedPacket::GetBrightness(double& theDarkFraction) {
    const Board& board = *mBoard;
    const bool belt = mBoard->HasConveyorBeltSeedBank();
    if (board.mGameScene != SCENE_PLAYING) {
        theDarkFraction = 0;
        return 0.5;
    }
    const int32_t tutorial = board.mTutorialState;
    if ((tutorial == TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER && board.mTutorialTimer == -1 &&
         mPacketType == SEED_PEASHOOTER) ||
        ((tutorial == TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER || tutorial == TUTORIAL_MORESUN_PICK_UP_SUNFLOWER) &&
         mPacketType == SEED_SUNFLOWER)) {
        return RuvCommon::GetFlashingColor(board.mMainCounter, 75).red;
    }
    if (board.mEasyPlantingCheat) {
        theDarkFraction = 0;
        return 1;
    }
    if (!belt && !IsAffordable()) {
        return 0.5;
    }
    if (theDarkFraction > 0) {
        return 0.5;
    }
    return 1;
}

void SeedPacket::Draw(framework::Graphics2D& g) {
    if (!mVisible) {
        return;
    }
    if (mUpdateImage || mBufferedImage == nullptr) {
        mUpdateImage = false;
        drawBufferedImage();
    }
    double dark = 0;
    if (!mActive) {
        // A time of 0 means picked up but not planted, which darkens the whole packet and also
        // avoids dividing by zero. Otherwise the share left counts: 750 of 3000 ticks done gives
        // 0.75.
        dark = mRefreshTime == 0 ? 1 : static_cast<double>(mRefreshTime - mRefreshCounter) / mRefreshTime;
    }
    g.pushState();
    if (mBoard->HasConveyorBeltSeedBank()) {
        g.setClipRect(2, 0, 380, 405);
    }
    // This must run before the test of dark below, because it may clear it.
    const double brightness = GetBrightness(dark);
    const double x = mX + mOffsetX;
    mBufferedImage->useColor = true;
    mBufferedImage->setColor(1, brightness, brightness, brightness);
    g.drawImage(*mBufferedImage, x, mY);
    if (dark > 0) {
        // The second pass repaints the top part darker. At 0.75 the upper three quarters are dark,
        // and the lower edge of the shade climbs as the recharge proceeds. The tint stays on the
        // cached picture, which is why each Draw sets the colour anew first.
        g.setClipRect(x, mY, mBufferedImage->width(), mBufferedImage->height() * dark, false);
        mBufferedImage->setColor(1, 0.25, 0.25, 0.25);
        g.drawImage(*mBufferedImage, x, mY);
    }
    g.popState();
}

} // namespace hix
