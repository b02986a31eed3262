#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

#include "games/hix/logic/GameObject.h"

namespace framework {
class FontInst;
class ImageInst;
} // namespace framework

namespace hix {

struct HitResult;
class SeedPacket;

// The tray of seed packets above the lawn (or the conveyor belt on belt levels) with the sun count.
// mX, mY is the tray's corner in screen pixels; it draws with the board's shake taken off again.
class SeedBank : public GameObject {
public:
    static constexpr int SEEDBANK_MAX = 10;
    static constexpr int CONVEYOR_SPEED = 4;
    static constexpr int CONVEYOR_PACKET_OFFSET_X = 48;
    static constexpr int CONVEYOR_PACKET_MIN_OFFSET = 40;

    // Reads the board's belt test and sun count; makes the SEEDBANK_MAX packets.
    SeedBank(HixApp* theApp, Board* theBoard);
    ~SeedBank() override;

    void Move(int32_t x, int32_t y);
    // x, y in board pixels; packets 0 to mNumPackets - 1 in slot order, the first hit wins.
    bool MouseHitTest(int32_t x, int32_t y, HitResult& theHitResult);
    void Draw(framework::Graphics2D& g);
    void AddSeed(int32_t theSeedType, bool thePlaceOnLeft);
    void RemoveSeed(int32_t theIndex);
    int32_t GetNumSeedsOnConveyorBelt();
    int32_t CountOfTypeOnConveyorBelt(int32_t theSeedType);
    void UpdateConveyorBelt();
    // Renders mSunText again from the board's sun.
    void UpdateSunText();

    std::vector<std::unique_ptr<SeedPacket>> mSeedPackets;
    int32_t mNumPackets = 6;
    int32_t mConveyorBeltCounter = 0;
    std::shared_ptr<framework::FontInst> mSeedBankFont;
    std::unique_ptr<framework::ImageInst> mSunText;
    platform::Rectangle mSunBounds{11, 59, 40, 15};

private:
    // A belt packet made anew: the kind, a new picture, ready, no recharge.
    static void ResetPacket(SeedPacket& thePacket, int32_t theSeedType, int32_t theOffsetX);

    std::unique_ptr<framework::ImageInst> mTray;
    std::unique_ptr<framework::ImageInst> mBeltBackdrop;
    std::unique_ptr<framework::ImageInst> mBelt;
};

} // namespace hix
