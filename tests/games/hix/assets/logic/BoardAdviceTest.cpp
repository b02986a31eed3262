// The board's teaching layer and controls: tutorial steps and their arrow, advice once per board,
// Pluralize, the bank's slots and the shovel button, the board's tooltip, the menu button and the
// space key, and the cheats.
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Numbers.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/particles/ParticleEmitter.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/Coin.h"
#include "games/hix/logic/CursorObject.h"
#include "games/hix/logic/HitResult.h"
#include "games/hix/logic/MessageWidget.h"
#include "games/hix/logic/Plants/CPlant.h"
#include "games/hix/logic/SeedBank.h"
#include "games/hix/logic/SeedPacket.h"
#include "games/hix/logic/UI/ToolTipWidget.h"
#include "games/hix/logic/Zombies/Zombie.h"

namespace hix {
namespace {

// The boards come from the shared LawnApp, so state on the application, such as the pointer's
// place, carries over from one test to the next. Tests that depend on it set it themselves first.
class BoardAdviceTest : public ::testing::Test {
protected:
    // A board laid out for its level, in play, its bank at rest at the corner.
    static std::shared_ptr<Board> playing(int32_t level, int32_t mode = HixApp::GAMEMODE_ADVENTURE) {
        std::shared_ptr<Board> board = test::LawnApp::get().newBoard(mode, level);
        board->initLevel();
        // Set after initLevel, so the board is in play whatever scene the set-up left, and the
        // intro need not be run.
        board->mGameScene = Board::SCENE_PLAYING;
        board->mSeedBank->mX = 0;
        board->mSeedBank->mY = 0;
        return board;
    }

    static std::string text(const std::string& key) {
        return test::LawnApp::get().app().stringManager().translateString(key);
    }
    // The advice shown, or the empty text.
    static std::string advice(const Board& board) {
        // The remaining duration decides, not the label: a message whose time has run out counts
        // as none even if its words are still stored.
        return board.mAdvice->mDuration > 0 ? board.mAdvice->mLabel : "";
    }

    // Arrows still standing in the render list.
    static int32_t liveArrows(const Board& board) {
        int32_t count = 0;
        for (const auto& entry : board.mRenderManager.entries()) {
            // A removed arrow may stay in the list, marked disposable, until the list is swept, so
            // such entries are not counted. The arrow is recognised by the text its render entry
            // gives.
            count += entry->toString() == "Particle@400000" && !entry->getIsDisposable() ? 1 : 0;
        }
        return count;
    }
    static platform::Point arrowAt(const Board& board) {
        // Needs a standing arrow with at least one emitter; callers assert the arrow first.
        return board.mTutorialArrow->mEmitterList.front()->mSystemCenter;
    }

