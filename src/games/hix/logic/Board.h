#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"

#include "framework/render/RenderManager.h"
#include "framework/widgets/CWidget.h"
#include "framework/widgets/ui/IButtonListener.h"

#include "games/hix/logic/BoardConstants.h"
#include "games/hix/logic/RuvCommon.h"

namespace framework {
class FontInst;
class Graphics2D;
class ImageButtonWidget;
class ImageInst;
class ParticleSystem;
} // namespace framework

namespace hix {

class CPlant;
class Challenge;
class Coin;
class CursorObject;
class CursorPreview;
class GridItem;
class HixApp;
class ImageRenderable;
class LawnMower;
class MessageWidget;
class Projectile;
class SeedBank;
class ToolTipWidget;
class WaveWarning;
class Zombie;
struct CutScene;
struct HitResult;
struct ZombieDef;
struct ZombiePicker;

// The lawn of one level: the record every rule of the game reads and writes, its object lists and
// render list, its fixed-order tick and its draw. A widget of 540 x 405 at the screen's origin that
// listens to its own menu button. The application holds the current board.
//
// Ownership: the board owns every lawn object. Each object list shares its objects with their
// render entries (shared_ptr), so an entry whose object has left its list still draws safely until
// the render list drops it; the objects point back at the board and the application with plain
// pointers, since both outlive them.
//
// The implementation is split by concern over several files of this one class (each section below
// names its file). Later work adds fields and methods to its own section.
class Board : public framework::CWidget, public framework::IButtonListener, public BoardConstants {
public:
    using Rect = platform::Rectangle;

    // The menu button's id.
    static constexpr int Menu_button = 100;

    // ===== Construction, widget hooks (Board.cpp) =====

    // Registers the board cheats, makes the cursor objects, tooltip, advice, seed bank, special
    // rules, menu button and wave banner, and loads the backdrop and fonts. Prepares no level:
    // until initLevel the scene is SCENE_LOADING, the sun 0 and every list empty. A missing image
    // or font throws the manager's error.
    explicit Board(HixApp* theApp);
    ~Board() override;

    // One tick: see UpdateGame for the playing steps. While mPaused only the pointer, the delete
    // pass and Challenge::Update run.
    void update() override;
    // One frame: backdrop, advice, seed bank and shovel, render list, banner, meter, level label,
    // preview, cursor, tooltip, fade.
    void draw(framework::Graphics2D& g) override;
    void onKeyDown(uint32_t keyCode) override;
    void onKeyUp(uint32_t keyCode) override;
    void onMouseDown(double x, double y) override;
    void onMouseMove(double x, double y) override;

    // The menu button's listener; only buttonRelease acts (BoardAdvice.cpp).
    void buttonPress(double id) override;
    void buttonMouseMove(double id, double x, double y) override;
    void buttonMouseEnter(double id) override;
    void buttonDownTick(double id) override;
    void buttonMouseLeave(double id) override;
    void buttonRelease(double id) override;

    HixApp& app() const { return *mApp; }
    // The application's hold on this board, or null when this is not the current board. Code that
    // may change the state (which drops the board) holds it for the rest of its call.
    std::shared_ptr<Board> KeepAlive() const;

    // ===== The tick (Board.cpp) =====

    // The objects (every scene), then, while playing: main counter, sky sun, waves, the first
    // tick's tutorials, the progress meter.
    void UpdateGame();
    // The render list's pass, the cursor, the preview and the packets in use.
    void UpdateGameObjects();
    // The graves' rise counters, while graves are enabled.
    void UpdateGridItems();
    // Drops dead plants, grid items, coins, zombies and mowers from their lists (never projectiles).
    void ProcessDeleteQueue();
    // Shakes the board widget for BOARD_SHAKE_TIME ticks from these amounts back to rest; a new
    // shake restarts the old one.
    void ShakeBoard(int32_t theAmountX, int32_t theAmountY);
    // One tick of a running shake.
    void UpdateShake();

    // ===== Drawing (Board.cpp) =====

    // The lawn picture by level, scene and sod roll.
    void DrawBackdrop(framework::Graphics2D& g);

