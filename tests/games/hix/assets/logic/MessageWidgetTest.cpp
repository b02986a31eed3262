// The advice banner: durations and staying styles, translation, its band and texts in the board's
// render list, the house name's fade and second line.
#include "games/hix/logic/MessageWidget.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/strings/StringManager.h"

#include "games/hix/assets/logic/LawnTestSupport.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/renderables/ImageRenderable.h"
#include "games/hix/renderables/StringRenderable.h"

namespace hix {
namespace {

// Each test starts on a fresh board of adventure level 3. Every helper goes through mBoard, so a
// test that assigns another board moves advice(), draw() and the render list queries over to it.
class MessageWidgetTest : public ::testing::Test {
protected:
    void SetUp() override { mBoard = test::LawnApp::get().newBoard(HixApp::GAMEMODE_ADVENTURE, 3); }

    MessageWidget& advice() { return *mBoard->mAdvice; }
    // The bitmap is thrown away. Tests call this for what Draw changes in the widget: a finished
    // text is marked disposable, and the band and bounds take the current style's shape.
    void draw() {
        platform::Bitmap target(540, 405, true, 0);
        framework::Graphics2D g(target);
        advice().Draw(g);
    }
    static std::string text(const std::string& key) {
        return test::LawnApp::get().app().stringManager().translateString(key);
    }
    // The live bands in the render list: their heights.
    std::vector<int> liveBands() const {
        // A retired band can stay in the list until the render manager's update, so disposable
        // entries are skipped here. The height tells the styles apart: 100 for the tutorial band,
        // 50 for the hint band.
        std::vector<int> heights;
        for (const auto& entry : mBoard->mRenderManager.entries()) {
            auto band = std::dynamic_pointer_cast<ImageRenderable>(entry);
            if (band && entry->getDepth() == Board::RENDER_LAYER_ABOVE_UI && !band->getIsDisposable()) {
                heights.push_back(band->image()->height());
            }
        }
        return heights;
    }
    // Compares pointers, not contents, and counts disposable entries too. It therefore drops to 0
    // only once the render manager's update has taken the entry out.
    int countOf(const std::shared_ptr<framework::Renderable>& theEntry) const {
        const auto& entries = mBoard->mRenderManager.entries();
        return int(std::count(entries.begin(), entries.end(), theEntry));
    }