    // Writes the manager's last known position without sending a mouse event. The tooltip takes
    // notice at the next UpdateToolTip call.
    static void pointerAt(double x, double y) {
        framework::CWidgetManager& widgets = test::LawnApp::get().app().widgetManager();
        widgets.lastMouseX = x;
        widgets.lastMouseY = y;
    }
    // The point lies 20 right and 30 down from the packet's corner. The sliding offset is not
    // added, so this suits a packet at rest.
    static void clickPacket(Board& board, int32_t slot) {
        const SeedPacket& packet = *board.mSeedBank->mSeedPackets[slot];
        board.onMouseDown(packet.mX + 20, packet.mY + 30);
    }
    // Aims well inside the cell, so that the hit does not depend on its edges.
    static void clickCell(Board& board, int32_t col, int32_t row) {
        board.onMouseDown(Board::GridToPixelX(col, row) + 27, Board::GridToPixelY(col, row) + 30);
    }
    // Runs the whole board, with its countdowns and sun. Tests that want the lesson logic alone
    // call UpdateTutorial instead.
    static void ticks(Board& board, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            board.update();
        }
    }
};

// The x values follow the things pointed at: 97 is 23 right of the packet place 74 on level 1, and
// 418 is 31 right of the shovel button's edge at 387 on level 5.
TEST_F(BoardAdviceTest, TheArrowPointsBelowItsPacketOrTheShovelAndStandsAlone) {
    const struct {
        int32_t level;
        int32_t step;
        double x;
        double y;
    } cases[] = {
        {1, Board::TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER, 97, 81},
        {2, Board::TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER, 151, 81},
        {5, Board::TUTORIAL_SHOVEL_PICKUP, 418, 75},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Board> board = playing(c.level);
        board->SetTutorialState(c.step);
        ASSERT_TRUE(board->mTutorialArrow) << c.level;
        EXPECT_EQ(arrowAt(*board).x, c.x) << c.level;
        EXPECT_EQ(arrowAt(*board).y, c.y) << c.level;
        // Entering the step again makes the arrow anew; the old one goes.
        board->SetTutorialState(c.step);
        EXPECT_EQ(liveArrows(*board), 1) << c.level;
        // Removal needs no board tick to take effect here: the count falls to zero at once,
        // because disposable entries are skipped.
        board->TutorialArrowRemove();
        EXPECT_EQ(liveArrows(*board), 0) << c.level;
    }
}

TEST_F(BoardAdviceTest, AnAdviceIdShowsOncePerBoardAndClearsOnlyItself) {
    std::shared_ptr<Board> board = playing(3);
    board->DisplayAdvice("[ADVICE_CLICK_ON_SUN]", Board::MESSAGE_STYLE_HINT_FAST, Board::ADVICE_CLICK_ON_SUN);
    EXPECT_EQ(advice(*board), text("[ADVICE_CLICK_ON_SUN]"));
    EXPECT_EQ(board->mHelpIndex, Board::ADVICE_CLICK_ON_SUN);
    // Run out by its duration; the id stays spent and stays the one a clear must name.
    for (int32_t i = 0; i < 500; ++i) {
        // Updates the message alone, so the board's own lessons get no chance to put up another
        // text meanwhile.
        board->mAdvice->Update();
    }
    EXPECT_EQ(advice(*board), "");
    // The id was spent by the first showing, so this call changes neither the message nor
    // mHelpIndex. DisplayAdviceAgain below gets past that mark.
    board->DisplayAdvice("[ADVICE_CLICK_ON_SUN]", Board::MESSAGE_STYLE_HINT_FAST, Board::ADVICE_CLICK_ON_SUN);
    EXPECT_EQ(advice(*board), "");
    EXPECT_EQ(board->mHelpIndex, Board::ADVICE_CLICK_ON_SUN);
    board->DisplayAdviceAgain("[ADVICE_CLICK_ON_SUN]", Board::MESSAGE_STYLE_HINT_FAST,
                              Board::ADVICE_CLICK_ON_SUN);
    EXPECT_EQ(advice(*board), text("[ADVICE_CLICK_ON_SUN]"));

    // Without an id an advice shows every time.
    for (int32_t i = 0; i < 2; ++i) {
        // Clearing between the rounds makes the second showing a real one, not the first still on
        // screen.
        board->ClearAdviceImmediately();
        board->DisplayAdvice("plain words", Board::MESSAGE_STYLE_HINT_STAY, Board::ADVICE_NONE);
        EXPECT_EQ(advice(*board), "plain words");
        EXPECT_EQ(board->mHelpIndex, Board::ADVICE_NONE);
    }

    board->DisplayAdvice("[ADVICE_SURVIVE_ENDLESS]", Board::MESSAGE_STYLE_HINT_FAST,
                         Board::ADVICE_SURVIVE_FLAGS);
    // Names another id than the one showing, so the message must stay. The clear with the matching
    // id then empties it and sets mHelpIndex back to ADVICE_NONE.
    board->ClearAdvice(Board::ADVICE_PLANT_NOT_ON_GRAVE);
    EXPECT_EQ(advice(*board), text("[ADVICE_SURVIVE_ENDLESS]"));
    board->ClearAdvice(Board::ADVICE_SURVIVE_FLAGS);
    EXPECT_EQ(advice(*board), "");
    EXPECT_EQ(board->mHelpIndex, Board::ADVICE_NONE);
    // What is remembered is the id, not the text: the same words show again although
    // ADVICE_SURVIVE_FLAGS is spent. Clearing with ADVICE_NONE then matches a message shown
    // without an id.
    board->DisplayAdvice("[ADVICE_SURVIVE_ENDLESS]", Board::MESSAGE_STYLE_HINT_FAST, Board::ADVICE_NONE);
    board->ClearAdvice(Board::ADVICE_NONE);
    EXPECT_EQ(advice(*board), "");
}

// Follows the whole lesson through one board, so the steps depend on their order: the first plant
// changes which text a dropped packet leads back to, and the second ends the lesson.
TEST_F(BoardAdviceTest, LevelOneTeachesTwoPeashootersBeforeAnyZombie) {
    std::shared_ptr<Board> board = playing(1);
    // The first tick counts the wave down once before it starts the lesson.
    ticks(*board, 1);
    const int32_t countdown = board->mZombieCountDown;
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
    EXPECT_EQ(advice(*board), text("[ADVICE_CLICK_SEED_PACKET]"));
    EXPECT_EQ(liveArrows(*board), 1);

    // Picking the packet up removes the arrow along with changing the step.
    clickPacket(*board, 0);
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_LEVEL_1_PLANT_PEASHOOTER);
    EXPECT_EQ(advice(*board), text("[ADVICE_CLICK_ON_GRASS]"));
    EXPECT_FALSE(board->mTutorialArrow);

    // Dropped off the lawn, before any plant: back to the packet with the arrow.
    board->onMouseDown(10, 200);
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
    EXPECT_EQ(advice(*board), text("[ADVICE_CLICK_SEED_PACKET]"));
    EXPECT_EQ(liveArrows(*board), 1);

