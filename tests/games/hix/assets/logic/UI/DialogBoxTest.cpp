/*
 * Checks a dialog from its layout to the effect of its buttons. The caller sets a type and a
 * position, and InitializeDialogBox then composes the picture from unit counts and places OK and
 * Cancel relative to the box. A released button is answered according to the type: by changing
 * state, telling the host page, calling a listener or hiding the box. Because the layout reads
 * type and position when it runs, a later change shows only after another initialisation. Most
 * tests call the box directly; one goes through the widget manager to check hits.
 */
#include "games/hix/logic/UI/DialogBox.h"

#include <gtest/gtest.h>

#include "framework/resources/music/MusicManager.h"
#include "framework/states/CStateManager.h"
#include "framework/widgets/CWidgetManager.h"

#include "games/hix/HixMusic.h"
#include "games/hix/HostGame.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/ScreenFixture.h"

namespace hix::test {
namespace {

struct Rect {
    double x, y, w, h;
    // Coordinates are compared exactly, without a tolerance. This works because the expected
    // positions are whole numbers.
    bool operator==(const Rect&) const = default;
};

Rect rectOf(const framework::CWidget& widget) {
    return {widget.x, widget.y, widget.width, widget.height};
}

// Lets a failed comparison print the four numbers. It has to stay in the namespace of Rect, where
// the test library finds it by the argument's type.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ")";
}

TEST(DialogBoxTest, BoxImageIsComposedToTheUnitsAskedWithUnitsBelowOneTakenAsOne) {
    ScreenFixture game;
    struct Case {
        int w, h, width, height;
    };
    // One unit gives 216 by 220, and each further unit adds 63 to the width and 36 to the height.
    // Four by two is 216 + 3 * 63 = 405 by 220 + 36 = 256. The counts 0 and -3 give the one-unit
    // size.
    for (const Case& c : {Case{2, 2, 279, 256}, Case{1, 1, 216, 220}, Case{4, 1, 405, 220},
                          Case{4, 2, 405, 256}, Case{0, -3, 216, 220}}) {
        DialogBox box(game.app(), nullptr);
        box.InitializeDialogBox("Header", "Body", "OK", "Cancel", c.w, c.h);
        // The test must stop here if there is no picture, since the next lines read from it.
        ASSERT_TRUE(box.mDialogBoxImage) << c.w << "x" << c.h;
        EXPECT_EQ(box.mDialogBoxImage->width(), c.width) << c.w << "x" << c.h;
        EXPECT_EQ(box.mDialogBoxImage->height(), c.height) << c.w << "x" << c.h;
        // The frame is drawn edge to edge: the centre of the box and the middle of its bottom
        // edge are opaque, the corner above the frame's top row is not.
        const platform::Bitmap& pixels = box.mDialogBoxImage->pixels();
        // The top 8 bits of a pixel are its alpha, so the shift leaves 0 only for a fully clear
        // pixel.
        EXPECT_NE(pixels.getPixel32(c.width / 2, c.height / 2) >> 24, 0u);
        EXPECT_NE(pixels.getPixel32(c.width / 2, c.height - 3) >> 24, 0u);
        EXPECT_EQ(pixels.getPixel32(0, 0) >> 24, 0u);
    }
}

TEST(DialogBoxTest, EachTypePlacesItsButtonsFromTheBoxPositionAndUnits) {
    ScreenFixture game;
    struct Case {
        int type;
        Rect box;
        int w, h;
        Rect ok;
        bool cancelShown;
        Rect cancel;
    };
    // OK starts 20 pixels into a box of one or two units and 80 into one of four: 129 + 20 = 149,
    // 66 + 80 = 146. Its top is box y + picture height - 54, as in 58 + 256 - 54 = 260. The last
    // row differs: its picture is one unit high but the count is 0, so the buttons sit 36 higher,
    // at 220 - 54 - 36 = 130. Cancel also loses 63 pixels per missing unit of width: 141 - 126 =
    // 15.
    const Case cases[] = {
        {DialogBox::DIALOG_RESTART,
         {129, 58, 279, 256},
         2,
         2,
         {149, 260, 110, 31},
         true,
         {270, 260, 110, 31}},
        {DialogBox::DIALOG_MAINMENU,
         {129, 58, 279, 256},
         2,
         2,
         {149, 260, 110, 31},
         true,
         {270, 260, 110, 31}},
        {DialogBox::DIALOG_GAMEOVER, {192, 94, 216, 220}, 1, 1, {212, 260, 172, 31}, false, {0, 0, 0, 0}},
        {DialogBox::DIALOG_RETRY, {66, 94, 405, 220}, 4, 1, {146, 260, 234, 31}, false, {0, 0, 0, 0}},
        {DialogBox::DIALOG_RETRY, {66, 58, 405, 256}, 4, 2, {146, 260, 234, 31}, false, {0, 0, 0, 0}},
        {DialogBox::DIALOG_REPICK, {129, 58, 279, 256}, 2, 2, {149, 260, 110, 31}, false, {0, 0, 0, 0}},
        {DialogBox::DIALOG_LOCKED, {75, 50, 0, 0}, 4, 2, {155, 252, 234, 31}, false, {0, 0, 0, 0}},
        // The buttons follow the counts passed, even where the picture takes them as 1.
        {DialogBox::DIALOG_RESTART, {0, 0, 0, 0}, 0, 0, {20, 130, 110, 31}, true, {15, 130, 110, 31}},
    };
    for (const Case& c : cases) {
        DialogBox box(game.app(), nullptr);
        // Type and position come before the initialisation, which reads both. The size given to
        // resize does not decide the picture: the locked case passes 0 by 0 and still gets a full
        // box.
        box.mDialogType = c.type;
        box.resize(c.box.x, c.box.y, c.box.w, c.box.h);
        box.InitializeDialogBox("H", "B", "Go", "Stop", c.w, c.h);
        SCOPED_TRACE(c.type);
        EXPECT_EQ(rectOf(*box.mOkButton), c.ok);
        EXPECT_TRUE(box.mOkButton->visible);
        ASSERT_TRUE(box.mOkButton->mUpImage);
        EXPECT_EQ(box.mOkButton->mUpImage->width(), c.ok.w);
        EXPECT_EQ(box.mOkButton->mUpImage->height(), 31);
        // The button's top edge lies 54 pixels above the bottom of the box picture.
        EXPECT_EQ(c.box.y + box.mDialogBoxImage->height() - 54, c.ok.y + 36 * (std::max(c.h, 1) - c.h));
        // A button can be absent in two ways, by being invisible or by having no width, and either
        // counts.
        EXPECT_EQ(box.mCancelButton->visible && box.mCancelButton->width > 0, c.cancelShown);
        if (c.cancelShown) {
            EXPECT_EQ(rectOf(*box.mCancelButton), c.cancel);
        } else {
            EXPECT_FALSE(box.mCancelButton->mUpImage);
        }
        EXPECT_EQ(box.mOkButton->mDownOffset.x, 1);
        EXPECT_EQ(box.mOkButton->mDownOffset.y, 1);
        EXPECT_TRUE(box.mOkButton->doFinger);
    }
}

TEST(DialogBoxTest, AnEmptyBodyLeavesTheBodyOutAndTheHeaderInPlace) {
    ScreenFixture game;
    DialogBox withBody(game.app(), nullptr);
    withBody.InitializeDialogBox("Game over", "A long body text that surely draws", "OK", "", 2, 2);
    // The two boxes differ only in the body text and have equal sizes, so any differing pixel
    // comes from the body.
    DialogBox without(game.app(), nullptr);
    without.InitializeDialogBox("Game over", "", "OK", "", 2, 2);
    const platform::Bitmap& a = withBody.mDialogBoxImage->pixels();
    const platform::Bitmap& b = without.mDialogBoxImage->pixels();
    // The flags gather the result of the whole area, so a mismatch is reported once and not for
    // every pixel.
    bool headerSame = true;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < a.width(); ++x) {
            headerSame = headerSame && a.getPixel32(x, y) == b.getPixel32(x, y);
        }
    }
    bool bodyDiffers = false;
    // The body area for two by two units covers columns 22 to 244 and rows 90 to 190: 126 is two
    // units of 63, and 72 is two of 36. One differing pixel is enough, since text leaves much of
    // the area unchanged.
    for (int y = 90; y < 90 + 29 + 72; ++y) {
        for (int x = 22; x < 22 + 97 + 126; ++x) {
            bodyDiffers = bodyDiffers || a.getPixel32(x, y) != b.getPixel32(x, y);
        }
    }
    EXPECT_TRUE(headerSame);
    EXPECT_TRUE(bodyDiffers);
}

