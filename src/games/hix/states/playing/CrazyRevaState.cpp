/*
 * Runs the neighbour's talk as a chain of numbered lines over the board. onEnter builds the
 * animation, bubble, texts and click catcher, picks the first line by game mode and starts the
 * entrance. A click goes through buttonRelease to the next line, until the index meets an end
 * number or the shovel line. The message index is the shared position in the talk, and -1 means
 * that no line is up. The death of the animation, not the last click, hands over to the next
 * state; an exit that only holds its last frame keeps this state running for the second bowling
 * talk.
 */
#include "games/hix/states/playing/CrazyRevaState.h"

#include <array>
#include <utility>

#include "framework/graphics/Color.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/images/ImageManager.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/Reanimator.h"
#include "framework/resources/reanimator/looptypes/ReanimLoopQueue.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/resources/strings/StringManager.h"
#include "framework/states/IStateManager.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/CButtonWidget.h"
#include "framework/widgets/ui/ImageButtonWidget.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/HixMusic.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/UI/ScreenPart.h"
#include "games/hix/renderables/ImageRenderable.h"
#include "games/hix/renderables/ReanimationRenderable.h"
#include "games/hix/renderables/StringRenderable.h"
#include "games/hix/resources/HixFonts.h"
#include "games/hix/resources/HixImages.h"
#include "games/hix/resources/HixReanims.h"

