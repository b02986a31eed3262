// The board's waves, spawning and street preview, on a board over the built resource package.
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Random.h"

#include "framework/resources/ResourceManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/GridItem.h"
#include "games/hix/logic/WaveWarning.h"
#include "games/hix/logic/Zombies/Zombie.h"
#include "games/hix/logic/Zombies/ZombieDef.h"
#include "games/hix/logic/Zombies/ZombiePicker.h"

namespace hix {
namespace {

using Wave = std::vector<int32_t>;

constexpr int N = Board::ZOMBIE_NORMAL;
constexpr int F = Board::ZOMBIE_FLAG;
constexpr int C = Board::ZOMBIE_TRAFFIC_CONE;
constexpr int P = Board::ZOMBIE_POLEVAULTER;
constexpr int B = Board::ZOMBIE_PAIL;
constexpr int D = Board::ZOMBIE_DOOR;

// Boards of the shared lawn application; each test makes its own.
class BoardWaves : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(App().resourceManager().library(), nullptr);
        platform::seedRandom(7);
    }

    void TearDown() override { App().mBoard.reset(); }

    static HixApp& App() { return test::LawnApp::get().app(); }

    // A board set up for the mode and level as the level set-up leaves it for the wave code: rows
    // other than the given ones are dirt, no mower has run, every row's pick history is fresh.
    Board& MakeBoard(int mode, int level, std::vector<int> rows = {0, 1, 2, 3, 4}) {
        App().mPlacedZombies = false;
        Board& board = *test::LawnApp::get().newBoard(mode, level);
        board.mLevel = mode == Board::GAMEMODE_ADVENTURE ? level : 0;
        board.mPlantRow.fill(Board::PLANTROW_DIRT);
        for (int row : rows) {
            board.mPlantRow[row] = Board::PLANTROW_NORMAL;
        }
        for (int row = 0; row < Board::GRIDSIZEY; ++row) {
            board.mRowPickingArray[row] = {row, 0, 0, 0};
        }
        board.mWaveRowGotLawnMowered.fill(-100);
        board.mGameScene = Board::SCENE_PLAYING;
        return board;
    }

    Board& Adventure(int level) { return MakeBoard(Board::GAMEMODE_ADVENTURE, level); }

    static std::vector<Wave> Waves(const Board& board) {
        std::vector<Wave> waves;
        for (int w = 0; w < board.mNumWaves; ++w) {
            Wave wave;
            for (int32_t kind : board.mZombiesInWave[w]) {
                if (kind == Board::ZOMBIE_INVALID) {
                    break;
                }
                wave.push_back(kind);
            }
            waves.push_back(wave);
        }
        return waves;
    }

    static int Points(Board& board, const Wave& wave, size_t from) {
        int sum = 0;
        for (size_t i = from; i < wave.size(); ++i) {
            sum += board.GetZombieDefinition(wave[i]).mZombieValue;
        }
        return sum;
    }

    static Wave Prefix(const Wave& wave, size_t n) {
        return Wave(wave.begin(), wave.begin() + std::min(n, wave.size()));
    }

    // Runs the spawner tick by tick until the wave count grows; the ticks it took, or -1.
    static int TicksToNextWave(Board& board, int limit = 10000) {
        int start = board.mCurrentWave;
        for (int tick = 1; tick <= limit; ++tick) {
            board.UpdateZombieSpawning();
            if (board.mCurrentWave != start) {
                return tick;
            }
        }
        return -1;
    }

    static void KillWave(Board& board, int wave) {
        for (auto& zombie : board.mZombies) {
            if (zombie->mFromWave == wave) {
                zombie->mDead = true;
            }
        }
    }
};

TEST_F(BoardWaves, EarlyLevelsComposeExactly) {
    Board& one = Adventure(1);
    one.InitZombieWaves();
    EXPECT_EQ(Waves(one), (std::vector<Wave>{{N}, {N}, {N}, {N, N}}));

    Board& two = Adventure(2);
    two.InitZombieWaves();
    EXPECT_EQ(Waves(two), (std::vector<Wave>{{N}, {N}, {N}, {N, N}, {N, N}, {N, N, F, N, N}}));

    Board& three = Adventure(3);
    three.InitZombieWaves();
    std::vector<Wave> waves = Waves(three);
    ASSERT_EQ(waves.size(), 8u);
    EXPECT_EQ(waves[0], Wave{N});
    EXPECT_EQ(waves[2], Wave{N});
    EXPECT_EQ(waves[4], Wave{C});
    EXPECT_EQ(waves[7], (Wave{N, N, N, F, C, N}));
}

