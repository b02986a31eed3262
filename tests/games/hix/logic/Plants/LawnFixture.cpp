/*
 * This code gives lawn tests one shared headless application and a new board for each test. The
 * application is built on first use: it starts, then frames are run by hand until the resource
 * library has loaded. The helpers then put plants and zombies on the board with controlled random
 * draws and positions, and step its projectiles without running the rest of the game.
 */
#include "LawnFixture.h"

#include <filesystem>

#include "platform/Log.h"
#include "platform/Random.h"

#include "framework/resources/ResourceManager.h"

#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/Projectile.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/resources/HixResources.h"

namespace hix::test {

namespace {

// The game's application without its states: nothing runs but what a test calls.
class QuietApp : public HixApp {
public:
    // Calls the base start directly and skips HixApp::start; the flag tells the constructor when
    // to stop running frames.
    void start() override {
        started = true;
        framework::AppBase::start();
    }
    bool started = false;
};

} // namespace

LawnApp& LawnApp::get() {
    static LawnApp lawn;
    return lawn;
}

LawnApp::LawnApp() {
    platform::log::setStderr(false);
    platform::HeadlessOptions options;
    options.dataDir = std::filesystem::path(HIX_BINARY_DIR) / "game";
    mRuntime = std::make_unique<platform::HeadlessRuntime>(options);
    auto app = std::make_unique<QuietApp>();
    app->setAppWidth(540);
    app->setAppHeight(405);
    app->setScreenWidth(540);
    app->setScreenHeight(405);
    app->init();
    // Frames advance only when called for, so starting needs this loop, and the limit keeps a
    // failed start from hanging the tests.
    for (int i = 0; i < 5 && !app->started; ++i) {
        mRuntime->frame(10);
    }
    framework::ResourceManager& resources = app->resourceManager();
    // The factory has to be in place before the load below, which needs it to build the library's
    // root from the package.
    resources.setRootFactory([](std::shared_ptr<platform::Package> package) {
        return std::make_shared<HixResources>(std::move(package));
    });
    resources.loadResourceLibrary("resources.pak");
    for (int i = 0; i < 200 && resources.isLoading(); ++i) {
        mRuntime->frame(10);
    }
    mApp = std::move(app);
}

void LawnTest::SetUp() {
    ASSERT_NE(mApp.resourceManager().library(), nullptr) << "the resource library did not load";
    // Seeded before the board is built, so draws made during construction repeat as well.
    platform::seedRandom(1);
    mBoard = std::make_shared<Board>(&mApp);
    mBoard->mGameScene = BoardConstants::SCENE_PLAYING;
}

void LawnTest::TearDown() {
    mBoard.reset();
}

CPlant& LawnTest::Plant(int32_t theSeedType, int32_t theCol, int32_t theRow, std::vector<double> theDraws) {
    // The scripted draws replace the random stream while this object lives, and the check below
    // fails if planting leaves some unused.
    platform::ScriptedRandom script(std::move(theDraws));
    std::shared_ptr<CPlant> plant = mBoard->NewPlant(theCol, theRow, theSeedType);
    EXPECT_EQ(script.remaining(), 0u) << "seed " << theSeedType << " made fewer draws than given";
    return *plant;
}

Zombie& LawnTest::AddZombie(int32_t theZombieType, int32_t theRow, double theRectX) {
    Zombie& zombie = *mBoard->AddZombieInRow(theZombieType, theRow, 1);
    // A zombie without a body width gets a fixed rectangle, so that placing it by its left edge
    // has a meaning.
    if (zombie.mZombieRect.width == 0) {
        zombie.mZombieRect = platform::Rectangle{25, 0, 28, 77};
    }
    PlaceZombie(zombie, theRectX);
    return zombie;
}

void LawnTest::PlaceZombie(Zombie& theZombie, double theRectX) {
    // Solves for the position that puts the body's left edge at theRectX: with an offset of 25 and
    // a target of 100, mPosX becomes 75.
    theZombie.mPosX = theRectX - theZombie.mZombieRect.x;
    theZombie.mX = platform::toInt32(theZombie.mPosX);
}

std::vector<Projectile*> LawnTest::Flying() const {
    std::vector<Projectile*> flying;
    for (const auto& projectile : mBoard->mProjectiles) {
        if (!projectile->mDead) {
            flying.push_back(projectile.get());
        }
    }
    return flying;
}

void LawnTest::TickProjectiles(int theTicks) {
    for (int i = 0; i < theTicks; ++i) {
        // The list is taken anew each tick, so a projectile that died in one tick is not updated
        // in the next, and one added during a tick waits for the next.
        for (Projectile* projectile : Flying()) {
            projectile->Update();
        }
    }
}

} // namespace hix::test