    clickPacket(*board, 0);
    clickCell(*board, 2, 2);
    ASSERT_EQ(board->mPlants.size(), 1u);
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER);
    EXPECT_EQ(advice(*board), text("[ADVICE_PLANTED_PEASHOOTER]"));
    // The first plant sets the sun countdown to 200. The test then overwrites it with a large
    // value for its long wait.
    EXPECT_EQ(board->mSunCountDown, 200);

    // However long the player waits, no wave comes yet.
    board->mSunCountDown = 100000;
    // With no sun in hand and the next one 100000 ticks off, the packet stays too dear for all
    // 3000 ticks. The lesson therefore cannot move on, and the frozen wave countdown can be seen.
    board->mSunMoney = 0;
    ticks(*board, 3000);
    EXPECT_EQ(board->mZombieCountDown, countdown);
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_LEVEL_1_REFRESH_PEASHOOTER)
        << "the packet is not affordable";

    // Sun makes the recharged packet ready: the step returns with its plant-standing text.
    board->mSunMoney = 200;
    // The packet itself tells the lesson that it is ready. By now it has had 3000 ticks to
    // recharge, and 200 sun covers its price.
    board->mSeedBank->mSeedPackets[0]->FlashIfReady();
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
    EXPECT_EQ(advice(*board), text("[ADVICE_ENOUGH_SUN]"));
    EXPECT_EQ(board->mTutorialTimer, 400);

    // Taken and dropped off the lawn with a plant standing: a fresh delay.
    ticks(*board, 100);
    // The 100 ticks before this have used up part of the 400. The later value of 400 therefore
    // shows a new start, not the old timer running on.
    clickPacket(*board, 0);
    // A value of -1 means no timer is running; taking the packet stops it.
    EXPECT_EQ(board->mTutorialTimer, -1);
    board->onMouseDown(10, 200);
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_LEVEL_1_PICK_UP_PEASHOOTER);
    EXPECT_EQ(board->mTutorialTimer, 400);
    // While the delay runs there is text but no arrow. Both the stronger text and the arrow come
    // when it ends.
    EXPECT_FALSE(board->mTutorialArrow);
    // Stops one tick short: 400 - 399 leaves 1, so the old text must still stand. The next tick
    // ends the delay and sets the timer to -1.
    ticks(*board, 399);
    EXPECT_EQ(advice(*board), text("[ADVICE_ENOUGH_SUN]"));
    ticks(*board, 1);
    EXPECT_EQ(advice(*board), text("[ADVICE_CLICK_PEASHOOTER]"));
    EXPECT_EQ(liveArrows(*board), 1);
    EXPECT_EQ(board->mTutorialTimer, -1);

    clickPacket(*board, 0);
    clickCell(*board, 3, 2);
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_LEVEL_1_COMPLETED);
    EXPECT_EQ(advice(*board), text("[ADVICE_ZOMBIE_ONSLAUGHT]"));
    // Finishing the lesson lets the waves go: the countdown held since the first tick is replaced
    // by 100, and its start value with it.
    EXPECT_EQ(board->mZombieCountDown, 100);
    EXPECT_EQ(board->mZombieCountDownStart, 100);
}

TEST_F(BoardAdviceTest, LevelTwoTimesItsTextsAndHoldsTheFirstWaveAtItsEnd) {
    std::shared_ptr<Board> board = playing(2);
    ticks(*board, 1);
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_LEVEL_2_PICK_UP_SUNFLOWER);
    EXPECT_EQ(advice(*board), text("[ADVICE_PLANT_SUNFLOWER1]"));
    ticks(*board, 500);
    EXPECT_EQ(advice(*board), text("[ADVICE_PLANT_SUNFLOWER2]"));
    board->mZombieCountDown = 750;
    // Calls the lesson logic directly, because a full board update could lower the countdown
    // before the lesson compares it with 750.
    board->UpdateTutorial();
    EXPECT_EQ(advice(*board), text("[ADVICE_PLANT_SUNFLOWER3]"));

    // Its end moves a first wave 750 ticks away back to 1000; after the first wave it does not.
    board->SetTutorialState(Board::TUTORIAL_LEVEL_2_COMPLETED);
    // Both the countdown and its start value are set, so the two agree on a full wait of 1000
    // ticks.
    EXPECT_EQ(board->mZombieCountDown, 1000);
    EXPECT_EQ(board->mZombieCountDownStart, 1000);
    std::shared_ptr<Board> later = playing(2);
    // Past the first wave, the same final step must leave both counts as they were: 300 left of
    // 2500.
    later->mCurrentWave = 1;
    later->mZombieCountDown = 300;
    later->mZombieCountDownStart = 2500;
    later->SetTutorialState(Board::TUTORIAL_LEVEL_2_COMPLETED);
    EXPECT_EQ(later->mZombieCountDown, 300);
    EXPECT_EQ(later->mZombieCountDownStart, 2500);
}