TEST_F(BoardWaves, MultipliedLastWaves) {
    // The bowling level's flag wave: its fixed core, then (7 - 4) x 4 - 2 points picked.
    Board& bowling = Adventure(5);
    bowling.InitZombieWaves();
    Wave last = Waves(bowling)[7];
    EXPECT_EQ(Prefix(last, 5), (Wave{N, N, N, F, C}));
    EXPECT_EQ(Points(bowling, last, 5), 10);

    Board& ten = Adventure(10);
    ten.InitZombieWaves();
    std::vector<Wave> waves = Waves(ten);
    EXPECT_EQ(Prefix(waves[9], 5), (Wave{N, N, N, N, F}));
    EXPECT_EQ(Points(ten, waves[9], 5), 15);
    EXPECT_EQ(Prefix(waves[19], 11), (Wave{N, N, N, N, N, N, N, F, C, P, B}));
    EXPECT_EQ(Points(ten, waves[19], 11), 19);
}

TEST_F(BoardWaves, EveryAdventureLevelFollowsItsPlan) {
    struct Plan {
        int level, waves, intro;
        std::vector<int> flags, allowed;
    } plans[] = {
        {1, 4, -1, {}, {N}},
        {2, 6, -1, {5}, {N}},
        {3, 8, C, {7}, {N, C}},
        {4, 10, -1, {9}, {N, C}},
        {5, 8, -1, {7}, {N, C}},
        {6, 10, P, {9}, {N, C, P}},
        {7, 20, -1, {9, 19}, {N, C, P}},
        {8, 10, B, {9}, {N, C, B}},
        {9, 20, -1, {9, 19}, {N, C, P, B}},
        {10, 20, -1, {9, 19}, {N, C, P, B}},
        {11, 10, 5, {9}, {N, 5}},
        {12, 20, -1, {9, 19}, {N, C, B, 5}},
        {13, 10, D, {9}, {N, C, D}},
        {14, 20, -1, {9, 19}, {N, C, P, D}},
    };
    for (const Plan& plan : plans) {
        for (uint64_t seed = 1; seed <= 4; ++seed) {
            platform::seedRandom(seed);
            Board& board = Adventure(plan.level);
            board.InitZombieWaves();
            SCOPED_TRACE("level " + std::to_string(plan.level) + " seed " + std::to_string(seed));
            EXPECT_EQ(board.GetIntroducedZombieType(), plan.intro);
            std::vector<Wave> waves = Waves(board);
            ASSERT_EQ(static_cast<int>(waves.size()), plan.waves);
            for (int w = 0; w < plan.waves; ++w) {
                const Wave& wave = waves[w];
                bool flagWave = std::count(plan.flags.begin(), plan.flags.end(), w) > 0;
                EXPECT_EQ(board.IsFlagWave(w), flagWave) << "wave " << w;
                EXPECT_EQ(std::count(wave.begin(), wave.end(), F), flagWave ? 1 : 0) << "wave " << w;
                for (int kind : wave) {
                    bool allowed =
                        kind == F || std::count(plan.allowed.begin(), plan.allowed.end(), kind) > 0;
                    EXPECT_TRUE(allowed) << "kind " << kind << " in wave " << w;
                    // Kinds first allowed in the fifth wave come earlier only as the introduced kind.
                    if (w < 4 && (kind == P || kind == D)) {
                        ADD_FAILURE() << "kind " << kind << " in wave " << w;
                    }
                }
            }
            for (int kind : plan.allowed) {
                EXPECT_GE(std::count(waves.back().begin(), waves.back().end(), kind), 1) << "kind " << kind;
            }
            if (plan.intro != -1) {
                EXPECT_GE(std::count(waves[plan.waves / 2].begin(), waves[plan.waves / 2].end(), plan.intro),
                          1);
            }
        }
    }
}