TEST(DialogBoxTest, ARepickWarningKeepsTheCancelButtonOfItsFirstLayoutAndASecondInitRebuilds) {
    ScreenFixture game;
    DialogBox box(game.app(), nullptr);
    box.resize(129, 58, 279, 256);
    // The seed chooser sets its type after the first initialisation, which runs as a restart.
    box.InitializeDialogBox("Warning", "Sure?", "Yes", "Repick", 2, 2);
    box.mDialogType = DialogBox::DIALOG_REPICK;
    // Kept only to compare addresses. The picture behind it is not read again.
    const framework::ImageInst* firstOk = box.mOkButton->mUpImage.get();
    // The old buttons are cleared away before the second layout builds new ones.
    box.KillButtons();
    box.InitializeDialogBox("Warning", "Sure?", "Yes", "Repick", 2, 2);
    EXPECT_NE(box.mOkButton->mUpImage.get(), firstOk);
    // A repick layout places no Cancel button of its own. This rectangle is left from the first
    // pass, at 129 + 141 = 270, and the player needs it to refuse.
    EXPECT_EQ(rectOf(*box.mCancelButton), (Rect{270, 260, 110, 31}));
    ASSERT_TRUE(box.mCancelButton->mUpImage);
    EXPECT_EQ(box.mCancelButton->mUpImage->width(), 110);

    // Another type from another place: the buttons move with the box.
    box.mDialogType = DialogBox::DIALOG_GAMEOVER;
    box.move(10, 20);
    box.InitializeDialogBox("Over", "", "Again", "", 1, 1);
    // The new position counts from the moved box: 10 + 20 = 30 and 20 + 220 - 54 = 186.
    EXPECT_EQ(rectOf(*box.mOkButton), (Rect{30, 186, 172, 31}));
    EXPECT_EQ(box.mDialogBoxImage->width(), 216);
}

