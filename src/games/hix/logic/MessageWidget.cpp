/*
 * Shows one advice text at a time on the board, with an optional band behind it and a second line
 * for survival house names. SetLabel picks duration, box and band from a table indexed by the
 * style, Update counts the duration down, and Draw recolours the texts each frame. The visible
 * parts are entries in the board's render list, so hiding one means marking it dead, and showing
 * it again means reviving it or adding a new one. mDuration decides whether a message shows: at 0
 * or below, RetireEntries marks all three entries dead.
 */
#include "games/hix/logic/MessageWidget.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

#include "framework/resources/fonts/FontInst.h"
#include "framework/resources/fonts/FontManager.h"
#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"
#include "framework/resources/strings/StringManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/Challenge.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/renderables/ImageRenderable.h"
#include "games/hix/renderables/StringRenderable.h"
#include "games/hix/resources/HixFonts.h"

namespace hix {

namespace {

// Duration, text box and band height (0: none) of each style, by its value.
struct StyleRow {
    int32_t duration;
    platform::Rectangle box;
    // Rows that leave this out get no band, and SetLabel then retires the one on screen.
    int32_t band = 0;
};
constexpr int32_t STAY = MessageWidget::DURATION_STAY;
constexpr platform::Rectangle kWholeScreen{.width = 540, .height = 405};
constexpr platform::Rectangle kTutorialBox{.y = 270, .width = 540, .height = 100};
constexpr platform::Rectangle kHintBox{.y = 350, .width = 540, .height = 50};
constexpr platform::Rectangle kMiddleBox{.y = 170, .width = 540, .height = 100};
constexpr platform::Rectangle kHouseNameBox{.y = 300, .width = 540, .height = 55};
// The style value is the index, so the rows must keep the order of the MESSAGE_STYLE constants; a
// new style needs its row at the matching place.
constexpr StyleRow kStyles[] = {
    {.duration = 500, .box = kTutorialBox, .band = 100},  // MESSAGE_STYLE_TUTORIAL_LEVEL1
    {.duration = STAY, .box = kTutorialBox, .band = 100}, // MESSAGE_STYLE_TUTORIAL_LEVEL1_STAY
    {.duration = 500, .box = kTutorialBox, .band = 100},  // MESSAGE_STYLE_TUTORIAL_LEVEL2
    {.duration = 500, .box = kTutorialBox, .band = 100},  // MESSAGE_STYLE_TUTORIAL_LATER
    {.duration = STAY, .box = kTutorialBox, .band = 100}, // MESSAGE_STYLE_TUTORIAL_LATER_STAY
    {.duration = 1500, .box = kWholeScreen},              // MESSAGE_STYLE_HINT_LONG
    {.duration = 500, .box = kHintBox, .band = 50},       // MESSAGE_STYLE_HINT_FAST
    {.duration = STAY, .box = kHintBox, .band = 50},      // MESSAGE_STYLE_HINT_STAY
    {.duration = 500, .box = kWholeScreen},               // MESSAGE_STYLE_HINT_TALL_FAST
    {.duration = 500, .box = kWholeScreen},               // MESSAGE_STYLE_HINT_TALL_UNLOCKMESSAGE
    {.duration = 1500, .box = kWholeScreen},              // MESSAGE_STYLE_HINT_TALL_LONG
    {.duration = 1500, .box = kMiddleBox, .band = 100},   // MESSAGE_STYLE_BIG_MIDDLE
    {.duration = 500, .box = kWholeScreen},               // MESSAGE_STYLE_BIG_MIDDLE_FAST
    {.duration = 250, .box = kHouseNameBox},              // MESSAGE_STYLE_HOUSE_NAME
    {.duration = 750, .box = kWholeScreen},               // MESSAGE_STYLE_HUGE_WAVE
};

const StyleRow& styleRow(int32_t theStyle) {
    // With 15 rows, 0 to 14 are valid. The check keeps any other value, negative ones included,
    // from reading outside the table.
    if (theStyle < 0 || theStyle >= int32_t(std::size(kStyles))) {
        throw platform::ArgumentError("Unknown message style " + std::to_string(theStyle));
    }
    return kStyles[theStyle];
}

bool isTutorialStyle(int32_t theStyle) {
    // A range test, so it relies on the five tutorial styles having consecutive values, as the
    // first five rows of kStyles do.
    return theStyle >= BoardConstants::MESSAGE_STYLE_TUTORIAL_LEVEL1 &&
           theStyle <= BoardConstants::MESSAGE_STYLE_TUTORIAL_LATER_STAY;
}

// The first occurrence only.
std::string replaceFirst(std::string theText, const std::string& theKey, const std::string& theValue) {
    const size_t at = theText.find(theKey);
    if (at != std::string::npos) {
        theText.replace(at, theKey.size(), theValue);
    }
    return theText;
}

} // namespace

MessageWidget::MessageWidget(HixApp* theApp, Board* theBoard) : app(theApp), mBoard(theBoard) {
    mFont = app->fontManager().getFontInst(HixFonts::RAVI_REDOVAZOZIDUZ28);
    mFont->setColor(1, 1, 1, 1);
    mFont->setScale(0.8);
    mSupplementalFont = app->fontManager().getFontInst(HixFonts::FONT_HOUSEOFTERROR16);
    mSupplementalFont->setScale(1);

    // One layer above the band, so that the text isn't covered by it.
    mText = std::make_shared<framework::StringRenderable>(RENDER_LAYER_ABOVE_UI + 1);
    mText->setFont(mFont);
    mText->setJustification(framework::StringRenderable::JUSTIFY_CENTER);
    mSupplementalText = std::make_shared<framework::StringRenderable>(RENDER_LAYER_ABOVE_UI + 1);
    mSupplementalText->setFont(mSupplementalFont);
    mSupplementalText->setJustification(framework::StringRenderable::JUSTIFY_CENTER);

    // This first band matches the tutorial box, y 270 and 100 high. With mDuration still 0, the
    // next RetireEntries marks it and both texts dead unless SetLabel comes first.
    std::shared_ptr<framework::ImageInst> band = MakeGreyBox(100);
    band->setY(270);
    mBoxRenderable = std::make_shared<ImageRenderable>(band, RENDER_LAYER_ABOVE_UI);

    mBoard->mRenderManager.add(mText);
    mBoard->mRenderManager.add(mSupplementalText);
    mBoard->mRenderManager.add(mBoxRenderable);
}

MessageWidget::~MessageWidget() = default;

void MessageWidget::SetLabel(const std::string& newLabel, int32_t newStyle) {
    // Looked up before anything is changed: if the style is unknown and this throws, the current
    // message stays intact.
    const StyleRow& style = styleRow(newStyle);
    mText->setText("");
    SetSupplementalText("");
    // After ClearLabel or a run-out duration both texts are dead, so they must be revived before
    // they can show the new label.
    Revive(mText);
    Revive(mSupplementalText);

    mLabel = newLabel.size() >= 3 && newLabel[0] == '[' ? app->stringManager().translateString(newLabel)
                                                        : newLabel;
    mMessageStyle = newStyle;
    mDuration = style.duration;

    mBounds = style.box;

    if (style.band > 0) {
        // A band still showing stays as it is, whatever the new style's band.
        if (mBoxRenderable->getIsDisposable()) {
            std::shared_ptr<framework::ImageInst> band = MakeGreyBox(style.band);
            band->setX(0);
            band->setY(mBounds.y);
            // Unlike the texts, a retired band isn't revived: its image has a fixed height, so a
            // new one is made to fit the style.
            mBoxRenderable = std::make_shared<ImageRenderable>(band, RENDER_LAYER_ABOVE_UI);
            mBoard->mRenderManager.add(mBoxRenderable);
        }
    } else {
        mBoxRenderable->dead(true);
    }

    // Needs mBounds from the new style, so it comes after the box is set.
    LayOut();
    mText->setText(mLabel);
}

void MessageWidget::ClearLabel() {
    mDuration = 0;
    mText->setText("");
    SetSupplementalText("");
    mText->setDead(true);
    mSupplementalText->setDead(true);
    mBoxRenderable->dead(true);
}

void MessageWidget::Update() {
    if (mBoard->mPaused) {
        return;
    }
    // Styles that stay start at exactly DURATION_STAY, which this test leaves out, so their count
    // doesn't move. A timed style must therefore last less than 10000 ticks.
    if (mDuration > 0 && mDuration < DURATION_STAY) {
        --mDuration;
        if (mDuration == 0) {
            mMessageStyle = MESSAGE_STYLE_OFF;
        }
    }
}

bool MessageWidget::RetireEntries() {
    if (mDuration <= 0) {
        mText->setDead(true);
        mSupplementalText->setDead(true);
        mBoxRenderable->dead(true);
        return true;
    }
    // SetLabel revives the second line for every style; the two short hints drop it again here
    // while their main text stays.
    if (mMessageStyle == MESSAGE_STYLE_HINT_STAY || mMessageStyle == MESSAGE_STYLE_HINT_FAST) {
        mSupplementalText->setDead(true);
    }
    return false;
}

void MessageWidget::Draw(framework::Graphics2D&) {
    if (RetireEntries()) {
        return;
    }
    if (mMessageStyle == MESSAGE_STYLE_HOUSE_NAME && mBoard->mGameScene == SCENE_LEVEL_INTRO) {
        // The name stays at screen x 25 while the lawn pans beneath it.
        const double left = 25 - mBoard->x;
        if (left != mBounds.x) {
            mBounds.x = left;
            LayOut();
        }
    }

    double houseAlpha = 1;
    if (isTutorialStyle(mMessageStyle)) {
        // The alpha pulses between 192 and 255, about 0.75 to 1, and repeats every 75 ticks. It
        // follows the board's main counter and not mDuration, so it also moves for tutorial texts
        // that stay.
        const int32_t alpha = RuvCommon::RuvAnimateCurve(75, 0, mBoard->mMainCounter % 75, 192, 255,
                                                         RuvCommon::CURVE_BOUNCE_SLOW_MIDDLE);
        mText->setColor(alpha / 255.0, 253.0 / 255, 245.0 / 255, 123.0 / 255);
    } else if (mMessageStyle == MESSAGE_STYLE_HINT_STAY || mMessageStyle == MESSAGE_STYLE_HINT_FAST) {
        mText->setColor(1, 1, 1, 1);
    } else if (mMessageStyle == MESSAGE_STYLE_HOUSE_NAME) {
        // A fade over the last ticks: 17 or more left give 255 and full alpha, 16 give 240, and 1
        // gives 15. The second line below uses the same value so that both fade together.
        houseAlpha = RuvCommon::ClampInt(15 * mDuration, 0, 255) / 255.0;
        mText->setColor(houseAlpha, 1, 1, 1);
    } else if (mMessageStyle == MESSAGE_STYLE_HUGE_WAVE) {
        mText->setColor(1, 1, 0, 0);
    } else {
        // The identity tint: the font's own colours.
        mText->setColor(1, 1, 1, 1);
    }

    if (mMessageStyle == MESSAGE_STYLE_HOUSE_NAME && app->IsSurvivalMode() &&
        mBoard->mChallenge->mSurvivalStage > 0) {
        // At least 1, because it is the divisor in the next step.
        const int32_t wavesPerFlag = std::max(mBoard->GetNumWavesPerFlag(), 1);
        // Finished stages are turned into waves and then into flags: 3 stages of 20 waves with 10
        // waves per flag make 6 flags.
        const int32_t flags = platform::toInt32(double(mBoard->mChallenge->mSurvivalStage) *
                                                mBoard->GetNumWavesPerSurvivalStage() / wavesPerFlag);
        SetSupplementalText(replaceFirst(app->stringManager().translateString("[FLAGS_COMPLETED]"), "{FLAGS}",
                                         mBoard->Pluralize(flags, "[ONE_FLAG]", "[COUNT_FLAGS]")));
        mSupplementalText->setColor(houseAlpha, 224.0 / 255, 187.0 / 255, 98.0 / 255);
    } else {
        // Clears a line left by an earlier house name; SetSupplementalText makes this cheap when
        // it is already empty.
        SetSupplementalText("");
    }
}

std::shared_ptr<framework::ImageInst> MessageWidget::MakeGreyBox(int32_t theHeight) {
    auto data = std::make_shared<framework::ImageData>(
        platform::Bitmap(BOARD_WIDTH, std::max(theHeight, 1), true, 0x88000000u));
    return std::make_shared<framework::ImageInst>(std::move(data));
}

void MessageWidget::LayOut() {
    mText->setBounds(mBounds.x, mBounds.y, mBounds.width, mBounds.height);
    // For a house name, whose box starts at y 300, the second line gets 340 to 380. It shares the
    // x of the first line, so both follow the panning lawn.
    mSupplementalText->setBounds(mBounds.x, mBounds.y + 40, 540, 40);
}

void MessageWidget::Revive(const std::shared_ptr<framework::StringRenderable>& theText) {
    if (!theText->getIsDisposable()) {
        return;
    }
    // Cleared before the search: an entry still in the list is kept by this alone, and one already
    // removed is added again below.
    theText->setDead(false);
    // A retired entry waits in the list until its next update: it must not stand there twice.
    const auto& entries = mBoard->mRenderManager.entries();
    if (std::find(entries.begin(), entries.end(), theText) == entries.end()) {
        mBoard->mRenderManager.add(theText);
    }
}

void MessageWidget::SetSupplementalText(const std::string& theText) {
    // Set every frame of a house name: rendered only when it changes.
    if (theText != mSupplementalLabel) {
        mSupplementalLabel = theText;
        mSupplementalText->setText(theText);
    }
}

} // namespace hix
