#pragma once

#include <cstdint>
#include <memory>

#include "games/hix/logic/GameObject.h"

namespace framework {
class FontInst;
class ImageInst;
} // namespace framework

namespace hix {

struct HitResult;

// One slot of the seed bank: its seed kind, its recharge and its cached picture. mX, mY are the
// slot's place within the tray; mWidth x mHeight (46 x 65) its hit box.
class SeedPacket : public GameObject {
public:
    // A ready packet (active, not recharging) of no seed.
    SeedPacket(HixApp* theApp, Board* theBoard);
    ~SeedPacket() override;

    // One board tick; acts only while playing with a seed in the packet.
    void update();
    // The player clicked the packet with nothing in the cursor.
    void MouseDown(int32_t x, int32_t y);
    // x, y relative to the tray.
    bool MouseHitTest(int32_t x, int32_t y, HitResult& theHitResult);
    bool CanPickUp();
    void FlashIfReady();
    void WasPlanted();
    void Activate();
    void Deactivate();
    static int32_t GetRefreshTime(int32_t theSeedType);
    void Draw(framework::Graphics2D& g);

    int32_t mIndex = -1;
    int32_t mPacketType = SEED_NONE;
    bool mActive = true;
    bool mRefreshing = false;
    int32_t mRefreshCounter = 0;
    int32_t mRefreshTime = 0;
    int32_t mOffsetX = 0;
    bool mUpdateImage = true;
    std::unique_ptr<framework::ImageInst> mBufferedImage;
    std::shared_ptr<framework::FontInst> mSeedPacketFont;

private:
    bool IsAffordable();
    // Rebuilds the cached picture: background, plant and (not on a belt) cost.
    void drawBufferedImage();
    // The drawing brightness by the first rule that applies; some rules also clear the dark part.
    double GetBrightness(double& theDarkFraction);
};

} // namespace hix