// The first four rows start the lesson. Against them, the other six fail for one reason apiece:
// level 5, level 8, wave 4 instead of 5, three sunflowers already planted, a lesson shown before,
// and a sunflower packet that is not ready.
TEST_F(BoardAdviceTest, TheMoreSunLessonStartsOnlyWhereAndWhenItShould) {
    const struct {
        int32_t level;
        int32_t wave;
        int32_t sunflowers;
        bool shownBefore;
        bool readySunflower;
        bool starts;
    } cases[] = {
        {3, 5, 0, false, true, true},   {4, 5, 2, false, true, true},  {6, 9, 0, false, true, true},
        {7, 5, 0, false, true, true},   {5, 5, 0, false, true, false}, {8, 5, 0, false, true, false},
        {3, 4, 0, false, true, false},  {3, 5, 3, false, true, false}, {3, 5, 0, true, true, false},
        {3, 5, 0, false, false, false},
    };
    for (const auto& c : cases) {
        std::shared_ptr<Board> board = playing(c.level);
        // Slot 1 is turned into a sunflower packet by hand, so the case does not depend on which
        // seeds the level deals.
        SeedPacket& packet = *board->mSeedBank->mSeedPackets[1];
        packet.mPacketType = Board::SEED_SUNFLOWER;
        packet.mActive = c.readySunflower;
        // Enough sun that the price cannot be what stops the lesson from starting.
        board->mSunMoney = 500;
        board->mCurrentWave = c.wave;
        board->mShownMoreSunTutorial = c.shownBefore;
        for (int32_t i = 0; i < c.sunflowers; ++i) {
            // Planted directly in row 0, without the bank or its cost, so the sun stays at 500.
            board->NewPlant(i, 0, Board::SEED_SUNFLOWER);
        }
        // One call to the lesson logic; a full update could change the wave or the sun the case
        // has just set.
        board->UpdateTutorial();
        const std::string name = "level " + std::to_string(c.level) + " wave " + std::to_string(c.wave);
        EXPECT_EQ(board->mTutorialState,
                  c.starts ? Board::TUTORIAL_MORESUN_PICK_UP_SUNFLOWER : Board::TUTORIAL_OFF)
            << name;
        if (!c.starts) {
            continue;
        }
        EXPECT_EQ(advice(*board), text("[ADVICE_PLANT_SUNFLOWER4]")) << name;
        EXPECT_EQ(board->mTutorialTimer, 500) << name;
        EXPECT_EQ(liveArrows(*board), 1) << name;
        // Once per board, and its closing text once.
        for (int32_t i = 0; i < 500; ++i) {
            // Uses up the timer of 500 set when the lesson began, at which point the closing text
            // takes over.
            board->UpdateTutorial();
        }
        EXPECT_EQ(advice(*board), text("[ADVICE_PLANT_SUNFLOWER5]")) << name;
        EXPECT_EQ(board->mHelpIndex, Board::ADVICE_PLANT_SUNFLOWER5) << name;
        // The step is put back to off while wave, sun and plants still fit the starting
        // conditions. What keeps the lesson from starting again is the board's record of having
        // shown it.
        board->mTutorialState = Board::TUTORIAL_OFF;
        board->UpdateTutorial();
        EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_OFF) << name;
    }
}

// The lesson counts peashooters, not digs: a dig on an empty cell leads back to the pick-up step,
// and the lesson ends when none are left.
TEST_F(BoardAdviceTest, TheShovelLessonEndsWithTheLastPeashooter) {
    std::shared_ptr<Board> board = playing(5);
    board->mGameScene = Board::SCENE_CRAZY_REVA;
    board->mShowShovel = true;
    // The bowling level's set-up plants three peashooters.
    ASSERT_EQ(board->CountPlantByType(Board::SEED_PEASHOOTER), 3);
    board->SetTutorialState(Board::TUTORIAL_SHOVEL_PICKUP);
    EXPECT_EQ(advice(*board), text("[ADVICE_CLICK_SHOVEL]"));
    // Reads the button's place at the moment of the call, since the board may move it. The shovel
    // has to be picked up anew for each dig, as a dig puts it back.
    auto pickShovel = [&] { board->onMouseDown(board->mShovelButtonRect.x + 30, 30); };

    pickShovel();
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_SHOVEL_DIG);
    EXPECT_EQ(advice(*board), text("[ADVICE_CLICK_PLANT]"));
    EXPECT_EQ(liveArrows(*board), 0);
    // A dig beside the plants only puts the shovel back: the arrow points at it again.
    clickCell(*board, 8, 4);
    EXPECT_EQ(board->mTutorialState, Board::TUTORIAL_SHOVEL_PICKUP);
    EXPECT_EQ(liveArrows(*board), 1);

    // The cells are copied out first because digging removes plants from mPlants, which would
    // upset a loop running over that list.
    const std::vector<std::pair<int32_t, int32_t>> peashooters = [&] {
        std::vector<std::pair<int32_t, int32_t>> cells;
        for (const auto& plant : board->mPlants) {
            cells.emplace_back(plant->getCol(), plant->getRow());
        }
        return cells;
    }();
    ASSERT_EQ(peashooters.size(), 3u);
    // After the first two digs there are still peashooters standing, so the lesson goes on; the
    // third dig takes the last one and completes it.
    const int32_t expected[] = {Board::TUTORIAL_SHOVEL_KEEP_DIGGING, Board::TUTORIAL_SHOVEL_KEEP_DIGGING,
                                Board::TUTORIAL_SHOVEL_COMPLETED};
    for (size_t i = 0; i < peashooters.size(); ++i) {
        pickShovel();
        clickCell(*board, peashooters[i].first, peashooters[i].second);
        EXPECT_EQ(board->mTutorialState, expected[i]) << i;
        // No board update runs here to clear out the dug plant, so the queue is worked off by hand
        // before the next dig.
        board->ProcessDeleteQueue();
    }
    EXPECT_EQ(advice(*board), "");
    EXPECT_FALSE(board->IsInShovelTutorial());
}