TEST(DialogBoxTest, ButtonsAreHitOnlyOnTheirOpaquePixels) {
    ScreenFixture game;
    JournalState menu("MainMenu", nullptr);
    game.app().stateManager().bindState(HixApp::STATE_MAIN_MENU, &menu);
    auto box = std::make_shared<DialogBox>(game.app(), nullptr);
    box->mDialogType = DialogBox::DIALOG_LOCKED;
    box->move(75, 50);
    box->InitializeDialogBox("Locked", "Not yet", "OK", "", 4, 2);
    auto& widgets = game.app().widgetManager();
    // The box and its buttons are separate widgets, so each must be added before the manager can
    // find it.
    widgets.addWidget(box.get());
    widgets.addWidget(box->mOkButton.get());
    widgets.addWidget(box->mCancelButton.get());
    // Cancel has no picture and no size: nothing there to hit.
    platform::Point local;
    EXPECT_NE(widgets.getWidgetAt(box->mCancelButton->x, box->mCancelButton->y, local),
              box->mCancelButton.get());
    // A transparent corner of the face lets the press through; its middle hits.
    EXPECT_NE(widgets.getWidgetAt(box->mOkButton->x, box->mOkButton->y, local), box->mOkButton.get());
    // This is the middle of the 234 by 31 face. The click takes the whole path through the widget
    // manager to the box, which then hides itself and its button.
    game.click(box->mOkButton->x + 117, box->mOkButton->y + 15);
    EXPECT_FALSE(box->visible);
    EXPECT_FALSE(box->mOkButton->visible);
    // The manager was given plain pointers, so they are removed before the box that owns the
    // buttons goes away.
    widgets.removeAllWidgets();
}

