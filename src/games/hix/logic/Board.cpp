// The board's model, construction, tick, object lists, lookups, drawing, shake and geometry.
#include "games/hix/logic/Board.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/Numbers.h"
#include "platform/Random.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/CursorPreview.h"
#include "games/hix/logic/CutScene.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/LawnMower.h"
#include "games/hix/logic/MessageWidget.h"
#include "games/hix/logic/Plants/CherryBomb.h"
#include "games/hix/logic/Plants/Chomper.h"
#include "games/hix/logic/Plants/ExplodoNut.h"
#include "games/hix/logic/Plants/FumeShroom.h"
#include "games/hix/logic/Plants/GraveBuster.h"
#include "games/hix/logic/Plants/LeftPeater.h"
#include "games/hix/logic/Plants/PeaShooter.h"
#include "games/hix/logic/Plants/PuffShroom.h"
#include "games/hix/logic/Plants/Repeater.h"
#include "games/hix/logic/Plants/SnowPea.h"
#include "games/hix/logic/Plants/Squash.h"
#include "games/hix/logic/Plants/SunShroom.h"
#include "games/hix/logic/Plants/Sunflower.h"
#include "games/hix/logic/Plants/Wallnut.h"
#include "games/hix/logic/Projectile.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/UI/ToolTipWidget.h"
#include "games/hix/logic/WaveWarning.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/renderables/CoinRenderable.h"
#include "games/hix/renderables/ImageRenderable.h"
#include "games/hix/renderables/PlantRenderable.h"
#include "games/hix/renderables/ProjectileRenderable.h"
#include "games/hix/renderables/ZombieRenderable.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"