TEST_F(BoardAdviceTest, PluralizeFillsTheFirstCount) {
    std::shared_ptr<Board> board = playing(3);
    const std::string one = text("[ONE_FLAG]");
    const std::string many = text("[COUNT_FLAGS]");
    // The helper below replaces at the position found. Without the placeholder that position would
    // be npos and replace would throw.
    ASSERT_NE(one.find("{COUNT}"), std::string::npos);
    auto filled = [](std::string theText, const std::string& theCount) {
        // 7 is the length of {COUNT}.
        return theText.replace(theText.find("{COUNT}"), 7, theCount);
    };
    // The number goes in with a space behind it, so the translated texts need none of their own.
    EXPECT_EQ(board->Pluralize(1, "[ONE_FLAG]", "[COUNT_FLAGS]"), filled(one, "1 "));
    EXPECT_EQ(board->Pluralize(3, "[ONE_FLAG]", "[COUNT_FLAGS]"), filled(many, "3 "));
    // Zero takes the plural text: the singular is for exactly one.
    EXPECT_EQ(board->Pluralize(0, "[ONE_FLAG]", "[COUNT_FLAGS]"), filled(many, "0 "));
    // A text without the placeholder comes back as it is; only the first one is filled.
    EXPECT_EQ(board->Pluralize(2, "[LEVEL]", "[LEVEL]"), text("[LEVEL]"));
}

// Some rows can be checked by hand. Six slots on level 7 stand 54 apart from 74, so index 5 is at
// 74 + 5 * 54 = 344. On levels 5 and 10 the step is 47: index 1 at 52 puts index 7 at 52 + 6 * 47
// = 334.
TEST_F(BoardAdviceTest, SlotPlacesFollowTheSlotCount) {
    const struct {
        int32_t level;
        int32_t slots;
        int32_t index;
        int32_t x;
    } cases[] = {
        {1, 1, 0, 74},  {7, 6, 5, 344}, {5, 8, 7, 334},  {10, 8, 1, 52},  {8, 7, 1, 144},
        {8, 8, 2, 189}, {8, 9, 3, 236}, {8, 10, 9, 538}, {8, 12, 1, 130},
    };
    for (const auto& c : cases) {
        // Uses a board without initLevel, as the place follows from the level and the slot count
        // alone. The count is then free to be set by hand, even to 12.
        std::shared_ptr<Board> board = test::LawnApp::get().newBoard(HixApp::GAMEMODE_ADVENTURE, c.level);
        board->mSeedBank->mNumPackets = c.slots;
        EXPECT_EQ(board->GetSeedPacketPositionX(c.index), c.x) << c.level << ":" << c.slots;
    }
}