    std::shared_ptr<Board> mBoard;
};

TEST_F(MessageWidgetTest, ANewBannerStandsInTheListAndRetiresAtTheFirstDraw) {
    EXPECT_EQ(countOf(advice().mText), 1);
    EXPECT_EQ(countOf(advice().mSupplementalText), 1);
    EXPECT_EQ(liveBands(), std::vector<int>{100});
    draw();
    EXPECT_TRUE(advice().mText->getIsDisposable());
    EXPECT_TRUE(liveBands().empty());
    mBoard->mRenderManager.update();
    EXPECT_EQ(countOf(advice().mText), 0);
    // A new message puts its texts back, once.
    advice().SetLabel("[ADVICE_HUGE_WAVE]", Board::MESSAGE_STYLE_HINT_FAST);
    // The second call finds the texts already listed. Adding them without a check would make the
    // count 2.
    advice().SetLabel("[ADVICE_HUGE_WAVE]", Board::MESSAGE_STYLE_HINT_FAST);
    EXPECT_EQ(countOf(advice().mText), 1);
    EXPECT_EQ(advice().mLabel, text("[ADVICE_HUGE_WAVE]"));
    EXPECT_NE(advice().mText->textImage(), nullptr);
}

TEST_F(MessageWidgetTest, StayingStylesOutlastTimedOnesAndPausesStopTheClock) {
    for (int32_t style : {Board::MESSAGE_STYLE_TUTORIAL_LEVEL1_STAY, Board::MESSAGE_STYLE_TUTORIAL_LATER_STAY,
                          Board::MESSAGE_STYLE_HINT_STAY}) {
        advice().SetLabel("stays", style);
        // 20000 updates are forty times the 500 ticks of the timed tutorial style, and the
        // duration must still equal DURATION_STAY exactly afterwards.
        for (int i = 0; i < 20000; ++i) {
            advice().Update();
        }
        EXPECT_EQ(advice().mDuration, MessageWidget::DURATION_STAY) << style;
        EXPECT_EQ(advice().mMessageStyle, style);
    }
    advice().ClearLabel();
    EXPECT_EQ(advice().mDuration, 0);

    advice().SetLabel("timed", Board::MESSAGE_STYLE_TUTORIAL_LEVEL1);
    mBoard->mPaused = true;
    // 600 updates would use up all 500 ticks if the clock ran during a pause.
    for (int i = 0; i < 600; ++i) {
        advice().Update();
    }
    EXPECT_EQ(advice().mDuration, 500) << "paused";
    mBoard->mPaused = false;
    // 500 less 499 leaves one tick, so the style must still be set. The single update after it
    // brings the duration to 0 and switches the style off.
    for (int i = 0; i < 499; ++i) {
        advice().Update();
    }
    EXPECT_EQ(advice().mMessageStyle, Board::MESSAGE_STYLE_TUTORIAL_LEVEL1);
    advice().Update();
    EXPECT_EQ(advice().mDuration, 0);
    EXPECT_EQ(advice().mMessageStyle, Board::MESSAGE_STYLE_OFF);
    draw();
    EXPECT_TRUE(advice().mText->getIsDisposable());
}

TEST_F(MessageWidgetTest, OnlyABracketedTextOfThreeOrMoreIsAKey) {
    // "[A" has an opening bracket but only two characters, the "Plain" text ends in a bracket
    // without starting with one, and the empty label has no character to look at. All three must
    // come back unchanged.
    const struct {
        std::string label;
        std::string shown;
    } cases[] = {
        {"[ADVICE_FINAL_WAVE]", text("[ADVICE_FINAL_WAVE]")},
        {"[A", "[A"},
        {"Plain [ADVICE_FINAL_WAVE]", "Plain [ADVICE_FINAL_WAVE]"},
        {"", ""},
    };
    for (const auto& c : cases) {
        advice().SetLabel(c.label, Board::MESSAGE_STYLE_HINT_LONG);
        EXPECT_EQ(advice().mLabel, c.shown) << c.label;
    }
}

TEST_F(MessageWidgetTest, ABandStillShowingIsKeptAndAClearedOneIsReplaced) {
    advice().SetLabel("tutorial", Board::MESSAGE_STYLE_TUTORIAL_LEVEL1);
    draw();
    // The label is replaced without ClearLabel, so the tutorial band stays, 100 high at y 270,
    // while the text bounds already move to the hint's 350 and 50.
    advice().SetLabel("hint", Board::MESSAGE_STYLE_HINT_FAST);
    draw();
    EXPECT_EQ(liveBands(), std::vector<int>{100});
    EXPECT_EQ(advice().mBoxRenderable->image()->y(), 270);
    EXPECT_EQ(advice().mBounds.y, 350);
    EXPECT_EQ(advice().mBounds.height, 50);

    // Cleared and set again in one tick: one band, the new style's.
    advice().ClearLabel();
    advice().SetLabel("hint", Board::MESSAGE_STYLE_HINT_STAY);
    draw();
    mBoard->mRenderManager.update();
    EXPECT_EQ(liveBands(), std::vector<int>{50});
    EXPECT_EQ(advice().mBoxRenderable->image()->y(), 350);

    // A style without a band retires it.
    advice().SetLabel("tall", Board::MESSAGE_STYLE_HINT_TALL_FAST);
    EXPECT_TRUE(liveBands().empty());
}

TEST_F(MessageWidgetTest, TheHouseNameFadesAtItsEndAndCountsSurvivalFlags) {
    mBoard = test::LawnApp::get().newBoard(HixApp::GAMEMODE_SURVIVAL_ENDLESS_STAGE_2, 1);
    mBoard->initLevel();
    mBoard->mChallenge->mSurvivalStage = 3;
    mBoard->mGameScene = Board::SCENE_LEVEL_INTRO;
    mBoard->x = -100;
    advice().SetLabel("[SURVIVAL_POOL_ENDLESS]", Board::MESSAGE_STYLE_HOUSE_NAME);
    EXPECT_EQ(advice().mDuration, 250);
    // The updates add up over the calls: 0, 233, 234, then 235 of the 250 ticks. The expected
    // alpha is 15/255 for each tick left, at most 1: 17 left gives 255, 16 gives 240, 15 gives
    // 225.
    auto alphaAfter = [this](int updates) {
        for (int i = 0; i < updates; ++i) {
            advice().Update();
        }
        draw();
        return advice().mText->textImage()->alpha();
    };
    EXPECT_DOUBLE_EQ(alphaAfter(0), 1);
    EXPECT_DOUBLE_EQ(alphaAfter(233), 1) << "17 ticks left";
    EXPECT_DOUBLE_EQ(alphaAfter(1), 240.0 / 255);
    EXPECT_DOUBLE_EQ(alphaAfter(1), 225.0 / 255);
    // The name follows the pan: screen x 25.
    EXPECT_EQ(advice().mBounds.x, 125);
    std::string flags = text("[FLAGS_COMPLETED]");
    // 7 is the length of "{FLAGS}". Were the placeholder absent from the string, find would return
    // npos and replace would throw. Stage 3 counts two flags a stage, hence 6.
    flags.replace(flags.find("{FLAGS}"), 7, mBoard->Pluralize(6, "[ONE_FLAG]", "[COUNT_FLAGS]"));
    EXPECT_EQ(advice().SupplementalLabel(), flags) << "stage 3 has cleared 6 flags";
    // Other styles have no second line.
    advice().SetLabel("hint", Board::MESSAGE_STYLE_BIG_MIDDLE);
    draw();
    EXPECT_EQ(advice().SupplementalLabel(), "");
}

} // namespace
} // namespace hix
