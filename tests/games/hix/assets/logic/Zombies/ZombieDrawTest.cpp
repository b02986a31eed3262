#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Png.h"

#include "framework/graphics/Graphics2D.h"

#include "games/hix/assets/logic/Zombies/ZombieLawn.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix::test {
namespace {

struct Ink {
    int pixels = 0;
    double red = 0;
    double blue = 0;
};

// What a zombie leaves on a transparent picture of its own.
Ink inkOf(Zombie& z) {
    platform::Bitmap picture(540, 405, true, 0);
    framework::Graphics2D g(picture);
    z.Draw(g);
    Ink ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            uint32_t p = picture.getPixel32(x, y);
            if (p >> 24) {
                ++ink.pixels;
                ink.red += (p >> 16) & 0xFF;
                ink.blue += p & 0xFF;
            }
        }
    }
    return ink;
}

class ZombieDraw : public ZombieLawn {
protected:
    void SetUp() override {
        ZombieLawn::SetUp();
        board().mGameScene = Board::SCENE_PLAYING;
        board().mLevel = 3;
        board().mNumWaves = 10;
        board().mCurrentWave = 1;
    }
    Zombie& add(int kind, double x, int row = 2) {
        Zombie& z = *board().AddZombieInRow(kind, row, 1);
        z.mPosX = x;
        z.Update();
        return z;
    }
};

TEST_F(ZombieDraw, ARisingZombieComesOutOfTheGroundAtItsBoxsLowerEdge) {
    Zombie& z = add(Board::ZOMBIE_NORMAL, 300);
    z.RiseFromGrave(5, 2);
    EXPECT_EQ(inkOf(z).pixels, 0) << "still under the lawn";
    // Lowered by more than its box is tall, nothing of it shows yet.
    for (int i = 0; i < 125; ++i) {
        z.Update();
    }
    EXPECT_EQ(inkOf(z).pixels, 0);
    for (int i = 0; i < 15; ++i) {
        z.Update();
    }
    int half = inkOf(z).pixels;
    for (int i = 0; i < 10; ++i) {
        z.Update();
    }
    int whole = inkOf(z).pixels;
    EXPECT_GT(half, 0);
    EXPECT_GT(whole, half * 3 / 2);
}

TEST_F(ZombieDraw, ChilledZombiesAreTintedBlue) {
    Zombie& warm = add(Board::ZOMBIE_NORMAL, 200);
    Zombie& cold = add(Board::ZOMBIE_NORMAL, 200, 3);
    cold.mPosY = warm.mPosY;
    cold.mY = warm.mY;
    cold.ApplyChill();
    Ink w = inkOf(warm);
    Ink c = inkOf(cold);
    ASSERT_GT(w.pixels, 100);
    EXPECT_GT(c.blue / c.pixels - c.red / c.pixels, w.blue / w.pixels - w.red / w.pixels + 30);
}

// Zombies after their hits, drawn as the game draws them into build/<preset>/zombie-parts.png for
// a person to look at: whole, armless, headless, worn helms and doors, the raging reader.
TEST_F(ZombieDraw, LosesItsPartsAsItIsHit) {
    struct Shot {
        int kind;
        int damage;
        int flags;
    } const shots[] = {
        {Board::ZOMBIE_NORMAL, 0, 0},         {Board::ZOMBIE_NORMAL, 100, 0},
        {Board::ZOMBIE_NORMAL, 190, 0},       {Board::ZOMBIE_TRAFFIC_CONE, 200, 0},
        {Board::ZOMBIE_TRAFFIC_CONE, 300, 0}, {Board::ZOMBIE_PAIL, 800, 0},
        {Board::ZOMBIE_DOOR, 500, 0},         {Board::ZOMBIE_DOOR, 1200, 0},
        {Board::ZOMBIE_NEWSPAPER, 160, 0},    {Board::ZOMBIE_FOOTBALL, 2000, 0},
        {Board::ZOMBIE_FOOTBALL, 3000, 0},    {Board::ZOMBIE_POLEVAULTER, 200, 0},
    };
    platform::Bitmap sheet(540, 405, false, 0xFF40A040);
    framework::Graphics2D g(sheet);
    int i = 0;
    int armless = 0;
    for (const Shot& s : shots) {
        Zombie& z = add(s.kind, 20 + (i % 6) * 85, i < 6 ? 1 : 3);
        z.mPosY = z.mY = i < 6 ? 60 : 220;
        z.TakeDamage(s.damage, s.flags);
        for (int t = 0; t < 30; ++t) {
            z.Update();
        }
        z.mIsEating = true; // stand still for the picture
        z.Draw(g);
        armless += z.mHasArm ? 0 : 1;
        ++i;
    }
    EXPECT_GT(armless, 3);
    std::vector<uint8_t> png = platform::encodePng(sheet);
    std::ofstream(std::filesystem::path(HIX_BINARY_DIR) / "zombie-parts.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

} // namespace
} // namespace hix::test