    // ===== Object lists, creation, lookups (Board.cpp) =====

    // Makes the plant of the seed kind's class (a peashooter for an unknown kind, keeping the
    // kind), appends it and adds its entry; checks neither cell nor cost.
    std::shared_ptr<CPlant> NewPlant(int32_t theGridX, int32_t theGridY, int32_t theSeedType);
    // NewPlant, then the planting sound and dust.
    std::shared_ptr<CPlant> AddPlant(int32_t theGridX, int32_t theGridY, int32_t theSeedType);
    // Picks a row for the kind when theRow is -1, then AddZombieInRow.
    std::shared_ptr<Zombie> AddZombie(int32_t theZombieType, int32_t theFromWave, int32_t theRow = -1);
    // One draw decides the variant (one in five); the row is not checked.
    std::shared_ptr<Zombie> AddZombieInRow(int32_t theZombieType, int32_t theRow, int32_t theFromWave);
    // On adventure level 1 the first coin shows "[ADVICE_CLICK_ON_SUN]".
    std::shared_ptr<Coin> AddCoin(int32_t theX, int32_t theY, const std::string& theCoinType,
                                  const std::string& theCoinMotion);
    // Reuses the first dead projectile of the pool, else makes one; always a fresh entry.
    std::shared_ptr<Projectile> AddProjectile(int32_t theX, int32_t theY, int32_t theRenderOrder,
                                              int32_t theRow, int32_t theProjectileType);
    // The first plant in the cell, dead or not; null off the lawn and on the bowling level outside
    // the shovel tutorial.
    CPlant* GetPlantsOnLawn(int32_t theGridX, int32_t theGridY);
    // The first grid item of that type in the cell, dead or not.
    GridItem* GetGridItemAt(int32_t theGridItemType, int32_t theGridX, int32_t theGridY);
    LawnMower* FindLawnMowerInRow(int32_t theRow);
    // Every zombie dies without loot, dead or not.
    void KillAllZombies();
    // Every zombie not yet dead or dying dies without loot.
    void RemoveAllZombies();
    // Always false: zombies drop nothing beyond the level award.
    bool CanDropLoot() const { return false; }

    // ===== Special-level tests (Board.cpp) =====

    bool IsWallnutBowlingLevel() const;
    bool HasConveyorBeltSeedBank() const;
    bool ChooseSeedsOnCurrentLevel() const;
    bool IsSlotMachineLevel() const;
    GridItem* GetScaryPotAt(int32_t theGridX, int32_t theGridY);

    // ===== Lawn geometry and area effects (Board.cpp) =====

    // The conversions need no board: they are static.
    static int32_t GridToPixelX(int32_t theGridX, int32_t theGridY);
    static int32_t GridToPixelY(int32_t theGridX, int32_t theGridY);
    // -1 left of the lawn (and above it); clamped to the last column and row beyond it.
    static int32_t PixelToGridX(int32_t theX, int32_t theY);
    static int32_t PixelToGridY(int32_t theX, int32_t theY);
    static int32_t PixelToGridXKeepOnBoard(int32_t theX, int32_t theY);
    static int32_t PlantingPixelToGridX(int32_t theX, int32_t theY, int32_t theSeedType);
    static int32_t PlantingPixelToGridY(int32_t theX, int32_t theY, int32_t theSeedType);
    static double GetPosYBasedOnRow(double thePosX, int32_t theRow);
    // The overlap along x in whole pixels: negative for a gap, 0 when the edges touch.
    static int32_t GetRectOverlap(const Rect& theRect1, const Rect& theRect2);
    static bool GetCircleRectOverlap(int32_t theCircleX, int32_t theCircleY, int32_t theRadius,
                                     const Rect& theRect);
    // Zombies within theRowRange rows whose rectangle meets the circle burn, or take 1800.
    void KillAllZombiesInRadius(int32_t theRow, int32_t theX, int32_t theY, int32_t theRadius,
                                int32_t theRowRange, bool theBurn);
    void KillAllPlantsInRadius(int32_t theX, int32_t theY, int32_t theRadius);

    // ===== Sun, costs and planting rules (BoardInput.cpp) =====