TEST_F(BoardWaves, SurvivalBudgets) {
    Board& board = MakeBoard(Board::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 0);
    // Stage 0's kinds, as its special rules allow them.
    board.mZombieAllowed = {true, false, true, false, true, false, false, false};
    board.PickZombieWaves();
    std::vector<Wave> waves = Waves(board);
    ASSERT_EQ(waves.size(), 20u);
    EXPECT_EQ(waves[0], Wave{N});
    EXPECT_EQ(waves[2], Wave{N});
    EXPECT_EQ(Prefix(waves[9], 5), (Wave{N, N, N, N, F}));
    EXPECT_EQ(Points(board, waves[9], 5), 5);
    EXPECT_TRUE(board.IsFlagWave(19));

    // Stage 1: 9 points for the first wave; the flag wave of index 9 has 8 normal zombies, the flag
    // and 30 - 9 points to pick.
    board.mChallenge->mSurvivalStage = 1;
    board.PickZombieWaves();
    waves = Waves(board);
    EXPECT_EQ(Points(board, waves[0], 0), 9);
    EXPECT_EQ(Prefix(waves[9], 9), (Wave{N, N, N, N, N, N, N, N, F}));
    EXPECT_EQ(Points(board, waves[9], 9), 21);
}

TEST_F(BoardWaves, WaveSlotsAreBoundsChecked) {
    Board& board = Adventure(1);
    ZombiePicker picker;
    board.ZombiePickerInit(picker);
    platform::log::Capture log;
    for (int i = 0; i < Board::MAX_ZOMBIES_IN_WAVE + 3; ++i) {
        board.PutZombieInWave(C, 0, picker);
    }
    board.PutZombieInWave(N, Board::MAX_ZOMBIE_WAVES, picker);
    board.PutZombieInWave(N, -1, picker);
    EXPECT_EQ(picker.mZombieCount, Board::MAX_ZOMBIES_IN_WAVE);
    EXPECT_EQ(picker.mZombieTypeCount[C], Board::MAX_ZOMBIES_IN_WAVE);
    EXPECT_EQ(picker.mZombiePoints, -2 * Board::MAX_ZOMBIES_IN_WAVE);
    EXPECT_TRUE(std::all_of(board.mZombiesInWave[0].begin(), board.mZombiesInWave[0].end(),
                            [](int32_t kind) { return kind == C; }));
    EXPECT_EQ(
        std::count_if(log.lines().begin(), log.lines().end(),
                      [](const std::string& line) { return line.find("dropped") != std::string::npos; }),
        5);
}

TEST_F(BoardWaves, DefinitionsAndAllowedKinds) {
    Board& board = Adventure(1);
    ZombieDef door = board.GetZombieDefinition(D);
    EXPECT_EQ(door.mZombieName, "SCREEN_DOOR_ZOMBIE");
    EXPECT_EQ(door.mZombieValue, 4);
    EXPECT_EQ(door.mFirstAllowedWave, 5);
    ZombieDef none = board.GetZombieDefinition(8);
    EXPECT_EQ(none.mZombieName, "");
    EXPECT_EQ(none.mPickWeight, 0);
    EXPECT_FALSE(board.CanZombieSpawnOnLevel(F, 5));
    EXPECT_FALSE(board.CanZombieSpawnOnLevel(C, 2));
    EXPECT_FALSE(board.CanZombieSpawnOnLevel(C, 11));
    EXPECT_TRUE(board.CanZombieSpawnOnLevel(C, 3));
    EXPECT_FALSE(board.CanZombieSpawnOnLevel(Board::ZOMBIE_FOOTBALL, 14));
    // Beyond the last level the table's last column holds.
    EXPECT_TRUE(board.CanZombieSpawnOnLevel(D, 30));
}

TEST_F(BoardWaves, FirstWaveTimingAndTheFrozenTutorial) {
    struct Case {
        int level, ticks;
    } cases[] = {{3, 1800}, {2, 5000}};
    for (const auto& c : cases) {
        Board& board = Adventure(c.level);
        board.InitZombieWaves();
        EXPECT_EQ(TicksToNextWave(board), c.ticks) << "level " << c.level;
        EXPECT_EQ(board.mZombies.size(), 1u);
        EXPECT_EQ(board.mZombies[0]->mFromWave, 0);
    }

    Board& one = MakeBoard(Board::GAMEMODE_ADVENTURE, 1, {2});
    one.InitZombieWaves();
    one.mTutorialState = Board::TUTORIAL_LEVEL_1_PLANT_PEASHOOTER;
    EXPECT_EQ(TicksToNextWave(one, 3000), -1);
    EXPECT_EQ(one.mZombieCountDown, 1800);
    one.mTutorialState = Board::TUTORIAL_LEVEL_1_COMPLETED;
    EXPECT_EQ(TicksToNextWave(one), 1800);
}