TEST_F(BoardAdviceTest, TheShovelButtonSitsBesideTheBankOrTheBelt) {
    // The left edge of what the shovel draws, -1 for nothing.
    auto drawnLeft = [](Board& board, platform::Bitmap& bitmap) {
        framework::Graphics2D g(bitmap);
        board.DrawShovel(g);
        // Goes column by column from the left, so the first pixel with any alpha gives the left
        // edge. This relies on the bitmap starting fully transparent, and looks at the top 80 rows
        // alone.
        for (int32_t x = 0; x < bitmap.width(); ++x) {
            for (int32_t y = 0; y < 80; ++y) {
                if ((bitmap.getPixel32(x, y) >> 24) != 0) {
                    return x;
                }
            }
        }
        return -1;
    };
    // The picture and the clickable area need not start at the same pixel: on level 6 the drawing
    // begins at 401 and the rectangle at 402.
    const struct {
        int32_t level;
        int32_t rectX;
        int32_t drawnX;
    } cases[] = {{6, 402, 401}, {5, 387, 387}, {10, 387, 387}};
    for (const auto& c : cases) {
        std::shared_ptr<Board> board = playing(c.level);
        board->mShowShovel = true;
        // The tick alone places the button: no frame need be drawn.
        board->update();
        EXPECT_EQ(board->mShovelButtonRect.x, c.rectX) << c.level;
        EXPECT_EQ(board->mShovelButtonRect.width, 63) << c.level;
        platform::Bitmap full(540, 405, true, 0);
        EXPECT_EQ(drawnLeft(*board, full), c.drawnX) << c.level;
        // With the shovel in the hand, the frame shows empty.
        board->mCursorObject->mCursorType = Board::CURSOR_TYPE_SHOVEL;
        platform::Bitmap empty(540, 405, true, 0);
        // Called for its drawing; the edge it returns is not needed.
        drawnLeft(*board, empty);
        // Compares one pixel inside the frame, 30 right of its edge, where the shovel is drawn
        // when it is not in the hand.
        EXPECT_NE(full.getPixel32(c.drawnX + 30, 35), empty.getPixel32(c.drawnX + 30, 35)) << c.level;
    }
    std::shared_ptr<Board> early = playing(3);
    platform::Bitmap bitmap(540, 405, true, 0);
    EXPECT_EQ(drawnLeft(*early, bitmap), -1) << "levels 1 to 4 show no shovel";
    HitResult hit;
    // The point falls inside the button's area on level 6, which spans 402 to 465. Without a shown
    // shovel the same place must not count as one.
    early->MouseHitTest(430, 30, hit);
    EXPECT_NE(hit.mObjectType, Board::OBJECT_TYPE_SHOVEL);
}

// The rows also fix which warning wins. The free planting row is both recharging and without sun,
// yet shows the free planting text alone. The belt row has no sun and still no warning.
TEST_F(BoardAdviceTest, APacketsTooltipNamesItsSeedAndWhatHoldsItBack) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t sun;
        bool recharging;
        bool freePlanting;
        const char* warning;
    };
    const Case cases[] = {
        {"ready", 3, 500, false, false, ""},
        {"recharging", 3, 500, true, false, "[WAITING_FOR_SEED]"},
        {"poor", 3, 0, false, false, "[NOT_ENOUGH_SUN]"},
        {"free planting", 3, 0, true, true, "[FREE_PLANTING_TOOLTIP]"},
        {"belt", 10, 0, false, false, ""},
    };
    for (const Case& c : cases) {
        std::shared_ptr<Board> board = playing(c.level);
        board->mSunMoney = c.sun;
        board->mEasyPlantingCheat = c.freePlanting;
        SeedPacket& packet = *board->mSeedBank->mSeedPackets[0];
        if (c.level == 10) {
            // The belt is given its seed by hand. The offset is then set to zero, so the packet
            // counts as having arrived instead of still sliding in.
            board->mSeedBank->AddSeed(Board::SEED_PEASHOOTER, false);
            packet.mOffsetX = 0;
        }
        // Readiness is the opposite of recharging, and is set last so that adding a seed to the
        // belt cannot override it.
        packet.mActive = !c.recharging;
        pointerAt(packet.mX + packet.mOffsetX + 20, packet.mY + 30);
        board->UpdateToolTip();
        const ToolTipWidget& tip = *board->mToolTip;
        EXPECT_TRUE(tip.mVisible) << c.name;
        EXPECT_EQ(tip.mLabel, text(board->GetSeedName(packet.mPacketType))) << c.name;
        // An empty warning is recognised by its first character and compared as empty text,
        // without asking the string table for an empty key.
        EXPECT_EQ(tip.mWarningText, *c.warning ? text(c.warning) : "") << c.name;
        EXPECT_FALSE(tip.mCenter) << c.name;
        // Centred on the 50-pixel packet, the sum cut to whole pixels.
        EXPECT_EQ(tip.mX, platform::toInt32(packet.mX + packet.mOffsetX + (50.0 - tip.mWidth) / 2)) << c.name;
        EXPECT_EQ(tip.mY, packet.mY + 70) << c.name;
    }
}