    void UpdateSunSpawning();
    // Caps the purse at 9990 and renders the sun count again.
    void AddSunMoney(int32_t theAmount);
    // False, with the buzzer and the red flash, when the purse cannot pay.
    bool TakeSunMoney(int32_t theAmount);
    bool CanTakeSunMoney(int32_t theAmount);
    int32_t CountSunBeingCollected();
    int32_t GetCurrentPlantCost(int32_t theSeedType);
    // One of the PLANTING_ texts.
    std::string CanPlantAt(int32_t theGridX, int32_t theGridY, int32_t theType);
    // The name key, or the empty text for a kind without one.
    std::string GetSeedName(int32_t theType);
    int32_t CountPlantByType(int32_t theSeedType);
    int32_t CountSunFlowers();

    // ===== Lawn input and cursor (BoardInput.cpp) =====

    bool MouseHitTest(int32_t x, int32_t y, HitResult& theHitResult);
    bool MouseHitTestPlant(int32_t x, int32_t y, HitResult& theHitResult);
    CPlant* ToolHitTest(int32_t x, int32_t y);
    Zombie* ZombieHitTest(int32_t theMouseX, int32_t theMouseY);
    void MouseDownWithPlant(int32_t x, int32_t y);
    void MouseDownWithTool(int32_t x, int32_t y, int32_t theCursorType);
    void PickUpTool(int32_t theObjectType);
    void ClearCursor();
    void RefreshSeedPacketFromCursor();
    void UpdateCursor();
    // Called first in every tick, also while paused.
    void UpdateMousePosition();
    void HighlightPlantsForMouse(int32_t theMouseX, int32_t theMouseY);
    int32_t GetSeedTypeInCursor();
    bool IsPlantInCursor();
    void DoPlantingEffects(double theGridX, double theGridY, CPlant* thePlant);

    // ===== Waves and zombie spawning (BoardWaves.cpp) =====

    void InitZombieWaves();
    void InitZombieWavesForLevel(int32_t theForLevel);
    bool CanZombieSpawnOnLevel(int32_t theZombieType, int32_t theLevel);
    ZombieDef GetZombieDefinition(int32_t theZombieType);
    void PickZombieWaves();
    void ZombiePickerInit(ZombiePicker& theZombiePicker);
    void ZombiePickerInitForWave(ZombiePicker& theZombiePicker);
    // Appends one entry; a put beyond the wave's last slot is dropped with a warning.
    void PutZombieInWave(int32_t theZombieType, int32_t theWaveNumber, ZombiePicker& theZombiePicker);
    int32_t PickZombieType(int32_t theZombiePoints, int32_t theWaveIndex, ZombiePicker& theZombiePicker);
    int32_t GetIntroducedZombieType();
    void PutInMissingZombies(int32_t theWaveNumber, ZombiePicker& theZombiePicker);
    void SetZombieDefinitions();
    int32_t GetNumWavesPerFlag();
    bool IsFlagWave(int32_t theWaveNumber);
    void UpdateZombieSpawning();
    void NextWaveComing();
    void SpawnZombieWave();
    int32_t TotalZombiesHealthInWave(int32_t theWaveIndex);
    int32_t PickRowForNewZombie(int32_t theZombieType);
    bool RowCanHaveZombies(int32_t theRow);
    bool RowCanHaveZombieType(int32_t theRow, int32_t theZombieType);
    void SpawnZombiesFromGraves();
    int32_t PickGraveRisingZombieType();
    // Some zombie has its head and is neither dead nor dying.
    bool AreEnemyZombiesOnScreen();

    // ===== Street preview zombies (BoardWaves.cpp) =====

    // Which street spots hold a zombie, column by row.
    using StreetGrid = std::array<std::array<bool, 5>, 5>;
    void PlaceStreetZombies();
    void FindAndPlaceZombie(int32_t theZombieType, StreetGrid& theZombieGrid);
    void FindPlaceForStreetZombies(int32_t theZombieType, StreetGrid& theZombieGrid);
    bool CanZombieGoInGridSpot(int32_t theZombieType, int32_t theGridX, int32_t theGridY,
                               StreetGrid& theZombieGrid);
    void PlaceAZombie(int32_t theZombieType, int32_t theGridX, int32_t theGridY);