// What OK and Cancel lead to, by type, with the host page interface on and off.
TEST(DialogBoxTest, ResultsOfEachTypeAndTheHostCallsTheyMake) {
    struct Case {
        int type;
        bool ok;
        bool host;
        bool upsell;
        // The host calls are expected in this order, with the score sent before the game is ended.
        // The list is empty when the host interface is off.
        std::vector<std::string> calls;
        std::string state;
    };
    const std::string submit = "call ScoreSubmit <game><score>7</score><time>0</time></game>";
    const std::string end = "call GameEnd <gamedata></gamedata>";
    const std::vector<Case> cases = {
        {DialogBox::DIALOG_MAINMENU, true, true, false, {submit, end}, "MainMenu"},
        {DialogBox::DIALOG_MAINMENU, true, false, false, {}, "MainMenu"},
        {DialogBox::DIALOG_GAMEOVER, true, true, true, {submit, end}, "UpsellScreen"},
        {DialogBox::DIALOG_GAMEOVER, true, true, false, {submit, end}, "MainMenu"},
        {DialogBox::DIALOG_RETRY, true, true, true, {submit, end}, "UpsellScreen"},
        {DialogBox::DIALOG_RETRY, true, false, true, {}, "UpsellScreen"},
        // The restart continues the same game at the page: its score alone.
        {DialogBox::DIALOG_RESTART, true, true, false, {submit}, "LevelIntro"},
        {DialogBox::DIALOG_RESTART, true, false, false, {}, "LevelIntro"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "type " << c.type << " host " << c.host << " upsell " << c.upsell);
        // The host interface is chosen when the fixture is built, so each case needs a fresh one.
        ScreenFixture game(GameConfig{.hostInterface = c.host});
        std::vector<std::string> journal;
        // All three states write to one journal, so an extra stop on the way would show up as a
        // second entry.
        JournalState menu("MainMenu", &journal);
        JournalState intro("LevelIntro", &journal);
        JournalState upsell("UpsellScreen", &journal);
        auto& states = game.app().stateManager();
        states.bindState(HixApp::STATE_MAIN_MENU, &menu);
        states.bindState(HixApp::STATE_LEVEL_INTRO, &intro);
        states.bindState(HixApp::STATE_UPSELL_SCREEN, &upsell);
        game.app().mUpsellOn = c.upsell;
        HostGame::Announce(game.app(), 0, 1, [] {});
        // With the host on, the game counts as started only once the page has answered. Without
        // that there would be no open game to submit a score for or to end.
        if (c.host) {
            game.answer("onGameStart");
        }
        game.app().mTotalZombiesKilled = 7;
        game.app().adAPI->setScore(7);
        // Throws away the calls made during the set-up, so the next take holds only what the
        // button caused.
        game.takeHostCalls();

        auto box = std::make_shared<DialogBox>(game.app(), nullptr);
        box->mDialogType = c.type;
        box->InitializeDialogBox("H", "B", "OK", "Cancel", 2, 2);
        box->buttonRelease(c.ok ? DialogBox::Menu_Ok : DialogBox::Menu_Cancel);
        EXPECT_EQ(game.takeHostCalls(), c.calls);
        // Straight there: no entry of the main menu on the way to the upsell screen.
        EXPECT_EQ(journal, std::vector<std::string>{c.state + ".onEnter"});
        // A restart begins a new count of kills once the score has been sent.
        if (c.type == DialogBox::DIALOG_RESTART && c.host) {
            EXPECT_EQ(game.app().mTotalZombiesKilled, 0);
        }
        if (c.type == DialogBox::DIALOG_MAINMENU) {
            EXPECT_EQ(game.app().musicManager().getPlayingId(), &HixMusic::CRAZY_REVA);
        }
        // A game ends once: leaving again sends nothing more; a restarted one is still open.
        HostGame::End(game.app());
        // Two more calls come only after a restart with the host on, because that game was never
        // ended. In the other cases it is already closed or there is no host.
        EXPECT_EQ(game.takeHostCalls().size(), c.type == DialogBox::DIALOG_RESTART && c.host ? 2u : 0u);
        states.changeState(HixApp::STATE_MAIN_MENU);
    }
}

TEST(DialogBoxTest, RepickAnswersGoToItsOwnerAndLockedOkHidesTheBox) {
    ScreenFixture game;
    // Records the answers in order. It is declared before the box, so it outlives the plain
    // pointer the box keeps to it.
    struct Owner : DialogBox::IRepickListener {
        std::vector<std::string> said;
        void RepickAccepted() override { said.push_back("accepted"); }
        void RepickRefused() override { said.push_back("refused"); }
    } owner;
    DialogBox box(game.app(), nullptr);
    box.mRepickListener = &owner;
    box.mDialogType = DialogBox::DIALOG_REPICK;
    box.InitializeDialogBox("W", "B", "Yes", "Repick", 2, 2);
    // OK reaches the listener as accepted and Cancel as refused. The box acts on neither itself,
    // so both can be released in turn on the same box.
    box.buttonRelease(DialogBox::Menu_Ok);
    box.buttonRelease(DialogBox::Menu_Cancel);
    EXPECT_EQ(owner.said, (std::vector<std::string>{"accepted", "refused"}));

    box.mDialogType = DialogBox::DIALOG_LOCKED;
    box.InitializeDialogBox("Locked", "B", "OK", "", 4, 2);
    EXPECT_TRUE(box.visible);
    // A locked dialog shows no Cancel button, and a release with its id changes nothing. Only OK
    // closes the box.
    box.buttonRelease(DialogBox::Menu_Cancel);
    EXPECT_TRUE(box.visible);
    box.buttonRelease(DialogBox::Menu_Ok);
    EXPECT_FALSE(box.visible);
    EXPECT_FALSE(box.mOkButton->visible);
}

} // namespace
} // namespace hix::test
