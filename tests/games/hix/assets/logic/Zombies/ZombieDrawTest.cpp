#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Png.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/reanimator/Reanimation.h"

#include "games/hix/assets/logic/Zombies/ZombieLawn.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/renderables/ParticleRenderable.h"
#include "games/hix/renderables/ZombieRenderable.h"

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

void writePng(const platform::Bitmap& picture, const char* name) {
    std::vector<uint8_t> png = platform::encodePng(picture);
    std::ofstream(std::filesystem::path(HIX_BINARY_DIR) / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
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
    writePng(sheet, "zombie-parts.png");
}

// The share of the dropped parts' pixels that lie on the body: `all` is the zombie drawn as the
// game draws it with the parts its board holds, `body` its body alone in the same colours.
double partsOnBody(const platform::Bitmap& all, const platform::Bitmap& body) {
    int parts = 0;
    int onBody = 0;
    for (int y = 0; y < body.height(); ++y) {
        for (int x = 0; x < body.width(); ++x) {
            uint32_t a = all.getPixel32(x, y);
            uint32_t b = body.getPixel32(x, y);
            if (a != b && (a >> 24) >= 128) {
                ++parts;
                onBody += (b >> 24) >= 200 ? 1 : 0;
            }
        }
    }
    return parts ? static_cast<double>(onBody) / parts : 0;
}

// Every kind's death, drawn as the game draws it for a person to look at, a row per kind: killed by
// one blow (zombie-deaths-blow.png) and worn down by a row of peashooters' peas, the arm, the helm
// and the head dropping on the way (zombie-deaths-peas.png); eight moments of the fall and the rest,
// one every 20 ticks from the fall's start, then the last 40 ticks, one every 8. However it died,
// once the fall is under way every part it dropped lies beside the body, not on it or under it.
TEST_F(ZombieDraw, DroppedPartsComeToRestBesideTheFallenBody) {
    constexpr int kW = 300;
    constexpr int kH = 115;
    constexpr int kFallSteps = 8;
    constexpr int kFallEvery = 20;
    constexpr int kLast = 40;
    constexpr int kLastEvery = 8;
    // Parts dropped with the fatal hit are still in the air this long after the fall starts.
    constexpr int kLanded = 45;
    struct Way {
        const char* sheet;
        int every; // ticks between pea hits; 0: one blow
        std::vector<int> kinds;
    } const ways[] = {
        // The bowling nut's 1800 on a zombie without a helm (a helm takes the nut alone).
        {"zombie-deaths-blow.png",
         0,
         {Board::ZOMBIE_NORMAL, Board::ZOMBIE_FLAG, Board::ZOMBIE_POLEVAULTER, Board::ZOMBIE_NEWSPAPER,
          Board::ZOMBIE_DOOR}},
        {"zombie-deaths-peas.png",
         6,
         {Board::ZOMBIE_NORMAL, Board::ZOMBIE_FLAG, Board::ZOMBIE_TRAFFIC_CONE, Board::ZOMBIE_PAIL,
          Board::ZOMBIE_POLEVAULTER, Board::ZOMBIE_NEWSPAPER, Board::ZOMBIE_DOOR, Board::ZOMBIE_FOOTBALL}},
    };
    for (const Way& way : ways) {
        platform::Bitmap sheet(kW * (kFallSteps + kLast / kLastEvery),
                               kH * static_cast<int>(way.kinds.size()), false, 0xFF58A832);
        int row = 0;
        for (int kind : way.kinds) {
            SCOPED_TRACE(std::string(way.sheet) + ", kind " + std::to_string(kind));
            Zombie& z = add(kind, 420);
            if (way.every == 0) {
                z.TakeDamage(1800, 0);
            }
            int fall = -1;
            int left = 0;
            int top = 0;
            std::deque<platform::Bitmap> last;
            for (int tick = 0; tick < 3000; ++tick) {
                if (way.every && tick % way.every == 0 && !z.IsDeadOrDying()) {
                    z.TakeDamage(20, 0);
                }
                board().mRenderManager.update();
                if (z.mDead) {
                    break;
                }
                if (fall < 0 && z.IsDeadOrDying()) {
                    fall = tick;
                    left = z.mX - 130;
                    top = z.mY - 25;
                }
                if (fall < 0) {
                    continue;
                }
                platform::Bitmap all(540, 405, true, 0);
                framework::Graphics2D g(all);
                for (const auto& entry : board().mRenderManager.entries()) {
                    if (!entry->getIsDisposable() && (dynamic_cast<ParticleRenderable*>(entry.get()) ||
                                                      dynamic_cast<ZombieRenderable*>(entry.get()))) {
                        entry->draw(g);
                    }
                }
                platform::Bitmap body(540, 405, true, 0);
                framework::Graphics2D gb(body);
                z.mBodyReanim->draw(gb);
                const int since = tick - fall;
                if (since >= kLanded) {
                    EXPECT_LT(partsOnBody(all, body), 0.1) << since << " ticks into the fall";
                }
                platform::Bitmap cell(kW, kH, true, 0);
                cell.copyPixels(all, {left, top, kW, kH}, 0, 0);
                if (since % kFallEvery == 0 && since / kFallEvery < kFallSteps) {
                    sheet.copyPixels(cell, {0, 0, kW, kH}, since / kFallEvery * kW, row * kH, true);
                }
                last.push_back(std::move(cell));
                if (last.size() > kLast) {
                    last.pop_front();
                }
            }
            ASSERT_TRUE(z.mDead) << "never finished dying";
            for (size_t i = 0; i < last.size(); i += kLastEvery) {
                sheet.copyPixels(last[i], {0, 0, kW, kH}, static_cast<int>(kFallSteps + i / kLastEvery) * kW,
                                 row * kH, true);
            }
            ++row;
        }
        writePng(sheet, way.sheet);
    }
}

} // namespace
} // namespace hix::test