// Turns one condition at a time and turns it back, so that a hidden tooltip can have one cause
// only.
TEST_F(BoardAdviceTest, TheTooltipShowsOnlyOverTheBankWhilePlaying) {
    std::shared_ptr<Board> board = playing(6);
    board->mShowShovel = true;
    pointerAt(board->mShovelButtonRect.x + 30, 30);
    board->UpdateToolTip();
    EXPECT_TRUE(board->mToolTip->mVisible);
    EXPECT_EQ(board->mToolTip->mLabel, text("[SHOVEL_TOOLTIP]"));
    EXPECT_TRUE(board->mToolTip->mCenter);
    // For the shovel mCenter is true, so mX is a middle line and not a left edge: 35 right of the
    // button's edge at 402.
    EXPECT_EQ(board->mToolTip->mX, 402 + 35);
    EXPECT_EQ(board->mToolTip->mY, 72);

    // A seed in the hand hides the packets' tooltips.
    const SeedPacket& packet = *board->mSeedBank->mSeedPackets[0];
    board->mCursorObject->mCursorType = Board::CURSOR_TYPE_PLANT_FROM_BANK;
    pointerAt(packet.mX + 20, packet.mY + 30);
    board->UpdateToolTip();
    EXPECT_FALSE(board->mToolTip->mVisible);
    // Emptying the hand brings the tooltip back with the pointer unmoved, which shows that the
    // held seed was what hid it.
    board->mCursorObject->mCursorType = Board::CURSOR_TYPE_NORMAL;
    board->UpdateToolTip();
    EXPECT_TRUE(board->mToolTip->mVisible);

    // Below y 80 nothing shows, nor while the board is paused.
    pointerAt(packet.mX + 20, 81);
    // One pixel past the limit; the x is still that of the packet, so the height alone hides the
    // tooltip.
    board->UpdateToolTip();
    EXPECT_FALSE(board->mToolTip->mVisible);
    // The pointer returns to the packet before the pause, otherwise the hidden tooltip would say
    // nothing about pausing.
    pointerAt(packet.mX + 20, 30);
    board->mPaused = true;
    board->UpdateToolTip();
    EXPECT_FALSE(board->mToolTip->mVisible);
}

TEST_F(BoardAdviceTest, WhileSeedsAreChosenAStreetZombieShowsItsName) {
    std::shared_ptr<Board> board = playing(8);
    // Replaces the playing scene, in which the pointer over a zombie is not what the tooltip is
    // about.
    board->mGameScene = Board::SCENE_LEVEL_INTRO;
    // The wave value marks the zombie as one standing in the street for the intro, and the tooltip
    // goes by that mark.
    std::shared_ptr<Zombie> street =
        board->AddZombieInRow(Board::ZOMBIE_TRAFFIC_CONE, 2, Board::ZOMBIE_WAVE_CUTSCENE);
    const platform::Rectangle rect = street->GetZombieRect();
    // The middle of the zombie's own rectangle, so the test holds wherever the zombie is placed.
    pointerAt(rect.x + rect.width / 2, rect.y + rect.height / 2);
    board->UpdateToolTip();
    const ToolTipWidget& tip = *board->mToolTip;
    EXPECT_TRUE(tip.mVisible);
    EXPECT_EQ(tip.mTitle, text("[CONEHEAD_ZOMBIE]"));
    EXPECT_TRUE(tip.mCenter);
    EXPECT_GT(tip.mMinLeft, 0) << "the chooser's width";
    // A zombie of the waves has no tooltip.
    street->mFromWave = 0;
    // Pointer and zombie are where they were and only the wave value has changed, so that value
    // decides.
    board->UpdateToolTip();
    EXPECT_FALSE(tip.mVisible);
}

TEST_F(BoardAdviceTest, TheMenuButtonStacksTheOptionsWhileSpaceSwapsThem) {
    // For the program's life: the state stack may still hold them after the test.
    static test::CountingState options;
    static test::CountingState play;
    // The counters are static and keep their values if the test runs again in the same process, so
    // they start from zero here.
    options.entries = 0;
    play.entries = 0;
    // The counting states take the places of the real screens, so a change of state can be counted
    // without running those screens.
    test::BoundState boundOptions(HixApp::STATE_OPTIONS_MENU, &options);
    test::BoundState boundPlay(HixApp::STATE_PLAY_LEVEL, &play);
    std::shared_ptr<Board> board = playing(3);
    EXPECT_EQ(board->mMenuButton->x, 465);
    EXPECT_EQ(board->mMenuButton->width, 79);
    ASSERT_TRUE(board->mMenuButton->mUpImage && board->mMenuButton->mOverImage &&
                board->mMenuButton->mDownImage && board->mMenuButton->mDisabledImage);

    // The button pauses the board as well as entering the options. The space key below then works
    // as a switch: paused leads back to play, and not paused leads to the options.
    board->buttonRelease(Board::Menu_button);
    EXPECT_TRUE(board->mPaused);
    EXPECT_EQ(options.entries, 1);
    board->onKeyUp(Board::KEY_SPACE);
    EXPECT_FALSE(board->mPaused);
    EXPECT_EQ(play.entries, 1);
    board->onKeyUp(Board::KEY_SPACE);
    EXPECT_TRUE(board->mPaused);
    EXPECT_EQ(options.entries, 2);

    // Other keys, other buttons and a hidden button do nothing.
    board->onKeyUp(13);
    board->buttonRelease(101);
    // Hiding the menu button also turns the space key off, so the board stays paused and both
    // counts stand still.
    board->mMenuButton->visible = false;
    board->onKeyUp(Board::KEY_SPACE);
    EXPECT_TRUE(board->mPaused);
    EXPECT_EQ(options.entries, 2);
    EXPECT_EQ(play.entries, 1);
}