namespace hix {

// ----- Construction -----

Board::Board(HixApp* theApp) {
    // Set first, because RegisterCheats and the mode tests below already go through it.
    mApp = theApp;
    RegisterCheats();

    x = 0;
    y = 0;
    width = BOARD_WIDTH;
    height = BOARD_HEIGHT;

    // Both helpers receive a board that is still being built: its level, images and seed bank are
    // assigned further down, so their constructors cannot count on them.
    mCursorObject = std::make_unique<CursorObject>(mApp, this);
    mCursorPreview = std::make_unique<CursorPreview>(mApp, this);

    mEnableGraveStones = false;
    mRiseFromGraveCounter = 0;
    mEasyPlantingCheat = false;
    mNextSurvivalStageCounter = 0;

    mToolTip = std::make_unique<ToolTipWidget>(mApp, this);
    mTimeStopCounter = 0;

    // The board keeps its own copy of the level, and the special-level tests and the backdrop go
    // by it. It must be set before the background is chosen.
    mLevel = mApp->mLevel;

    framework::ImageManager& images = mApp->imageManager();
    // The second background is for level 11 onwards and for the modes tested here whatever the
    // level. The door overlay and mask are taken from the same set as the background, since they
    // are laid over its house.
    if (mLevel > 10 || mApp->IsSurvivalMode() || mApp->DaVozorUdovezEvuvu()) {
        background = images.getImageInst(HixImages::IMAGE_BACKGROUND2);
        doorOverlay = images.getImageInst(HixImages::IMAGE_BACKGROUND2_GAMEOVER_INTERIOR_OVERLAY);
        doorMask = images.getImageInst(HixImages::IMAGE_BACKGROUND2_GAMEOVER_MASK);
    } else {
        background = images.getImageInst(HixImages::IMAGE_BACKGROUND1);
        doorOverlay = images.getImageInst(HixImages::IMAGE_BACKGROUND1_GAMEOVER_INTERIOR_OVERLAY);
        doorMask = images.getImageInst(HixImages::IMAGE_BACKGROUND1_GAMEOVER_MASK);
    }
    // The bare lawn and the sod strips are loaded for every board, though DrawBackdrop uses them
    // only on adventure levels 1 to 4.
    unsoddedBackground = images.getImageInst(HixImages::IMAGE_BACKGROUND1UNSODDED);
    sod1Row = images.getImageInst(HixImages::IMAGE_SOD1ROW);
    sod3Row = images.getImageInst(HixImages::IMAGE_SOD3ROW);
    FlagMeterBar = images.getImageInst(HixImages::IMAGE_FLAGMETERBAR);
    FlagMeterFlag = images.getImageInst(HixImages::IMAGE_FLAGMETERFLAG);
    FlagMeterHead = images.getImageInst(HixImages::IMAGE_FLAGMETERHEAD);
    FlagMeterFull = images.getImageInst(HixImages::IMAGE_FLAGMETERFULL);
    FlagMeterEmpty = images.getImageInst(HixImages::IMAGE_FLAGMETEREMPTY);

    mAdviceFont = mApp->fontManager().getFontInst(HixFonts::RAVI_REDOVAZOZIDUZ28);
    mLevelFont = mApp->fontManager().getFontInst(HixFonts::FONT_HOUSEOFTERROR16);

    mAdvice = std::make_unique<MessageWidget>(mApp, this);
    mSeedBank = std::make_unique<SeedBank>(mApp, this);

    mLevelAwardSpawned = false;
    mLevelComplete = false;
    mBoardFadeOutCounter = -1;
    mFlagRaiseCounter = 0;
    mTriggeredLawnMowers = 0;
    mShowShovel = false;
    mShowZombieWalking = false;
    mTutorialState = TUTORIAL_OFF;
    mTutorialTimer = -1;

    mShovelImage = images.getImageInst(HixImages::IMAGE_SHOVEL_SMALL);
    mShovelBankImage = images.getImageInst(HixImages::IMAGE_SHOVELBANK);

    mChallenge = std::make_unique<Challenge>(mApp, this);
    MakeMenuButton();
    mWaveWarning = std::make_unique<WaveWarning>(mApp);
}

Board::~Board() = default;

namespace {

// The board's cheats by the names the configuration binds keys to.
struct CheatRow {
    const char* name;
    // A member function pointer, so one loop can bind every cheat and the board to run it on is
    // supplied only when the key is pressed.
    void (Board::*cheat)();
};
constexpr CheatRow kCheats[] = {
    {.name = "refreshSeedsCheat", .cheat = &Board::refreshSeedsCheat},
    {.name = "spawnAwardCheat", .cheat = &Board::spawnAwardCheat},
    {.name = "freePlantingCheat", .cheat = &Board::freePlantingCheat},
    {.name = "previousLevelCheat", .cheat = &Board::previousLevelCheat},
    {.name = "nextLevelCheat", .cheat = &Board::nextLevelCheat},
    {.name = "spawnWaveCheat", .cheat = &Board::spawnWaveCheat},
    {.name = "spawnNormalZombieCheat", .cheat = &Board::spawnNormalZombieCheat},
    {.name = "spawnScreendoorZombieCheat", .cheat = &Board::spawnScreendoorZombieCheat},
    {.name = "spawnNewspaperZombieCheat", .cheat = &Board::spawnNewspaperZombieCheat},
    {.name = "spawnFootballZombieCheat", .cheat = &Board::spawnFootballZombieCheat},
    {.name = "spawnBucketZombieCheat", .cheat = &Board::spawnBucketZombieCheat},
    {.name = "spawnConeheadZombieCheat", .cheat = &Board::spawnConeheadZombieCheat},
    {.name = "spawnPolevaultZombieCheat", .cheat = &Board::spawnPolevaultZombieCheat},
    {.name = "spawnGraveZombieCheat", .cheat = &Board::spawnGraveZombieCheat},
};

} // namespace

void Board::RegisterCheats() {
    // The callbacks outlive this board: each finds the board current when it runs and keeps it
    // alive for the call, so a cheat that changes the state (and so drops the board) finishes on
    // a living object; without a board it does nothing.
    HixApp* app = mApp;
    for (const CheatRow& row : kCheats) {
        // The lambda copies the function pointer out of the row and captures the application, not
        // this board.
        app->registerCheat(row.name, [app, cheat = row.cheat]() {
            std::shared_ptr<Board> board = app->mBoard;
            if (board) {
                ((*board).*cheat)();
            }
        });
    }
}

std::shared_ptr<Board> Board::KeepAlive() const {
    // Gives a second owner only while the application holds this very board; otherwise the result
    // is empty and protects nothing. The caller must keep the result in a local for as long as it
    // still touches members.
    return mApp->mBoard.get() == this ? mApp->mBoard : std::shared_ptr<Board>();
}

void Board::onMouseMove(double, double) {}

void Board::onKeyDown(uint32_t) {}

// ----- The tick -----

void Board::update() {
    // A rule in this tick may change the state, which drops the application's board.
    std::shared_ptr<Board> keepAlive = KeepAlive();

    // What the last draw retired, whether or not it was drawn.
    mAdvice->RetireEntries();
    markDirty();
    // This and the delete queue run before the pause test, so both go on while the game is paused.
    UpdateMousePosition();
    // Dead objects leave the lists only here, at the start of a tick. Rules later in the tick can
    // mark objects dead while a list is being walked, and a raw pointer from a lookup is not
    // invalidated by this clean-up until the next tick.
    ProcessDeleteQueue();
    // A pause stops the clock, the spawning, the shake and the tutorial, but the challenge still
    // gets its update. The cursor pictures are hidden, as nothing can be placed.
    if (mPaused) {
        mChallenge->Update();
        mCursorPreview->mVisible = false;
        mCursorObject->mVisible = false;
        return;
    }
    mAdvice->Update();
    UpdateTutorial();
    if (mOutOfMoneyCounter > 0) {
        --mOutOfMoneyCounter;
    }
    UpdateShake();
    UpdateGridItems();
    // The challenge and the level-end sequence come after the game's own step, so they see the
    // state this tick has produced.
    UpdateGame();
    mChallenge->Update();
    UpdateLevelEndSequence();
    mWaveWarning->update();
}

void Board::UpdateGame() {
    // Objects, cursor and seed packets are updated in every scene, the intro included. What
    // follows the scene test belongs to play only.
    UpdateGameObjects();
    if (mGameScene != SCENE_PLAYING) {
        return;
    }
    // Raised before its uses below, so the first tick of play sees 1, not 0. The tutorial start
    // relies on that to run a single time.
    ++mMainCounter;
    UpdateSunSpawning();
    UpdateZombieSpawning();
    if (mMainCounter == 1) {
        if (mLevel == 1) {
            SetTutorialState(TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
        } else if (mLevel == 2) {
            SetTutorialState(TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER);
            DisplayAdvice("[ADVICE_PLANT_SUNFLOWER1]", MESSAGE_STYLE_TUTORIAL_LEVEL2, ADVICE_NONE);
            // The level 2 advice gets 500 ticks on this timer; it is set along with the tutorial
            // state so that both start together.
            mTutorialTimer = 500;
        }
    }
    UpdateProgressMeter();
}

void Board::UpdateGameObjects() {
    mRenderManager.update();
    mCursorObject->update();
    mCursorPreview->update();
    // The bank's packet number and its vector can differ in length, so the smaller one bounds the
    // loop: 6 announced with 4 created updates 4.
    const int32_t count = std::min<int32_t>(mSeedBank->mNumPackets, int32_t(mSeedBank->mSeedPackets.size()));
    for (int32_t i = 0; i < count; ++i) {
        mSeedBank->mSeedPackets[i]->update();
    }
}

void Board::UpdateGridItems() {
    for (const std::shared_ptr<GridItem>& item : mGridItems) {
        // A gravestone's counter rises by one per tick and stops at 100, so a stone starting at 0
        // takes 100 ticks. Other grid items are left alone, and nothing rises while gravestones
        // are disabled.
        if (mEnableGraveStones && item->mGridItemType == GRIDITEM_GRAVESTONE &&
            item->mGridItemCounter < 100) {
            ++item->mGridItemCounter;
        }
    }
}

namespace {

// Works for any object type with an mDead flag. Only the list's share of the object is released;
// it lives on while something else, such as its renderable, still holds it.
template <class T>
void dropDead(std::vector<std::shared_ptr<T>>& list) {
    if (!list.empty()) {
        std::erase_if(list, [](const std::shared_ptr<T>& object) { return object->mDead; });
    }
}

} // namespace

// Projectiles are left out on purpose of reuse: AddProjectile looks for dead ones in their list
// and launches them again.
void Board::ProcessDeleteQueue() {
    dropDead(mPlants);
    dropDead(mGridItems);
    dropDead(mCoins);
    dropDead(mZombies);
    dropDead(mLawnMowers);
}

void Board::ShakeBoard(int32_t theAmountX, int32_t theAmountY) {
    // A new shake replaces one still running and starts its full time again. The board itself
    // first moves in the next UpdateShake.
    mShakeCounter = BOARD_SHAKE_TIME;
    mShakeAmountX = theAmountX;
    mShakeAmountY = theAmountY;
}

void Board::UpdateShake() {
    if (mShakeCounter <= 0) {
        return;
    }
    --mShakeCounter;
    // The last tick puts the board exactly back at its origin, so no offset remains after a shake.
    if (mShakeCounter == 0) {
        move(0, 0);
        return;
    }
    // On about half of the ticks the horizontal direction flips, which makes the shake irregular.
    // The vertical amount keeps its sign.
    if (platform::toInt32(platform::random().next() * 2) == 0) {
        mShakeAmountX = -mShakeAmountX;
    }
    // The bounce curve from rest to the amount at the middle and back: amount x (1 - |counter - 6| / 6)
    // with halves rounded up, computed over whole sixths so both ends round alike (through the
    // curve's fraction, 11/12 of the span lands a hair past the half and rounds the other way).
    constexpr int32_t half = BOARD_SHAKE_TIME / 2;
    // Counts up to the middle and down again: counter 11 gives 1, 6 gives 6 and 1 gives 1.
    const int32_t sixths = half - std::abs(mShakeCounter - half);
    auto offset = [sixths](int32_t amount) {
        // Multiplying before dividing keeps halves exact. An amount of 3 at counter 9 has three
        // sixths: 3 * 3 / 6 = 1.5, which becomes 2.
        return platform::toInt32(platform::roundHalfUp(double(amount) * sixths / half));
    };
    const int32_t shakeX = offset(mShakeAmountX);
    const int32_t shakeY = offset(mShakeAmountY);
    move(shakeX, shakeY);
}

// ----- Drawing -----

void Board::draw(framework::Graphics2D& g) {
    // Each call paints over the ones before it, so the order here is the stacking order on screen.
    DrawBackdrop(g);
    mAdvice->Draw(g);
    // During the intro the seed bank and the shovel are drawn over the lawn's objects; in play the
    // objects come after them and lie on top.
    if (mGameScene == SCENE_LEVEL_INTRO) {
        mRenderManager.draw(g);
        mSeedBank->Draw(g);
        DrawShovel(g);
    } else {
        // Once the zombies have won, the bank and the shovel are no longer drawn, while the
        // objects still are.
        if (mGameScene != SCENE_ZOMBIES_WON) {
            mSeedBank->Draw(g);
            DrawShovel(g);
        }
        mRenderManager.draw(g);
    }
    mWaveWarning->draw(g);
    DrawProgressMeter(g);
    DrawLevelLabel(g);
    mCursorPreview->draw(g);
    mCursorObject->draw(g);
    mToolTip->Draw(g);
    // Comes last so the fade covers the cursor and the tool tip too.
    DrawFadeOut(g);
}

namespace {

// Draws the image at (x, y) through the whole transform, clipped to the rectangle (device pixels).
void drawClipped(framework::Graphics2D& g, const framework::ImageInst& image, double x, double y,
                 const platform::Rectangle& clip) {
    // The clip is set inside a saved state, so it ends with the pop and does not cut off later
    // drawing.
    g.pushState();
    g.setClipRect(clip.x, clip.y, clip.width, clip.height);
    g.drawImage(image, x, y);
    g.popState();
}

} // namespace

// mSodPosition runs from 0 to 1000 and sets how much of a strip shows: at 500, half of its width.
// The strips are not stretched; the whole image is drawn and the clip uncovers it from the left.
void Board::DrawBackdrop(framework::Graphics2D& g) {
    // The sod strips as far as the sod roll has laid them.
    const int32_t sod1Width =
        RuvCommon::RuvAnimateCurve(0, 1000, mSodPosition, 0, sod1Row->width(), RuvCommon::CURVE_LINEAR);
    const int32_t sod3Width =
        RuvCommon::RuvAnimateCurve(0, 1000, mSodPosition, 0, sod3Row->width(), RuvCommon::CURVE_LINEAR);
    constexpr double sod1X = 13.5;
    constexpr double sod1Y = 197;
    constexpr double sod3X = 10.5;
    constexpr double sod3ClipX = 10.7;
    constexpr double sod3Y = 118.5;

    // The first four adventure levels start on bare ground, and each shows what has been laid so
    // far. Outside adventure mode the same level numbers get the full background.
    if (mApp->IsAdventureMode() && mLevel >= 1 && mLevel <= 4) {
        if (mLevel == 1) {
            g.blitImage(*unsoddedBackground, -BOARD_OFFSET, 0);
            drawClipped(g, *sod1Row, sod1X, sod1Y,
                        {sod1X, sod1Y, double(sod1Width), double(sod1Row->height())});
        } else if (mLevel == 2 || mLevel == 3) {
            // The single strip is already complete on levels 2 and 3. On level 2 the three-row
            // strip is still being uncovered over it; on level 3 that one is complete as well.
            g.blitImage(*unsoddedBackground, -BOARD_OFFSET, 0);
            g.drawImage(*sod1Row, sod1X, sod1Y);
            if (mLevel == 2) {
                drawClipped(g, *sod3Row, sod3X, sod3Y,
                            {sod3ClipX, sod3Y, double(sod3Width), double(sod3Row->height())});
            } else {
                g.drawImage(*sod3Row, sod3X, sod3Y);
            }
        } else {
            // On level 4 the last rows are laid by uncovering the finished background from the
            // left, over the bare ground with its three-row strip. The order matters, as each
            // layer hides the one below.
            g.drawImage(*unsoddedBackground, -BOARD_OFFSET, 0);
            g.drawImage(*sod3Row, sod3ClipX, sod3Y);
            drawClipped(g, *background, -BOARD_OFFSET, 0,
                        {sod3ClipX, 0, double(sod3Width), double(background->height())});
        }
    } else {
        g.blitImage(*background, -BOARD_OFFSET, 0);
    }
    if (mGameScene == SCENE_ZOMBIES_WON) {
        g.blitImage(*doorOverlay, -85, 168);
    }
    // The stripe needs both the bowling level and the challenge's flag, so the challenge can hold
    // it back until it wants it shown.
    if (IsWallnutBowlingLevel() && mChallenge->mShowBowlingLine) {
        g.drawImage(*mApp->imageManager().getImageInst(HixImages::IMAGE_WALLNUT_BOWLINGSTRIPE), 179, 65);
    }
    if (mTutorialState == TUTORIAL_LEVEL_1_PLANT_PEASHOOTER) {
        // The row to plant in pulses.
        std::unique_ptr<framework::ImageInst> flash =
            mApp->imageManager().getImageInst(HixImages::IMAGE_SOD1ROW);
        // The tint is put on a separate image instance drawn over the same place, so sod1Row
        // itself keeps its normal colour. The main counter drives the pulse with a period argument
        // of 75.
        const framework::Color grey = RuvCommon::GetFlashingColor(mMainCounter, 75);
        flash->useColor = true;
        flash->setColor(grey.alpha, grey.red, grey.green, grey.blue);
        g.drawImage(*flash, sod1X, sod1Y);
    }
}

// ----- Object lists, creation, lookups -----

namespace {

using PlantMaker = std::shared_ptr<CPlant> (*)(int32_t, int32_t, int32_t, HixApp*, Board*);

// Gives each plant class a function of one common signature, which lets the table below hold them
// all. A new plant class needs only a constructor with these five arguments and a row.
template <class Kind>
std::shared_ptr<CPlant> makePlant(int32_t col, int32_t row, int32_t seed, HixApp* app, Board* board) {
    return std::make_shared<Kind>(col, row, seed, app, board);
}

// The plant class of each seed kind; any other kind is a peashooter.
struct PlantKindRow {
    int32_t seed;
    PlantMaker make;
};
constexpr PlantKindRow kPlantKinds[] = {
    {.seed = Board::SEED_PEASHOOTER, .make = makePlant<PeaShooter>},
    {.seed = Board::SEED_SUNFLOWER, .make = makePlant<Sunflower>},
    {.seed = Board::SEED_CHERRYBOMB, .make = makePlant<CherryBomb>},
    {.seed = Board::SEED_WALLNUT, .make = makePlant<Wallnut>},
    {.seed = Board::SEED_SQUASH, .make = makePlant<Squash>},
    {.seed = Board::SEED_SNOWPEA, .make = makePlant<SnowPea>},
    {.seed = Board::SEED_CHOMPER, .make = makePlant<Chomper>},
    {.seed = Board::SEED_REPEATER, .make = makePlant<Repeater>},
    {.seed = Board::SEED_PUFFSHROOM, .make = makePlant<PuffShroom>},
    {.seed = Board::SEED_SUNSHROOM, .make = makePlant<SunShroom>},
    {.seed = Board::SEED_FUMESHROOM, .make = makePlant<FumeShroom>},
    {.seed = Board::SEED_GRAVEBUSTER, .make = makePlant<GraveBuster>},
    {.seed = Board::SEED_LEFTPEATER, .make = makePlant<LeftPeater>},
    {.seed = Board::SEED_EXPLODE_O_NUT, .make = makePlant<ExplodoNut>},
};

} // namespace

std::shared_ptr<CPlant> Board::NewPlant(int32_t theGridX, int32_t theGridY, int32_t theSeedType) {
    // Set before the search, so a seed number that matches no row still gives a valid maker and
    // not a null pointer.
    PlantMaker make = makePlant<PeaShooter>;
    for (const PlantKindRow& row : kPlantKinds) {
        if (row.seed == theSeedType) {
            make = row.make;
        }
    }
    std::shared_ptr<CPlant> plant = make(theGridX, theGridY, theSeedType, mApp, this);
    mPlants.push_back(plant);
    // The renderable shares ownership with the list, so the plant outlives its removal from
    // mPlants for as long as it is still being drawn.
    mRenderManager.add(std::make_shared<PlantRenderable>(plant, RENDER_LAYER_PLANT));
    return plant;
}

std::shared_ptr<CPlant> Board::AddPlant(int32_t theGridX, int32_t theGridY, int32_t theSeedType) {
    std::shared_ptr<CPlant> plant = NewPlant(theGridX, theGridY, theSeedType);
    // The effects run after NewPlant has listed the plant, so a lookup of the square already finds
    // it. Call NewPlant directly to place a plant without them.
    DoPlantingEffects(theGridX, theGridY, plant.get());
    return plant;
}

std::shared_ptr<Zombie> Board::AddZombie(int32_t theZombieType, int32_t theFromWave, int32_t theRow) {
    // A row of -1 means that the board picks one suited to the type. Mind the argument order: here
    // the wave comes before the row, but AddZombieInRow takes the row first, and the compiler
    // cannot tell the two integers apart.
    if (theRow == -1) {
        theRow = PickRowForNewZombie(theZombieType);
    }
    return AddZombieInRow(theZombieType, theRow, theFromWave);
}

std::shared_ptr<Zombie> Board::AddZombieInRow(int32_t theZombieType, int32_t theRow, int32_t theFromWave) {
    // One zombie in five is a variant: of the values 0 to 4 only 0 counts.
    const bool variant = platform::toInt32(platform::random().next() * 5) == 0;
    auto zombie = std::make_shared<Zombie>();
    zombie->ZombieInitialize(theRow, theZombieType, variant, nullptr, theFromWave, mApp, this);
    mZombies.push_back(zombie);
    // The row is added to the layer, so a zombie in row 3 sits one layer above one in row 2. The
    // row is read from the zombie after it has been initialised.
    mRenderManager.add(std::make_shared<ZombieRenderable>(zombie, RENDER_LAYER_ZOMBIE + zombie->mRow));
    return zombie;
}

std::shared_ptr<Coin> Board::AddCoin(int32_t theX, int32_t theY, const std::string& theCoinType,
                                     const std::string& theCoinMotion) {
    auto coin = std::make_shared<Coin>();
    coin->CoinInitialize(theX, theY, theCoinType, theCoinMotion, mApp, this);
    // On level 1 each new coin brings up the advice to click on it, whatever its type.
    if (mLevel == 1) {
        DisplayAdvice("[ADVICE_CLICK_ON_SUN]", MESSAGE_STYLE_TUTORIAL_LEVEL1_STAY, ADVICE_CLICK_ON_SUN);
    }
    mCoins.push_back(coin);
    mRenderManager.add(std::make_shared<CoinRenderable>(coin, RENDER_LAYER_COIN_BANK));
    return coin;
}

std::shared_ptr<Projectile> Board::AddProjectile(int32_t theX, int32_t theY, int32_t theRenderOrder,
                                                 int32_t theRow, int32_t theProjectileType) {
    std::shared_ptr<Projectile> projectile;
    // Takes the first dead projectile and reuses it, so the list grows only when all are in
    // flight. A pointer kept to a dead projectile may therefore later refer to a different shot.
    for (const std::shared_ptr<Projectile>& candidate : mProjectiles) {
        if (candidate->mDead) {
            projectile = candidate;
            break;
        }
    }
    if (!projectile) {
        projectile = std::make_shared<Projectile>();
        mProjectiles.push_back(projectile);
    }
    // New and reused projectiles go through the same initialisation, which has to overwrite
    // whatever the previous flight left behind.
    projectile->ProjectileInitialize(theX, theY, theRenderOrder, theRow, theProjectileType, mApp, this);
    mRenderManager.add(std::make_shared<ProjectileRenderable>(projectile, RENDER_LAYER_PROJECTILE));
    return projectile;
}

CPlant* Board::GetPlantsOnLawn(int32_t theGridX, int32_t theGridY) {
    // On the bowling level squares count as empty even where a plant stands, except during the
    // shovel tutorial, where plants must be found to be dug up.
    if (IsWallnutBowlingLevel() && !IsInShovelTutorial()) {
        return nullptr;
    }
    // Off-grid positions, including the -1 that the pixel conversions return, give null, so
    // callers can pass their results straight in.
    if (theGridX < 0 || theGridX >= GRIDSIZEX || theGridY < 0 || theGridY >= GRIDSIZEY) {
        return nullptr;
    }
    // Plants that died in this tick are still listed and can be returned. The pointer stays owned
    // by the list, so do not keep it across ticks.
    for (const std::shared_ptr<CPlant>& plant : mPlants) {
        if (plant->getCol() == theGridX && plant->getRow() == theGridY) {
            return plant.get();
        }
    }
    return nullptr;
}

GridItem* Board::GetGridItemAt(int32_t theGridItemType, int32_t theGridX, int32_t theGridY) {
    for (const std::shared_ptr<GridItem>& item : mGridItems) {
        // The type is part of the match, so items of different types on one square are told apart.
        if (item->mGridX == theGridX && item->mGridY == theGridY && item->mGridItemType == theGridItemType) {
            return item.get();
        }
    }
    return nullptr;
}

LawnMower* Board::FindLawnMowerInRow(int32_t theRow) {
    for (const std::shared_ptr<LawnMower>& mower : mLawnMowers) {
        if (mower->mRow == theRow) {
            return mower.get();
        }
    }
    // Null means that the row has no mower left, a normal case for callers to expect.
    return nullptr;
}

void Board::KillAllZombies() {
    // A death may drop the level award, which removes zombies and adds a coin: walk a copy.
    const std::vector<std::shared_ptr<Zombie>> zombies = mZombies;
    for (const std::shared_ptr<Zombie>& zombie : zombies) {
        zombie->DieNoLoot();
    }
}

void Board::RemoveAllZombies() {
    // A copy for the same reason as in KillAllZombies; its shared pointers also keep each zombie
    // alive when the list drops it during the loop.
    const std::vector<std::shared_ptr<Zombie>> zombies = mZombies;
    for (const std::shared_ptr<Zombie>& zombie : zombies) {
        // Tested at each step and not in advance, because one zombie's death may already have
        // finished off others in the copy. KillAllZombies has no such test.
        if (!zombie->IsDeadOrDying()) {
            zombie->DieNoLoot();
        }
    }
}

// ----- Special-level tests -----

bool Board::IsWallnutBowlingLevel() const {
    return mLevel == 5;
}

bool Board::HasConveyorBeltSeedBank() const {
    return IsWallnutBowlingLevel() || mLevel == 10;
}

bool Board::ChooseSeedsOnCurrentLevel() const {
    // The conveyor test has to come first: level 10 is above 7 but gets its seeds from the belt.
    // In adventure mode the choice thus appears on levels 8 and 9 and from 11 on.
    if (HasConveyorBeltSeedBank()) {
        return false;
    }
    if (mApp->IsSurvivalMode()) {
        return true;
    }
    return mLevel > 7;
}

bool Board::IsSlotMachineLevel() const {
    return false;
}

GridItem* Board::GetScaryPotAt(int32_t theGridX, int32_t theGridY) {
    return GetGridItemAt(GRIDITEM_SCARY_POT, theGridX, theGridY);
}

// ----- Lawn geometry and area effects -----

int32_t Board::GridToPixelX(int32_t theGridX, int32_t) {
    // Gives the left edge of a column; columns are 54 wide, so column 2 starts 108 right of the
    // lawn's edge. The row makes no difference.
    return LAWN_XMIN + 54 * theGridX;
}

int32_t Board::GridToPixelY(int32_t, int32_t theGridY) {
    return LAWN_YMIN + 67 * theGridY;
}

int32_t Board::PixelToGridX(int32_t theX, int32_t) {
    // Needed before the division, which rounds toward zero: a point 20 left of the lawn would give
    // -20 / 54 = 0 and pass for column 0.
    if (theX < LAWN_XMIN) {
        return -1;
    }
    // Positions beyond the right edge count as the last column, so only the left side yields -1.
    return std::min((theX - LAWN_XMIN) / 54, GRIDSIZEX - 1);
}

int32_t Board::PixelToGridY(int32_t theX, int32_t theY) {
    // A point left of the lawn has no row either, even at a valid height. Below the lawn the last
    // row is returned, as on the right for columns.
    if (PixelToGridX(theX, theY) == -1 || theY < LAWN_YMIN) {
        return -1;
    }
    return std::min((theY - LAWN_YMIN) / 67, GRIDSIZEY - 1);
}

int32_t Board::PixelToGridXKeepOnBoard(int32_t theX, int32_t theY) {
    // Turns the -1 for the left side into column 0, so the result can always index a column.
    return std::max(PixelToGridX(theX, theY), 0);
}

int32_t Board::PlantingPixelToGridX(int32_t theX, int32_t theY, int32_t) {
    return PixelToGridX(theX, theY);
}

int32_t Board::PlantingPixelToGridY(int32_t theX, int32_t theY, int32_t) {
    return PixelToGridY(theX, theY);
}

double Board::GetPosYBasedOnRow(double, int32_t theRow) {
    return GridToPixelY(0, theRow);
}

int32_t Board::GetRectOverlap(const Rect& theRect1, const Rect& theRect2) {
    // Sorts the two by their left edge, so the overlap starts at b's. Only the horizontal extent
    // is compared; rows are the caller's concern.
    const Rect& a = theRect1.x < theRect2.x ? theRect1 : theRect2;
    const Rect& b = theRect1.x < theRect2.x ? theRect2 : theRect1;
    const int32_t aRight = platform::toInt32(a.x + a.width);
    const int32_t bLeft = platform::toInt32(b.x);
    const int32_t bRight = platform::toInt32(b.x + b.width);
    // Spans 0 to 50 and 30 to 60 give 50 - 30 = 20. With a gap the result is negative: 0 to 10 and
    // 30 to 60 give -20. If b lies wholly inside a, the result is b's width.
    return std::min(aRight, bRight) - bLeft;
}

bool Board::GetCircleRectOverlap(int32_t theCircleX, int32_t theCircleY, int32_t theRadius,
                                 const Rect& theRect) {
    // Measures along one axis how far the centre is from the nearest edge, cut to a whole number,
    // with 0 when it lies between the edges. The edges themselves count as inside.
    auto outside = [](int32_t centre, double start, double size, int32_t& distance) {
        if (centre < start) {
            distance = platform::toInt32(start - centre);
            return true;
        }
        if (centre > start + size) {
            distance = platform::toInt32(centre - start - size);
            return true;
        }
        distance = 0;
        return false;
    };
    int32_t dx = 0;
    int32_t dy = 0;
    const bool outX = outside(theCircleX, theRect.x, theRect.width, dx);
    const bool outY = outside(theCircleY, theRect.y, theRect.height, dy);
    if (outX && outY) {
        // Beyond a corner the straight distance counts: 30 across and 40 down reach a radius of 50
        // exactly, as 900 + 1600 = 2500, and touching is enough. The squares are taken in 64 bits
        // because distances above 46340 would overflow 32.
        return int64_t(dx) * dx + int64_t(dy) * dy <= int64_t(theRadius) * theRadius;
    }
    // Level with the rectangle on one axis, the nearest point is straight across, so the single
    // distance decides.
    if (outX) {
        return dx <= theRadius;
    }
    if (outY) {
        return dy <= theRadius;
    }
    // The centre lies inside the rectangle, which is an overlap even with a radius of 0.
    return true;
}

void Board::KillAllZombiesInRadius(int32_t theRow, int32_t theX, int32_t theY, int32_t theRadius,
                                   int32_t theRowRange, bool theBurn) {
    // Burning may end the level, which removes zombies: walk a copy.
    const std::vector<std::shared_ptr<Zombie>> zombies = mZombies;
    for (const std::shared_ptr<Zombie>& zombie : zombies) {
        // Both tests must hold: with row 2 and a range of 1, only rows 1 to 3 are hit, even if the
        // circle reaches further. The row test comes first and spares the geometry for the rest.
        if (std::abs(zombie->mRow - theRow) <= theRowRange &&
            GetCircleRectOverlap(theX, theY, theRadius, zombie->GetZombieRect())) {
            if (theBurn) {
                zombie->ApplyBurn();
            } else {
                zombie->TakeDamage(1800, DAMAGE_HITS_SHIELD_AND_BODY);
            }
        }
    }
}

void Board::KillAllPlantsInRadius(int32_t theX, int32_t theY, int32_t theRadius) {
    // Walks the list itself, not a copy, so Die must not add to or remove from mPlants. Plants
    // marked dead are taken out later by ProcessDeleteQueue.
    for (const std::shared_ptr<CPlant>& plant : mPlants) {
        if (GetCircleRectOverlap(theX, theY, theRadius, plant->GetPlantRect())) {
            plant->Die();
        }
    }
}

} // namespace hix