    // ===== Waves: the level tables (BoardWaves.cpp) =====

    // The number of waves of adventure levels 1 to 14.
    static constexpr std::array<int32_t, 14> mZombieWaves = {4,  6,  8,  10, 8,  10, 20,
                                                             10, 20, 20, 10, 20, 10, 20};
    // Per kind, from the normal zombie to the screen door, whether it may come on adventure levels 1
    // to 14. The football zombie starts beyond the last level and so has no row.
    static constexpr std::array<std::array<bool, 14>, 7> mZombieAllowedLevels = {{
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // mZombieNormal
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // mZombieFlag
        {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1}, // mZombieTraffic
        {0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1}, // mZombiePolevaulter
        {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0}, // mZombiePail
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}, // mZombieNewsPaper
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, // mZombieScreenDoor
    }};
    // The countdown left once the last wave has lost enough health.
    static constexpr int SPAWN_DELAY_AFTER_HEALTH_TRIGGER = 200;
    static constexpr int HUGE_WAVE_WARNING_TIME = 750;
    static constexpr int FINAL_WAVE_CAPTION_TIME = 460;
    // Ticks from the last wave until the graves raise their zombies.
    static constexpr int GRAVE_RISE_DELAY = 200;
    // The wave banner, and the flag's raise counter of the progress meter, for readers outside.
    const WaveWarning& GetWaveWarning() const { return *mWaveWarning; }
    int32_t GetFlagRaiseCounter() const { return mFlagRaiseCounter; }

    // ===== Level set-up and graves (BoardLevel.cpp) =====

    void initLevel();
    void StartLevel();
    void PickBackground();
    bool StageIsNight();
    bool StageHasGraveStones();
    void AddGraveStones(int32_t theGridX, int32_t theCount);
    std::shared_ptr<GridItem> AddAGraveStone(int32_t theGridX, int32_t theGridY);
    bool CanAddGraveStoneAt(int32_t theGridX, int32_t theGridY);
    void PickSpecialGraveStone();
    GridItem* GetGraveStoneAt(int32_t theGridX, int32_t theGridY);
    int32_t GetGraveStoneCount();
    void InitLawnMowers();
    void RemoveCutsceneZombies();

    // ===== Progress meter and level end (BoardLevel.cpp) =====

    void InitSurvivalStage();
    int32_t GetNumWavesPerSurvivalStage();
    void UpdateProgressMeter();
    void DrawProgressMeter(framework::Graphics2D& g);
    bool HasProgressMeter();
    bool ProgressMeterHasFlags();
    void UpdateLevelEndSequence();
    void FadeOutLevel();
    void DrawFadeOut(framework::Graphics2D& g);
    // theZombie reached the house.
    void ZombiesWon(Zombie* theZombie);
    void DrawLevelLabel(framework::Graphics2D& g);
    std::string GetStageString(int32_t theLevel);
    void ContinueVuzuzodiduz();
    bool IsFinalSurvivalStage();
    int32_t GetSurvivalFlagsCompleted();
    void RemoveZombiesForRepick();
    bool HasLevelAwardDropped();

    // ===== Tutorials and advice (BoardAdvice.cpp) =====

    // Runs the step's entering actions (arrow, advice, delay, counters), then stores it; entering
    // the current step again runs them again.
    void SetTutorialState(int32_t theTutorialState);
    // The tutorial clock, once per unpaused tick in every scene: the delay, the texts it times and
    // the start of the more-sun lesson.
    void UpdateTutorial();
    // Replaces any arrow by a new one pointing at (x, y), above every lawn object, below coins.
    void TutorialArrowShow(int32_t x, int32_t y);
    void TutorialArrowRemove();
    bool IsInShovelTutorial();
    // A help index other than ADVICE_NONE shows at most once per board; a shown advice replaces
    // the one showing.
    void DisplayAdvice(const std::string& theAdvice, int32_t theMessageStyle, int32_t theHelpIndex);
    // As DisplayAdvice, allowing the help index once more first.
    void DisplayAdviceAgain(const std::string& theAdvice, int32_t theMessageStyle, int32_t theHelpIndex);
    // Clears the advice when theHelpIndex is ADVICE_NONE or the index of the advice shown.
    void ClearAdvice(int32_t theHelpIndex);
    void ClearAdviceImmediately();
    // The translated singular (count 1) or plural key with its first "{COUNT}" made the count and a
    // blank.
    std::string Pluralize(int32_t theCount, const std::string& theSingular, const std::string& thePlural);