TEST_F(BoardAdviceTest, TheLevelCheatsStayWithinTheAdventure) {
    static test::CountingState intro;
    test::BoundState bound(HixApp::STATE_LEVEL_INTRO, &intro);
    HixApp& app = test::LawnApp::get().app();
    const struct {
        int32_t level;
        bool next;
        int32_t expected;
    } cases[] = {{14, true, 14}, {13, true, 14}, {1, false, 1}, {2, false, 1}};
    for (const auto& c : cases) {
        std::shared_ptr<Board> board = playing(c.level);
        // The counter is shared by all cases, so its value beforehand is kept and the check looks
        // for a rise of one.
        const int32_t entries = intro.entries;
        if (c.next) {
            board->nextLevelCheat();
        } else {
            board->previousLevelCheat();
        }
        EXPECT_EQ(app.mLevel, c.expected) << c.level;
        EXPECT_EQ(intro.entries, entries + 1) << c.level;
    }
    // Vase breaking has no next level.
    std::shared_ptr<Board> vases = playing(1, HixApp::GAMEMODE_SCARY_POTTER_ENDLESS);
    const int32_t entries = intro.entries;
    // Outside the adventure the cheat must not enter the intro at all, so the count stays as it
    // was.
    vases->nextLevelCheat();
    EXPECT_EQ(intro.entries, entries);
}

TEST_F(BoardAdviceTest, TheLawnCheatsActOnTheBoard) {
    std::shared_ptr<Board> board = playing(6);
    const struct {
        // A pointer to the member function lets one loop run the seven cheats against the kind of
        // zombie they should add.
        void (Board::*cheat)();
        int32_t kind;
    } zombies[] = {
        {&Board::spawnNormalZombieCheat, Board::ZOMBIE_NORMAL},
        {&Board::spawnScreendoorZombieCheat, Board::ZOMBIE_DOOR},
        {&Board::spawnNewspaperZombieCheat, Board::ZOMBIE_NEWSPAPER},
        {&Board::spawnFootballZombieCheat, Board::ZOMBIE_FOOTBALL},
        {&Board::spawnBucketZombieCheat, Board::ZOMBIE_PAIL},
        {&Board::spawnConeheadZombieCheat, Board::ZOMBIE_TRAFFIC_CONE},
        {&Board::spawnPolevaultZombieCheat, Board::ZOMBIE_POLEVAULTER},
    };
    // The zombies are added while the board is paused, so the cheats must act at once and not wait
    // for the next update.
    board->mPaused = true;
    for (const auto& z : zombies) {
        ((*board).*z.cheat)();
        // The newest zombie is the last in the list.
        const Zombie& added = *board->mZombies.back();
        EXPECT_EQ(added.mZombieType, z.kind);
        EXPECT_EQ(added.mFromWave, 1);
        // The row is left to the cheat, so the check asks for one of the five lawn rows and no
        // particular one.
        EXPECT_GE(added.mRow, 0);
        EXPECT_LE(added.mRow, 4);
    }
    board->mPaused = false;

    // While a huge wave is being counted down, the cheat shortens that count to 1. With none
    // pending, it sets the ordinary zombie countdown to 6 instead.
    board->mHugeWaveCountDown = 300;
    board->spawnWaveCheat();
    EXPECT_EQ(board->mHugeWaveCountDown, 1);
    board->mHugeWaveCountDown = 0;
    board->spawnWaveCheat();
    EXPECT_EQ(board->mZombieCountDown, 6);

    SeedPacket& packet = *board->mSeedBank->mSeedPackets[0];
    // Starts the recharge as planting does. Clearing mActive as well makes sure the cheat has both
    // flags to put right, besides the counter.
    packet.WasPlanted();
    ASSERT_TRUE(packet.mRefreshing);
    packet.mActive = false;
    board->refreshSeedsCheat();
    EXPECT_FALSE(packet.mRefreshing);
    EXPECT_TRUE(packet.mActive);
    EXPECT_EQ(packet.mRefreshCounter, 0);

    board->freePlantingCheat();
    EXPECT_TRUE(board->mEasyPlantingCheat);

    const struct {
        int32_t level;
        std::string_view coin;
    } awards[] = {{4, Board::COIN_SHOVEL}, {9, Board::COIN_NOTE}, {6, Board::COIN_FINAL_SEED_PACKET}};
    for (const auto& a : awards) {
        std::shared_ptr<Board> level = playing(a.level);
        level->spawnAwardCheat();
        // Stops the test when no coin came, since back() on an empty list is undefined.
        ASSERT_FALSE(level->mCoins.empty()) << a.level;
        EXPECT_EQ(level->mCoins.back()->mType, a.coin) << a.level;
        EXPECT_TRUE(level->mLevelAwardSpawned) << a.level;
    }
    std::shared_ptr<Board> survival = playing(1, HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2);
    // In endless survival there is no level prize, so neither a coin nor the spawned flag may
    // appear.
    survival->spawnAwardCheat();
    EXPECT_TRUE(survival->mCoins.empty());
    EXPECT_FALSE(survival->mLevelAwardSpawned);
}

} // namespace
} // namespace hix