TEST_F(BoardWaves, CutShortNeverBefore601Ticks) {
    // Wave health is the body, helm and a fifth of the shield of each living zombie of that wave.
    Board& board = Adventure(4);
    board.InitZombieWaves();
    ASSERT_EQ(TicksToNextWave(board), 1800);
    board.mZombies[0]->mBodyHealth = 270;
    board.mZombies[0]->mShieldHealth = 1104;
    EXPECT_EQ(board.TotalZombiesHealthInWave(0), 490);
    EXPECT_EQ(board.TotalZombiesHealthInWave(1), 0);
    board.mZombieHealthToNextWave = 245;

    // Killed at once: the cut waits for 400 ticks, then 200 more.
    KillWave(board, 0);
    EXPECT_EQ(TicksToNextWave(board), 601);

    // Alive, the wave holds the countdown; killed when it is at 200 or less, it cuts nothing.
    for (auto& zombie : board.mZombies) {
        zombie->mBodyHealth = 270;
    }
    board.mZombieHealthToNextWave = 100;
    int countdown = board.mZombieCountDown;
    for (int i = 0; i < countdown - 150; ++i) {
        board.UpdateZombieSpawning();
    }
    EXPECT_EQ(board.mCurrentWave, 2);
    KillWave(board, 1);
    EXPECT_EQ(TicksToNextWave(board), 150);
}

TEST_F(BoardWaves, FlagWavePauseHugeWaveAndFinalCaption) {
    Board& board = Adventure(3);
    board.InitZombieWaves();
    for (int w = 0; w < 7; ++w) {
        ASSERT_GT(TicksToNextWave(board), 0);
    }
    for (auto& zombie : board.mZombies) {
        zombie->mBodyHealth = 270;
    }
    // Before the flag wave: 4500 ticks, not cut while the last wave lives, then the 750-tick warning;
    // the flag wave, also the last, spawns on the tick the warning ends, with the final caption.
    EXPECT_EQ(board.mZombieCountDown, Board::ZOMBIE_COUNTDOWN_BEFORE_FLAG);
    EXPECT_EQ(board.mZombieHealthToNextWave, 0);
    for (int i = 0; i < 4495; ++i) {
        board.UpdateZombieSpawning();
    }
    EXPECT_EQ(board.mHugeWaveCountDown, 750);
    EXPECT_EQ(board.GetWaveWarning().mHugeWaveTimer, 750);
    EXPECT_EQ(board.GetWaveWarning().mFinalWaveTimer, 0);
    EXPECT_EQ(TicksToNextWave(board), 750);
    EXPECT_EQ(board.GetWaveWarning().mFinalWaveTimer, 460);
    EXPECT_EQ(board.GetFlagRaiseCounter(), Board::FLAG_RAISE_TIME);
    EXPECT_EQ(board.mRiseFromGraveCounter, 200);
    // After the last wave of an adventure level the countdown stands still.
    int left = board.mZombieCountDown;
    EXPECT_EQ(TicksToNextWave(board, 6000), -1);
    EXPECT_EQ(board.mZombieCountDown, left);

    // The bowling level waits the ordinary time before its flag wave, then warns as long.
    Board& bowling = Adventure(5);
    bowling.InitZombieWaves();
    for (int w = 0; w < 7; ++w) {
        ASSERT_GT(TicksToNextWave(bowling), 0);
    }
    EXPECT_GE(bowling.mZombieCountDown, Board::ZOMBIE_COUNTDOWN);
    EXPECT_LT(bowling.mZombieCountDown, Board::ZOMBIE_COUNTDOWN + Board::ZOMBIE_COUNTDOWN_RANGE);
    bowling.mZombieCountDown = 6;
    bowling.UpdateZombieSpawning();
    EXPECT_EQ(bowling.mHugeWaveCountDown, 750);

    // A last wave that is no flag wave gets its caption 5 ticks before it comes.
    Board& one = MakeBoard(Board::GAMEMODE_ADVENTURE, 1, {2});
    one.InitZombieWaves();
    for (int w = 0; w < 3; ++w) {
        ASSERT_GT(TicksToNextWave(one), 0);
    }
    for (auto& zombie : one.mZombies) {
        zombie->mBodyHealth = 270;
    }
    int ticks = one.mZombieCountDown;
    for (int i = 0; i < ticks - 6; ++i) {
        one.UpdateZombieSpawning();
    }
    EXPECT_EQ(one.GetWaveWarning().mFinalWaveTimer, 0);
    one.UpdateZombieSpawning();
    EXPECT_EQ(one.GetWaveWarning().mFinalWaveTimer, 460);
    EXPECT_EQ(TicksToNextWave(one), 5);
    EXPECT_EQ(one.GetWaveWarning().mHugeWaveTimer, 0);
    for (auto& zombie : one.mZombies) {
        EXPECT_EQ(zombie->mRow, 2);
    }
}

