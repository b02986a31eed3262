/*
 * Walks a fixed set of zombie animations across the day lawn with no board or game logic, and
 * checks that they cover the ground their speed values promise. The suite set-up loads the
 * resource package through the shared BuiltGame, which must be done before the lawn picture or an
 * animation can be made. The test then turns the walker table into playing animations, moves them
 * by their ground track tick by tick, and copies sampled frames into two pictures. Positions are
 * kept as fractions and cut to whole pixels for drawing, so the distance check at the end sees no
 * rounding.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Png.h"

#include "framework/AppBase.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/Reanimator.h"

#include "games/hix/BuiltGame.h"
#include "games/hix/resources/HixResources.h"

namespace hix::test {
namespace {

// The tracks every plain-bodied zombie starts with hidden; each kind then shows its own.
const char* const kPlainLooks[] = {"anim_hair",
                                   "anim_cone1",
                                   "anim_cone2",
                                   "anim_cone3",
                                   "anim_bucket1",
                                   "anim_bucket2",
                                   "anim_bucket3",
                                   "anim_screendoor1",
                                   "anim_screendoor2",
                                   "anim_screendoor3",
                                   "Zombie_flaghand",
                                   "Zombie_duckytube",
                                   "anim_tongue",
                                   "Zombie_mustache",
                                   "Zombie_innerarm_screendoor",
                                   "Zombie_innerarm_screendoor_hand",
                                   "Zombie_outerarm_screendoor"};

// The order decides the result: the common tracks are hidden first, then the shown ones come back,
// and the hidden list goes last, so a track named in both lists ends up hidden.
void plainLooks(framework::Reanimation& z, std::vector<std::string> shown, std::vector<std::string> hidden) {
    for (const char* track : kPlainLooks) {
        z.setTrackVisible(track, false);
    }
    for (const auto& track : shown) {
        z.setTrackVisible(track, true);
    }
    for (const auto& track : hidden) {
        z.setTrackVisible(track, false);
    }
}

// A zombie as the game dresses and moves it: its kind's looks, the rate its speed value gives
// the walk (from the ground track), and every tick a step by the ground's movement.
struct Walker {
    const char* id;
    const char* clip;
    // Feeds both the playing rate and the expected distance per tick, so changing it moves the two
    // together.
    double velX;
    // Counted from 0 at the top, 67 pixels apart.
    int row;
    // The starting place. It stays unchanged during the walk, as the end check and the close-up's
    // crop are measured from it.
    double x;
    std::function<void(framework::Reanimation&)> looks;
};

const std::vector<std::string> kInnerArm{"anim_innerarm1", "anim_innerarm2", "anim_innerarm3"};

// Animations are drawn in table order, and rows ascend, so zombies lower on the lawn cover those
// above. The first entry is also the one shown in the close-up strip.
const Walker kWalkers[] = {
    {"REANIM_ZOMBIE", "anim_walk", 0.3, 0, 400, [](auto& z) { plainLooks(z, {"anim_hair"}, {}); }},
    {"REANIM_ZOMBIE", "anim_walk2", 0.45, 0, 480,
     [](auto& z) {
         // The screen door arm stands in for the plain inner arm, so the plain arm's three tracks
         // are hidden to keep one set showing.
         plainLooks(z, {"Zombie_flaghand", "anim_hair", "Zombie_innerarm_screendoor"}, kInnerArm);
     }},
    {"REANIM_ZOMBIE", "anim_walk", 0.3, 1, 440, [](auto& z) { plainLooks(z, {"anim_cone1"}, {}); }},
    {"REANIM_ZOMBIE_POLEVAULTER", "anim_run", 0.67, 1, 520, [](auto&) {}},
    {"REANIM_ZOMBIE", "anim_walk2", 0.3, 2, 420,
     [](auto& z) {
         plainLooks(z,
                    {"anim_hair", "anim_screendoor1", "Zombie_outerarm_screendoor",
                     "Zombie_innerarm_screendoor", "Zombie_innerarm_screendoor_hand"},
                    {"anim_innerarm", "anim_innerarm1", "anim_innerarm2", "anim_innerarm3",
                     "Zombie_outerarm_lower", "Zombie_outerarm_hand", "Zombie_outerarm_upper"});
     }},
    {"REANIM_ZOMBIE", "anim_walk", 0.3, 3, 470, [](auto& z) { plainLooks(z, {"anim_bucket1"}, {}); }},
    {"REANIM_ZOMBIE_PAPER", "anim_walk", 0.3, 3, 380,
     [](auto& z) {
         // This reanimation does not go through plainLooks; apart from these two, its tracks keep
         // the visibility they were created with.
         z.setTrackVisible("Zombie_paper_paper2", false);
         z.setTrackVisible("Zombie_paper_paper3", false);
     }},
    {"REANIM_ZOMBIE_FOOTBALL", "anim_walk", 0.67, 4, 500,
     [](auto& z) {
         for (const char* track : {"anim_hair", "zombie_football_helmet2", "zombie_football_helmet3"}) {
             z.setTrackVisible(track, false);
         }
     }},
};

class ZombieWalk : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        framework::AppBase& app = BuiltGame::get().app();
        framework::ResourceManager& resources = app.resourceManager();
        // A library already loaded in this process is kept, so the set-up costs nothing the second
        // time.
        if (!resources.library()) {
            resources.setRootFactory([](std::shared_ptr<platform::Package> package) {
                return std::make_shared<HixResources>(std::move(package));
            });
            resources.loadResourceLibrary("resources.pak");
            // Loading moves on as frames run. The limit of 100 frames keeps a load that never
            // finishes from hanging the suite.
            for (int i = 0; i < 100 && resources.isLoading(); ++i) {
                BuiltGame::get().runtime().frame(10);
            }
        }
    }

    static void writePng(const std::string& name, const platform::Bitmap& picture) {
        std::vector<uint8_t> png = platform::encodePng(picture);
        // Binary mode keeps newline bytes in the PNG data from being translated on platforms that
        // do so. The temporary stream closes the file at the end of the statement.
        std::ofstream(std::filesystem::path(HIX_BINARY_DIR) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
};

// Plays zombies of every kind walking across the day lawn for ten seconds, as the game moves and
// draws them, and writes the lawn every second under each other into build/<preset>/zombie-walk.png,
// and one zombie's steps up close into zombie-steps.png, for a person to look at.
TEST_F(ZombieWalk, CrossesTheLawnAsTheGameMovesIt) {
    framework::AppBase& app = BuiltGame::get().app();
    ASSERT_TRUE(app.resourceManager().library());
    framework::Reanimator reanimator(&app);
    std::unique_ptr<framework::ImageInst> lawn = app.imageManager().getImageInst("IMAGE_BACKGROUND1");

    struct Playing {
        const Walker* walker;
        std::unique_ptr<framework::Reanimation> anim;
        double x;
        double y;
        double speed;
    };
    std::vector<Playing> zombies;
    for (const Walker& w : kWalkers) {
        // Row 2, for example, gives y = 77 + 134 - 30 = 181.
        Playing p{&w, reanimator.createReanimation(w.id), w.x, 77.0 + 67 * w.row - 30, 0};
        // The clip is chosen before the frame count and ground velocity are read, since the rate
        // below is worked out from this clip's figures.
        p.anim->setCurrentTrack(w.clip);
        p.anim->setLoopType(framework::Reanimation::LOOP_TYPE_ALWAYS);
        int n = p.anim->frameCount();
        p.anim->setAnimRate(w.velX * n / p.anim->getTrackVelocity("_ground", true) * 31);
        // Expected pixels per tick. With velX 0.3 and a clip of, say, 47 frames this is 0.093 * 47
        // / 46, about 0.095. The clip needs more than one frame, or the divisor is zero.
        p.speed = 0.31 * w.velX * n / (n - 1);
        w.looks(*p.anim);
        zombies.push_back(std::move(p));
    }

    constexpr int kTicks = 1000, kEvery = 100;
    // Ticks 0 to 1000 in steps of 100 make 11 pictures, hence the extra one in the height: 405 *
    // 11 = 4455.
    platform::Bitmap strip(540, 405 * (kTicks / kEvery + 1), false, 0xFF000000);
    platform::Bitmap steps(130 * 8, 100, false, 0xFF000000);
    for (int tick = 0; tick <= kTicks; ++tick) {
        // The second condition picks ticks 0, 25 and so on to 175 for the close-up. Ticks 0 and
        // 100 meet both conditions and go into both pictures.
        if (tick % kEvery == 0 || (tick < 8 * 25 && tick % 25 == 0)) {
            platform::Bitmap screen(540, 405, false, 0xFF000000);
            framework::Graphics2D g(screen);
            g.drawImage(*lawn, -148, 0);
            for (Playing& z : zombies) {
                z.anim->setX(static_cast<int>(z.x));
                z.anim->setY(z.y);
                z.anim->draw(g);
            }
            if (tick % kEvery == 0) {
                strip.copyPixels(screen, screen.rect(), 0, 405 * (tick / kEvery));
            }
            if (tick < 8 * 25 && tick % 25 == 0) {
                const Playing& first = zombies.front();
                // The crop is fixed at the starting place, not the current one, so the zombie is
                // seen moving through the window from one step to the next.
                steps.copyPixels(
                    screen,
                    {static_cast<int>(first.walker->x) - 40, static_cast<int>(first.y) - 10, 130, 100},
                    130 * (tick / 25), 0);
            }
        }
        for (Playing& z : zombies) {
            // The ground velocity is read before the animation advances, so the step belongs to
            // the frame just shown.
            z.x -= z.anim->getTrackVelocity("_ground");
            z.anim->update();
        }
    }
    writePng("zombie-walk.png", strip);
    writePng("zombie-steps.png", steps);
    for (const Playing& z : zombies) {
        // The loop includes tick 0 and so moves kTicks + 1 times. The tolerance is one percent of
        // the distance: about 0.95 pixels for a walk of 95.
        EXPECT_NEAR(z.walker->x - z.x, z.speed * (kTicks + 1), z.speed * kTicks * 0.01)
            << z.walker->id << " " << z.walker->clip << ": covers the ground its speed gives";
    }
}

} // namespace
} // namespace hix::test