    // ===== Menu button, seed-bank drawing, tooltips, cheats (BoardAdvice.cpp) =====

    static constexpr uint32_t KEY_SPACE = 32;

    // Builds mMenuButton; the board's constructor calls it once.
    void MakeMenuButton();
    // Once per tick from the pointer update, also while paused: the tooltip of the street zombie,
    // packet or shovel under the pointer.
    void UpdateToolTip();
    // The description key of a seed kind, or the empty text for a kind without one.
    std::string GetSeedToolTip(int32_t theType);
    void DrawShovel(framework::Graphics2D& g);
    // The shovel button's x on this level: on belt levels it also moves mShovelButtonRect there.
    // The draw and the tick both call it, so the rectangle is right on ticks that draw nothing.
    int32_t PlaceShovelButton();
    int32_t GetSeedPacketPositionX(int32_t theIndex);
    int32_t GetNumSeedsInBank();
    // The seed chooser's width, the left limit of a street zombie's tooltip; -1 until first needed.
    int32_t mSeedChooserWidth = -1;

    // The fourteen cheats, registered by these names in the constructor. Each registered callback
    // finds the application's current board when it runs and does nothing without one.
    void refreshSeedsCheat();
    void spawnAwardCheat();
    void freePlantingCheat();
    void previousLevelCheat();
    void nextLevelCheat();
    void spawnWaveCheat();
    void spawnNormalZombieCheat();
    void spawnScreendoorZombieCheat();
    void spawnNewspaperZombieCheat();
    void spawnFootballZombieCheat();
    void spawnBucketZombieCheat();
    void spawnConeheadZombieCheat();
    void spawnPolevaultZombieCheat();
    void spawnGraveZombieCheat();

    // ===== The shared record =====

    // Level, scene and level end.
    int32_t mLevel = 0;
    int32_t mGameScene = SCENE_LOADING;
    bool mPaused = false;
    int32_t mMainCounter = 0;
    int32_t mBackground = BACKGROUND_1_DAY;
    bool mLevelComplete = false;
    bool mLevelAwardSpawned = false;
    // -1 while no fade-out runs.
    int32_t mBoardFadeOutCounter = -1;
    int32_t mNextSurvivalStageCounter = 0;

    // Sun.
    int32_t mSunMoney = 0;
    int32_t mSunCountDown = 0;
    int32_t mNumSunsFallen = 0;
    int32_t mOutOfMoneyCounter = 0;
    bool mEasyPlantingCheat = false;

    // Waves and the progress meter.
    int32_t mNumWaves = 0;
    int32_t mCurrentWave = 0;
    int32_t mZombieCountDown = 0;
    int32_t mZombieCountDownStart = 0;
    int32_t mHugeWaveCountDown = 0;
    int32_t mZombieHealthToNextWave = 0;
    int32_t mZombieHealthWaveStart = 0;
    int32_t mRiseFromGraveCounter = 0;
    // Per wave its kinds in spawn order, ended by ZOMBIE_INVALID when shorter than the slots.
    std::array<std::array<int32_t, MAX_ZOMBIES_IN_WAVE>, MAX_ZOMBIE_WAVES> mZombiesInWave{};
    std::array<bool, NUM_ZOMBIE_TYPES> mZombieAllowed{};
    // Per row, its record of the smoothed row pick; made at level set-up.
    std::array<SmoothArray, GRIDSIZEY> mRowPickingArray{};
    std::array<int32_t, GRIDSIZEY> mWaveRowGotLawnMowered{};
    int32_t mProgressMeterWidth = 0;