TEST_F(BoardWaves, SurvivalStageEndsAfterItsLastWave) {
    Board& board = MakeBoard(Board::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 0);
    board.InitZombieWaves();
    ASSERT_EQ(board.mNumWaves, 20);
    for (int w = 0; w < 19; ++w) {
        board.mZombieCountDown = 1;
        board.mHugeWaveCountDown = 0;
        board.UpdateZombieSpawning();
        ASSERT_EQ(board.mCurrentWave, w + 1);
    }
    board.mZombieCountDown = 1;
    board.UpdateZombieSpawning();
    EXPECT_EQ(board.mCurrentWave, 20);
    EXPECT_EQ(board.mZombieCountDown, Board::ZOMBIE_COUNTDOWN_BEFORE_REPICK);
    // The final caption never shows in survival.
    EXPECT_EQ(board.GetWaveWarning().mFinalWaveTimer, 0);
    for (int i = 0; i < 5500; ++i) {
        board.UpdateZombieSpawning();
    }
    EXPECT_EQ(board.mZombieCountDown, 0);
    EXPECT_EQ(board.mCurrentWave, 20);
}

TEST_F(BoardWaves, VaseStagesHaveNoWaves) {
    Board& board = MakeBoard(Board::GAMEMODE_SCARY_POTTER_ENDLESS, 0);
    board.InitZombieWaves();
    EXPECT_EQ(board.mNumWaves, 0);
    for (int i = 0; i < 3000; ++i) {
        board.UpdateZombieSpawning();
    }
    EXPECT_TRUE(board.mZombies.empty());
    board.PlaceStreetZombies();
    EXPECT_TRUE(board.mZombies.empty());
}

TEST_F(BoardWaves, RowWeightsAfterAMowerRan) {
    Board& board = MakeBoard(Board::GAMEMODE_ADVENTURE, 4, {1, 2, 3});
    board.mWaveRowGotLawnMowered[1] = 6;
    struct Case {
        int wave;
        double weight;
    } cases[] = {{6, 0.01}, {7, 0.01}, {8, 0.5}, {9, 1}};
    for (const auto& c : cases) {
        board.mCurrentWave = c.wave;
        platform::ScriptedRandom script({0.5});
        int row = board.PickRowForNewZombie(N);
        EXPECT_GE(row, 1);
        EXPECT_LE(row, 3);
        EXPECT_EQ(board.mRowPickingArray[1].mWeight, c.weight) << "wave " << c.wave;
        EXPECT_EQ(board.mRowPickingArray[2].mWeight, 1);
        EXPECT_EQ(board.mRowPickingArray[0].mWeight, 0);
        EXPECT_EQ(board.mRowPickingArray[4].mWeight, 0);
    }
}

TEST_F(BoardWaves, GravesRaiseTheirZombiesAfterTheLastWave) {
    Board& board = Adventure(11);
    board.InitZombieWaves();
    auto grave = [&](int col, int row, int counter) {
        auto item = std::make_shared<GridItem>(&App(), &board);
        item->mGridItemType = Board::GRIDITEM_GRAVESTONE;
        item->mGridX = col;
        item->mGridY = row;
        item->mGridItemCounter = counter;
        board.mGridItems.push_back(item);
    };
    grave(6, 3, 100);
    grave(7, 1, 60);
    grave(5, 4, 100);
    grave(8, 0, 100);
    board.mCurrentWave = board.mNumWaves - 1;
    board.mZombieCountDown = 1;
    board.UpdateZombieSpawning();
    ASSERT_EQ(board.mCurrentWave, board.mNumWaves);
    size_t waveZombies = board.mZombies.size();
    for (int i = 0; i < 199; ++i) {
        board.UpdateZombieSpawning();
    }
    EXPECT_EQ(board.mZombies.size(), waveZombies);
    // A grave eaten earlier in the rising tick is still listed, and its zombie still rises.
    board.mGridItems[2]->GridItemDie();
    board.UpdateZombieSpawning();
    ASSERT_EQ(board.mZombies.size(), waveZombies + 3);
    // In the graves' order, none from the grave still rising; level 11 has no traffic cones.
    EXPECT_EQ(board.mZombies[waveZombies]->mRow, 3);
    EXPECT_EQ(board.mZombies[waveZombies + 1]->mRow, 4);
    EXPECT_EQ(board.mZombies[waveZombies + 2]->mRow, 0);
    for (size_t i = waveZombies; i < board.mZombies.size(); ++i) {
        EXPECT_EQ(board.mZombies[i]->mZombieType, N);
        EXPECT_EQ(board.mZombies[i]->mFromWave, board.mNumWaves);
    }
    // They are enemies until they lose their heads.
    for (auto& zombie : board.mZombies) {
        zombie->mHasHead = false;
    }
    EXPECT_FALSE(board.AreEnemyZombiesOnScreen());
    board.mZombies.back()->mHasHead = true;
    EXPECT_TRUE(board.AreEnemyZombiesOnScreen());

    // Survival boards carry level 0, so their graves raise normal zombies only.
    Board& survival = MakeBoard(Board::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 0);
    survival.mZombieAllowed.fill(true);
    platform::ScriptedRandom script({0.99});
    EXPECT_EQ(survival.PickGraveRisingZombieType(), N);
}