namespace hix {

namespace {

constexpr int32_t LEVEL_11 = 11;
constexpr double TALK_RATE = 12;
// Twice the talk rate, for coming and going; DeriveState brings the rate back to 12 once he idles.
constexpr double ENTER_RATE = 24;
// The x of the neighbour; in the talk after the last level his entrance places him at x 10.
constexpr double REVA_X = -15;
constexpr double REVA_X_LAST_LEVEL = 10;

// The line after each talk's last: the talk ends there.
constexpr std::array<int32_t, 4> TALK_ENDS = {2416, 3003, 208, 3303};

// Each cue code; only the first occurrence of each is removed from a line.
constexpr std::array<const char*, 7> CUE_CODES = {"{SHAKE}",          "{SCREAM}",
                                                  "{SHOW_WALLNUT}",   "{SHOW_HAMMER}",
                                                  "{MOUTH_SMALL_OH}", "{MOUTH_SMALL_SMILE}",
                                                  "{MOUTH_BIG_SMILE}"};

// Keys carry their square brackets and lines keep their cue codes. Numbers 2407 to 2409 are absent
// because the first talk leaves at 2406 and the second starts at 2410.
const std::pair<const char*, const char*> BUILT_IN_LINES[] = {
    {"[CRAZY_REVA_2400]", "Hey there, neighbour!"},
    {"[CRAZY_REVA_2401]", "I've been looking at your lawn, and I've had a wonderfully silly idea."},
    {"[CRAZY_REVA_2402]", "Let's play a round of wall-nut bowling!"},
    {"[CRAZY_REVA_2403]", "But first, those peashooters have to go."},
    {"[CRAZY_REVA_2404]", "Don't fret, they'll grow back. Probably."},
    {"[CRAZY_REVA_2405]", "Here, take my shovel."},
    {"[CRAZY_REVA_2406]", "Dig them all up, quick!{MOUTH_SMALL_OH}{SCREAM}"},
    {"[CRAZY_REVA_2410]", "Ha! Look at all that room!"},
    {"[CRAZY_REVA_2411]", "See the red line? Bowl from behind it.{MOUTH_SMALL_SMILE}"},
    {"[CRAZY_REVA_2412]", "{SHOW_WALLNUT}Here's my lucky wall-nut. Don't lose it!"},
    {"[CRAZY_REVA_2413]", "Roll them down the lawn at the zombies.{MOUTH_SMALL_OH}"},
    {"[CRAZY_REVA_2414]", "{SHAKE}Strike! Spare! Zombie pins everywhere!{MOUTH_BIG_SMILE}"},
    {"[CRAZY_REVA_2415]", "Now go bowl some zombies!{MOUTH_BIG_SMILE}{SCREAM}"},
};

// The neighbour's state while each track plays.
const std::pair<const char*, int32_t> TRACK_STATES[] = {
    {"anim_idle", CrazyRevaState::CRAZY_REVA_IDLING},
    {"anim_enter", CrazyRevaState::CRAZY_REVA_ENTERING},
    {"anim_enter_handing", CrazyRevaState::CRAZY_REVA_ENTERING},
    {"anim_leave", CrazyRevaState::CRAZY_REVA_LEAVING},
    {"anim_blahblah", CrazyRevaState::CRAZY_REVA_TALKING},
    {"anim_smalltalk", CrazyRevaState::CRAZY_REVA_TALKING},
    {"anim_mediumtalk", CrazyRevaState::CRAZY_REVA_TALKING},
    {"anim_crazy", CrazyRevaState::CRAZY_REVA_TALKING},
    {"anim_idle_handing", CrazyRevaState::CRAZY_REVA_HANDING_IDLING},
    {"anim_talk_handing", CrazyRevaState::CRAZY_REVA_HANDING_TALKING},
};

bool Contains(const std::string& theText, const char* theCode) {
    return theText.find(theCode) != std::string::npos;
}

} // namespace

CrazyRevaState::CrazyRevaState(HixApp& app) : app(app) {}

// Defined here because the header only forward-declares CButtonWidget, and the unique_ptr's
// deleter needs the complete type.
CrazyRevaState::~CrazyRevaState() = default;

// Worked out afresh at each call, and false while there is no board. onEnter and UpdateCrazyReva
// both test it first, so the talk chosen and the state that follows it agree.
bool CrazyRevaState::OnBowlingLevel() const {
    return app.IsAdventureMode() && app.mBoard && app.mBoard->IsWallnutBowlingLevel();
}

// The animation must exist before a line is started, and the bubble and texts before
// CrazyRevaEnter, because those methods use them unchecked. Without a board nothing is built here,
// which UpdateCrazyReva allows for by testing mCrazyRevaReanim.
void CrazyRevaState::onEnter() {
    Board* board = app.mBoard.get();
    if (!board) {
        return;
    }
    board->mMenuButton->setVisible(false);
    // On level 11 the board is moved by BOARD_OFFSET further down, so he and his bubble are placed
    // the same distance the other way; otherwise the shift is 0.
    const double o = app.IsAdventureMode() && app.mLevel == LEVEL_11 ? -HixApp::BOARD_OFFSET : 0;
    board->mGameScene = HixApp::SCENE_CRAZY_REVA;

    mCrazyRevaReanim = app.reanimator().createReanimation(HixReanims::REANIM_RIDARIDOZ);
    mCrazyRevaReanim->setX(REVA_X + o);
    mCrazyRevaReanim->setY(0);
    // Drops the wall-nut of an earlier entry, so that the first line does not mark an old
    // animation dead.
    mWallnutReanim.reset();
    board->mRenderManager.add(
        std::make_shared<ReanimationRenderable>(mCrazyRevaReanim, Board::RENDER_LAYER_ABOVE_UI, true));

    theButton = std::make_unique<framework::CButtonWidget>(0, this);
    theButton->setColor(framework::CButtonWidget::COLOR_LABEL, framework::Color::RGB(1, 1, 1));
    // The click catcher's label is empty: it does without its font (the title screen's, which may
    // be damaged).
    theButton->setFont(app.fontManager().findFontInst(HixFonts::FONT_TESKANERUV16));
    theButton->setLabel("");
    theButton->setDisabled(false);
    theButton->setVisible(true);
    theButton->resize(0, 0, 540, 405);
    framework::CWidgetManager& widgets = app.widgetManager();
    // The manager is given a raw pointer and the state stays the owner, so the button has to be
    // removed there before theButton is replaced.
    widgets.addWidget(theButton.get());
    widgets.setFocus(theButton.get());

    std::shared_ptr<framework::ImageInst> bubble =
        app.imageManager().getImageInst(HixImages::IMAGE_STORE_SPEECHBUBBLE2);
    bubble->setX(190 + o);
    bubble->setY(20);
    mSpeechBubble = std::make_shared<ImageRenderable>(bubble, Board::RENDER_LAYER_ABOVE_UI);

    mSpeechTextRenderable = std::make_shared<framework::StringRenderable>(Board::RENDER_LAYER_ABOVE_UI + 1);
    // Without the title screen's font, which may be damaged, the bubble shows no words: the
    // talk still runs and the clicks lead on.
    mSpeechTextRenderable->setFont(ScreenPart::Font(app.fontManager(), "neighbour's talk",
                                                    "words of his lines", HixFonts::FONT_TESKANERUV16));
    mSpeechTextRenderable->setJustification(framework::StringRenderable::JUSTIFY_CENTER);
    mSpeechTextRenderable->setBounds(195 + o, 20, 180, 95);
    mSpeechTextRenderable->setColor(1, 0, 0, 0);
    // The text object is new and blank. If the last entry's text were still remembered here and
    // the same line came first, DrawCrazyReva would see no change and leave the bubble empty.
    mShownText.clear();

    mContinueTextRenderable = std::make_shared<framework::StringRenderable>(Board::RENDER_LAYER_ABOVE_UI + 1);
    mContinueTextRenderable->setFont(app.fontManager().getFontInst(HixFonts::FONT_PICO129));
    mContinueTextRenderable->setJustification(framework::StringRenderable::JUSTIFY_CENTER);
    mContinueTextRenderable->setBounds(240 + o, 110, 100, 20);
    mContinueTextRenderable->setText(app.stringManager().translateString("[CLICK_TO_CONTINUE]"));
    mContinueTextRenderable->setColor(1, 0, 0, 0);

    mIsCrazyRevaShowing = false;
    mCrazyRevaMessageIndex = -1;
    mCrazyRevaMessageText.clear();
    if (OnBowlingLevel()) {
        // This sets the line's text, voice and talk track; CrazyRevaEnter below then replaces the
        // track with the entrance. In the reverse order he would start talking without coming in.
        CrazyRevaTalkIndex(BOWLING_FIRST_LINE);
        board->mShowShovel = true;
    } else if (app.DaVozorUdovezEvuvu()) {
        CrazyRevaTalkIndex(PUZZLE_FIRST_LINE);
    } else if (app.IsAdventureMode() && app.mLevel == LEVEL_11) {
        board->move(HixApp::BOARD_OFFSET, 0);
        CrazyRevaTalkIndex(LEVEL_11_FIRST_LINE);
    } else if (app.IsAdventureMode() && board->mLevel == HixApp::LAST_LEVEL) {
        CrazyRevaTalkIndex(LEVEL_14_FIRST_LINE);
    }
    CrazyRevaEnter();
}

// Covers an exit before the talk has run out, when UpdateCrazyReva has not yet taken the click
// catcher away.
void CrazyRevaState::onExit() {
    if (theButton) {
        app.widgetManager().removeWidget(theButton.get());
    }
}

void CrazyRevaState::update() {
    app.widgetManager().updateFrame();
    UpdateCrazyReva();
}

void CrazyRevaState::draw(framework::Graphics2D& g) {
    DrawCrazyReva(g);
}

void CrazyRevaState::buttonRelease(double) {
    AdvanceCrazyRevaDialog();
}

// The number goes in without padding, so 201 gives the key "[CRAZY_REVA_201]".
std::string CrazyRevaState::GetCrazyRevaText(int32_t theMessageIndex) const {
    return app.stringManager().translateString("[CRAZY_REVA_" + std::to_string(theMessageIndex) + "]");
}

void CrazyRevaState::CrazyRevaTalkIndex(int32_t theMessageIndex) {
    mCrazyRevaMessageIndex = theMessageIndex;
    CrazyRevaTalkMessage(GetCrazyRevaText(theMessageIndex));
}

// Used to pick a talk animation by how long the line reads, so cue codes must not count: "Hey
// there, neighbour!" gives 21 with or without a code behind it. A two-byte letter such as é adds
// 1. An opening brace that is never closed hides the rest of the line from the count.
int32_t CrazyRevaState::VisibleLength(const std::string& theText) {
    int32_t length = 0;
    bool inCode = false;
    for (const char c : theText) {
        if (c == '{') {
            inCode = true;
        } else if (c == '}') {
            inCode = false;
        } else if (!inCode && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // Counts each UTF-8 lead byte, so a character is one whatever its bytes.
            ++length;
        }
    }
    return length;
}

// Leaves mCrazyRevaState alone; the caller sets it to match the track.
void CrazyRevaState::PlayTalk(const std::string& theTrack, const std::string& theThen) {
    mCrazyRevaReanim->setCurrentTrack(theTrack);
    mCrazyRevaReanim->setAnimRate(TALK_RATE);
    mCrazyRevaReanim->setLoopType(
        std::make_shared<framework::ReanimLoopQueue>(std::vector<std::string>{theThen}));
}

// Starts one line: silences the last one, chooses animation and voice, then stores the text
// without its cue codes. The codes are tested in a fixed order, so {SHAKE} wins over {SCREAM}, and
// both win over {SHOW_WALLNUT}; length decides only when none of the tested codes is present. The
// {MOUTH_...} codes choose nothing and are just removed.
void CrazyRevaState::CrazyRevaTalkMessage(const std::string& theMessage) {
    app.soundManager().stopAll();
    // The nut lasts for one line: shown with 2412, it is marked dead when 2413 starts.
    if (mWallnutReanim) {
        mWallnutReanim->mIsDead = true;
    }
    const int32_t length = VisibleLength(theMessage);
    framework::FoleyManager& foley = app.foleyManager();
    if (Contains(theMessage, "{SHAKE}")) {
        PlayTalk("anim_crazy", "anim_idle");
        foley.playFoley(HixFoleyType::RIDARIDOZCRAZY);
        mCrazyRevaState = CRAZY_REVA_TALKING;
    } else if (Contains(theMessage, "{SCREAM}")) {
        PlayTalk("anim_smalltalk", "anim_idle");
        foley.playFoley(HixFoleyType::RIDARIDOZSCREAM);
        mCrazyRevaState = CRAZY_REVA_TALKING;
    } else if (Contains(theMessage, "{SHOW_WALLNUT}")) {
        PlayTalk("anim_talk_handing", "anim_idle_handing");
        mWallnutReanim = app.reanimator().createReanimation(HixReanims::REANIM_WALLNUT);
        mWallnutReanim->setCurrentTrack("anim_idle1");
        mWallnutReanim->setAnimRate(TALK_RATE);
        mWallnutReanim->setLoopType(framework::Reanimation::LOOP_TYPE_ALWAYS);
        mCrazyRevaReanim->attachReanimation(mWallnutReanim, "Reva_handinghand", 67, 275);
        foley.playFoley(HixFoleyType::RIDARIDOZSCREAM2);
        mCrazyRevaState = CRAZY_REVA_HANDING_TALKING;
    } else if (Contains(theMessage, "{SHOW_HAMMER}")) {
        // The hammer is not shown: he goes on as he was.
    } else if (length < 23) {
        // Visible lengths up to 22 get the small talk, 23 to 51 the medium and 52 upwards the long
        // one. A line of 21 characters lands here, one of 40 in the next case.
        PlayTalk("anim_smalltalk", "anim_idle");
        foley.playFoley(HixFoleyType::RIDARIDOZSHORT);
        mCrazyRevaState = CRAZY_REVA_TALKING;
    } else if (length < 52) {
        PlayTalk("anim_mediumtalk", "anim_idle");
        foley.playFoley(HixFoleyType::RIDARIDOZLONG);
        mCrazyRevaState = CRAZY_REVA_TALKING;
    } else {
        PlayTalk("anim_blahblah", "anim_idle");
        foley.playFoley(HixFoleyType::RIDARIDOZEXTRALONG);
        mCrazyRevaState = CRAZY_REVA_TALKING;
    }
    // Works on a copy, since the tests above need the codes still in place. A code that is not in
    // CUE_CODES stays in the shown text, although VisibleLength leaves it out.
    std::string text = theMessage;
    for (const char* code : CUE_CODES) {
        const size_t at = text.find(code);
        if (at != std::string::npos) {
            text.erase(at, std::char_traits<char>::length(code));
        }
    }
    mCrazyRevaMessageText = text;
}

// The index is tested twice, before and after the advance: first for the line the player has just
// finished, then for the line now up. At -1 a click is ignored, which covers clicks made while he
// is leaving.
void CrazyRevaState::AdvanceCrazyRevaDialog() {
    if (mCrazyRevaMessageIndex == -1) {
        return;
    }
    // A click on 2406 ends the first bowling talk without asking for 2407, which is why TALK_ENDS
    // has no entry for it. The tutorial state set here later brings him back through
    // UpdateCrazyReva.
    if (mCrazyRevaMessageIndex == BOWLING_SHOVEL_LINE) {
        if (Board* board = app.mBoard.get()) {
            board->SetTutorialState(Board::TUTORIAL_SHOVEL_PICKUP);
        }
        CrazyRevaLeave();
    } else {
        AdvanceCrazyRevaText();
    }
    // True right after the click that moves from 2410 to 2411, so the line appears on the lawn
    // together with the words about it. After CrazyRevaLeave the index is -1 and this does not
    // match.
    if (mCrazyRevaMessageIndex == BOWLING_LINE_SHOWN) {
        if (Board* board = app.mBoard.get()) {
            board->mChallenge->mShowBowlingLine = true;
        }
    }
}

// Compares the coming number, not the current one: from 2415 the next is 2416, an end, so he
// leaves; from 2411 it is 2412, which is spoken. The result is true either way.
bool CrazyRevaState::AdvanceCrazyRevaText() {
    const int32_t next = mCrazyRevaMessageIndex + 1;
    if (std::find(TALK_ENDS.begin(), TALK_ENDS.end(), next) != TALK_ENDS.end()) {
        CrazyRevaDie();
    } else {
        CrazyRevaTalkIndex(next);
    }
    return true;
}

// Serves both the first entrance and the return for the second bowling talk, so it puts back what
// CrazyRevaLeave took away. Call it after the line has been started, because it sets the track
// last.
void CrazyRevaState::CrazyRevaEnter() {
    Board* board = app.mBoard.get();
    if (!board) {
        return;
    }
    for (const std::shared_ptr<framework::Renderable>& entry :
         std::initializer_list<std::shared_ptr<framework::Renderable>>{mSpeechBubble, mSpeechTextRenderable,
                                                                       mContinueTextRenderable}) {
        board->mRenderManager.add(entry);
    }
    // CrazyRevaLeave marks these three dead; the flags must be cleared or the second talk would
    // have no bubble or words.
    mSpeechBubble->dead(false);
    mSpeechTextRenderable->setDead(false);
    mContinueTextRenderable->setDead(false);
    mIsCrazyRevaShowing = true;
    if (app.IsAdventureMode() && board->mLevel == HixApp::LAST_LEVEL) {
        mCrazyRevaReanim->setX(REVA_X_LAST_LEVEL);
    }
    mCrazyRevaReanim->setCurrentTrack("anim_enter");
    mCrazyRevaReanim->setAnimRate(ENTER_RATE);
    mCrazyRevaReanim->setLoopType(std::make_shared<framework::ReanimLoopQueue>(
        std::vector<std::string>{"anim_smalltalk", "anim_idle"}));
    mCrazyRevaState = CRAZY_REVA_ENTERING;
    app.widgetManager().addWidget(theButton.get());
    app.widgetManager().setFocus(theButton.get());
}

// Ends the first bowling talk but not the state. The click catcher goes and the board gets the
// focus, so the player can do the shovel lesson; clearing mIsCrazyRevaShowing is what lets the
// second talk start afterwards.
void CrazyRevaState::CrazyRevaLeave() {
    mIsCrazyRevaShowing = false;
    mCrazyRevaReanim->setCurrentTrack("anim_leave");
    mCrazyRevaReanim->setAnimRate(ENTER_RATE);
    // Holding the last frame keeps the animation alive for reuse. If it died here, UpdateCrazyReva
    // would take the talk as over and change state before the lesson.
    mCrazyRevaReanim->setLoopType(framework::Reanimation::LOOP_TYPE_ONCE_AND_HOLD);
    mCrazyRevaState = CRAZY_REVA_LEAVING;
    mCrazyRevaMessageIndex = -1;
    mCrazyRevaMessageText.clear();
    mSpeechBubble->dead(true);
    mSpeechTextRenderable->setDead(true);
    mContinueTextRenderable->setDead(true);
    app.widgetManager().removeWidget(theButton.get());
    if (app.mBoard) {
        app.widgetManager().setFocus(app.mBoard.get());
    }
}

// Ends a talk for good. Unlike CrazyRevaLeave it leaves mIsCrazyRevaShowing true, so the second
// bowling talk is not started again while he goes, although the shovel lesson still counts as
// completed. The click catcher stays until the animation is dead.
void CrazyRevaState::CrazyRevaDie() {
    mCrazyRevaReanim->setCurrentTrack("anim_leave");
    mCrazyRevaReanim->setAnimRate(ENTER_RATE);
    mCrazyRevaReanim->setLoopType(framework::Reanimation::LOOP_TYPE_ONCE_AND_DIE);
    mCrazyRevaState = CRAZY_REVA_LEAVING;
    mCrazyRevaMessageIndex = -1;
    mCrazyRevaMessageText.clear();
    mSpeechBubble->dead(true);
    mSpeechTextRenderable->setDead(true);
    mContinueTextRenderable->setDead(true);
}

void CrazyRevaState::UpdateCrazyReva() {
    // A counted copy, so the board lives to the end of this call even if the state change lets go
    // of app.mBoard.
    std::shared_ptr<Board> board = app.mBoard;
    if (!board || !mCrazyRevaReanim) {
        return;
    }
    // Set once the exit started by CrazyRevaDie has played out. The cases below follow the order
    // of those in onEnter, so each talk leads to its own next state.
    if (mCrazyRevaReanim->mIsDead) {
        board->mGameScene = HixApp::SCENE_LEVEL_INTRO;
        framework::CWidgetManager& widgets = app.widgetManager();
        widgets.removeWidget(theButton.get());
        if (OnBowlingLevel()) {
            widgets.setFocus(board.get());
            app.stateManager().changeState(HixApp::STATE_SLIDE_UI);
        } else if (app.DaVozorUdovezEvuvu()) {
            widgets.setFocus(board.get());
            app.musicManager().playMusic(HixMusic::VAZIZERUV, true, 50);
            app.stateManager().changeState(HixApp::STATE_SLIDE_UI);
        } else if (app.IsAdventureMode() && app.mLevel == LEVEL_11) {
            widgets.setFocus(board.get());
            app.musicManager().playMusic(HixMusic::CHOOSE_YOUR_SEEDS, true, 50);
            app.stateManager().changeState(HixApp::STATE_PAN_RIGHT);
        } else if (app.IsAdventureMode() && board->mLevel == HixApp::LAST_LEVEL) {
            // This talk leads away from the lawn, so the board is not given the focus as in the
            // other cases.
            app.stateManager().changeState(app.mUpsellOn ? HixApp::STATE_UPSELL_SCREEN
                                                         : HixApp::STATE_MAIN_MENU);
        }
        // Nothing below may run after the state change: the animation is dead and the talk must
        // not restart.
        return;
    }
    DeriveState();
    if (OnBowlingLevel() && board->mTutorialState == Board::TUTORIAL_SHOVEL_COMPLETED &&
        !mIsCrazyRevaShowing) {
        // Reached once per lesson, since CrazyRevaEnter sets mIsCrazyRevaShowing and so closes the
        // condition. The line is started before the entrance for the same reason as in onEnter.
        CrazyRevaTalkIndex(BOWLING_SECOND_LINE);
        CrazyRevaEnter();
    }
}

// The loop queue moves on to the next track by itself, so the state set when a line began goes
// stale: after "anim_mediumtalk" runs into "anim_idle" it becomes CRAZY_REVA_IDLING here. With no
// track, or one missing from the table, the last state stays.
void CrazyRevaState::DeriveState() {
    const std::optional<std::string>& track = mCrazyRevaReanim->currentTrack();
    if (!track) {
        return;
    }
    for (const auto& [name, state] : TRACK_STATES) {
        if (*track == name) {
            mCrazyRevaState = state;
            // After an entrance the queue reaches "anim_idle" still at rate 24, and this slows it
            // to 12. The exact comparison works because the rate is set from the same constant.
            if (state == CRAZY_REVA_IDLING && mCrazyRevaReanim->animRate() != TALK_RATE) {
                mCrazyRevaReanim->setAnimRate(TALK_RATE);
            }
            return;
        }
    }
}

void CrazyRevaState::DrawCrazyReva(framework::Graphics2D& g) {
    // Rendered again only when the line changed: the picture is the same.
    if (mSpeechTextRenderable && mCrazyRevaMessageText != mShownText) {
        mSpeechTextRenderable->setText(mCrazyRevaMessageText);
        mShownText = mCrazyRevaMessageText;
    }
    app.widgetManager().drawScreen(g);
}

// Matches the whole key, brackets included, and returns the line with its cue codes still in it.
std::string CrazyRevaState::LookUpCrazyRevaText(const std::string& theKey) {
    for (const auto& [key, line] : BUILT_IN_LINES) {
        if (theKey == key) {
            return line;
        }
    }
    return "";
}

} // namespace hix