    // Tutorials and advice.
    int32_t mTutorialState = TUTORIAL_OFF;
    int32_t mTutorialTimer = -1;
    // Shared with its render entry.
    std::shared_ptr<framework::ParticleSystem> mTutorialArrow;
    bool mShownMoreSunTutorial = false;
    int32_t mHelpIndex = 0;
    std::array<bool, NUM_ADVICE_IDS> mHelpDisplayed{};
    std::unique_ptr<MessageWidget> mAdvice;

    // The lawn's cells, indexed by column, then row.
    std::array<int32_t, GRIDSIZEY> mPlantRow{};
    std::array<std::array<int32_t, GRIDSIZEY>, GRIDSIZEX> mGridSquareType{};
    std::array<std::array<double, GRIDSIZEY>, GRIDSIZEX> mGridCelLook{};
    std::array<std::array<std::array<double, 2>, GRIDSIZEY>, GRIDSIZEX> mGridCelOffset{};
    bool mEnableGraveStones = false;

    // The object lists, in the order added; only ProcessDeleteQueue removes entries.
    std::vector<std::shared_ptr<CPlant>> mPlants;
    std::vector<std::shared_ptr<Zombie>> mZombies;
    // A pool: dead projectiles stay and are reused.
    std::vector<std::shared_ptr<Projectile>> mProjectiles;
    std::vector<std::shared_ptr<Coin>> mCoins;
    std::vector<std::shared_ptr<LawnMower>> mLawnMowers;
    std::vector<std::shared_ptr<GridItem>> mGridItems;
    framework::RenderManager mRenderManager;

    // Interface parts.
    std::unique_ptr<SeedBank> mSeedBank;
    std::unique_ptr<CursorObject> mCursorObject;
    std::unique_ptr<CursorPreview> mCursorPreview;
    std::unique_ptr<ToolTipWidget> mToolTip;
    // A widget of its own beside the board in the widget tree.
    std::unique_ptr<framework::ImageButtonWidget> mMenuButton;
    std::unique_ptr<Challenge> mChallenge;
    bool mShowShovel = false;
    Rect mShovelButtonRect{402, 0, 63, 65};
    std::unique_ptr<framework::ImageInst> mShovelImage;
    std::unique_ptr<framework::ImageInst> mShovelBankImage;
    int32_t mSodPosition = 0;
    bool mShowZombieWalking = false;
    int32_t mShakeCounter = 0;
    int32_t mShakeAmountX = 0;
    int32_t mShakeAmountY = 0;
    std::shared_ptr<framework::FontInst> mLevelFont;
    // Nothing gives it another value; the cursor and the tooltip treat a positive value as a pause.
    int32_t mTimeStopCounter = 0;
    int32_t mTriggeredLawnMowers = 0;
    int32_t mGravesCleared = 0;
    std::unique_ptr<CutScene> mCutScene;

private:
    HixApp* mApp = nullptr;
    std::unique_ptr<WaveWarning> mWaveWarning;
    int32_t mFlagRaiseCounter = 0;

    // Drawing resources made by the constructor.
    std::unique_ptr<framework::ImageInst> background;
    std::unique_ptr<framework::ImageInst> unsoddedBackground;
    std::unique_ptr<framework::ImageInst> sod1Row;
    std::unique_ptr<framework::ImageInst> sod3Row;
    std::unique_ptr<framework::ImageInst> doorOverlay;
    // Shared with its render entry, made at level set-up.
    std::shared_ptr<framework::ImageInst> doorMask;
    std::shared_ptr<ImageRenderable> mDoorMaskRenderable;
    std::unique_ptr<framework::ImageInst> FlagMeterBar;
    std::unique_ptr<framework::ImageInst> FlagMeterFlag;
    std::unique_ptr<framework::ImageInst> FlagMeterHead;
    std::unique_ptr<framework::ImageInst> FlagMeterFull;
    std::unique_ptr<framework::ImageInst> FlagMeterEmpty;
    std::shared_ptr<framework::FontInst> mAdviceFont;
    // The rendered level label and its text.
    std::unique_ptr<framework::ImageInst> mLevelLabel;
    std::string mLevelLabelString;

    // Registers the fourteen cheats; each resolves the current board when it runs.
    void RegisterCheats();
};

} // namespace hix