TEST_F(BoardWaves, StreetPreviewCountsAndSpots) {
    struct Case {
        int level;
        size_t shown;
    } cases[] = {{1, 5}, {2, 10}};
    for (const auto& c : cases) {
        Board& board = Adventure(c.level);
        board.InitZombieWaves();
        board.PlaceStreetZombies();
        EXPECT_EQ(board.mZombies.size(), c.shown) << "level " << c.level;
        // A second pass while the application's flag holds places nothing.
        board.PlaceStreetZombies();
        EXPECT_EQ(board.mZombies.size(), c.shown);
    }

    // Level 10 aims at 18; every kind comes at least once, never the flag zombie, never a spot
    // twice, never column 4 row 0, no pole vaulter in column 0 or column 1 row 0.
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        platform::seedRandom(seed);
        Board& board = Adventure(10);
        board.InitZombieWaves();
        board.PlaceStreetZombies();
        // Each kind's share is cut to whole zombies, then raised to at least one.
        EXPECT_GE(board.mZombies.size(), 15u);
        EXPECT_LE(board.mZombies.size(), 22u);
        std::vector<std::pair<int, int>> spots;
        for (auto& zombie : board.mZombies) {
            EXPECT_EQ(zombie->mFromWave, Board::ZOMBIE_WAVE_CUTSCENE);
            EXPECT_NE(zombie->mZombieType, F);
            int col = static_cast<int>(zombie->mPosX - 600) / 28;
            double x0 = 600 + 28 * col;
            double y0 = col % 2 == 1 ? 98 : 77;
            int row = static_cast<int>((zombie->mPosY - y0) / 50);
            ASSERT_GE(col, 0);
            ASSERT_LE(col, 4);
            EXPECT_FALSE(col == 4 && row == 0);
            if (zombie->mZombieType == P) {
                EXPECT_NE(col, 0);
                EXPECT_FALSE(col == 1 && row == 0);
            }
            double jitter = col % 2 == 1 ? 0 : 10;
            EXPECT_GE(zombie->mPosX, x0);
            EXPECT_LE(zombie->mPosX, x0 + jitter);
            EXPECT_GE(zombie->mPosY, y0 + 50 * row);
            EXPECT_LE(zombie->mPosY, y0 + 50 * row + jitter);
            spots.emplace_back(col, row);
        }
        std::sort(spots.begin(), spots.end());
        EXPECT_EQ(std::adjacent_find(spots.begin(), spots.end()), spots.end()) << "seed " << seed;
    }
}

TEST_F(BoardWaves, StreetSpotsRunOut) {
    Board& board = Adventure(1);
    Board::StreetGrid grid{};
    // 24 spots take plain zombies; a pole vaulter finds 18 of them.
    for (int i = 0; i < 26; ++i) {
        board.FindAndPlaceZombie(N, grid);
    }
    EXPECT_EQ(board.mZombies.size(), 24u);
    Board::StreetGrid empty{};
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            bool expected = !(x == 4 && y == 0) && x != 0 && !(x == 1 && y == 0);
            EXPECT_EQ(board.CanZombieGoInGridSpot(P, x, y, empty), expected) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace hix
