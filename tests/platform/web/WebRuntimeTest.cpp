/*
 * Drives the web runtime as a browser page would, with animation frames, pointer and key input,
 * resizes and hiding, and checks what reaches the game and what goes back to the page. Listeners
 * on the stage turn input events into short text lines, so a test can compare a whole sequence at
 * once. Output is read from the fake page: its picture, overlay, log lines and recorded requests.
 * Several tests repeat a frame or a call to show that an unchanged state is not sent again. The
 * key table is tested by itself, without a runtime.
 */
#include "platform/web/WebRuntime.h"

#include <gtest/gtest.h>

#include "platform/KeyCodes.h"
#include "platform/Log.h"
#include "platform/OverlayFont.h"
#include "platform/web/DomKeys.h"
#include "platform/web/FakePage.h"

using namespace platform;

namespace {

// The page comes before the runtime because the runtime is constructed with it.
struct Web : ::testing::Test {
    test::FakePage page;
    WebRuntime runtime{page};
    int frames = 0;
    std::vector<std::string> events;

    void SetUp() override {
        runtime.stage().addEventListener(Event::ENTER_FRAME, [this](const Event&) { ++frames; });
        for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_MOVE,
                                 MouseEvent::MOUSE_WHEEL}) {
            // Coordinates are cut to whole numbers, so 202.5 reads as 202. The delta is added when
            // it isn't zero, which keeps lines for moves and buttons short.
            runtime.stage().addEventListener(type, [this](const Event& e) {
                auto& m = static_cast<const MouseEvent&>(e);
                events.push_back(m.type + " " + std::to_string(static_cast<int>(m.x)) + " " +
                                 std::to_string(static_cast<int>(m.y)) +
                                 (m.delta ? " " + std::to_string(m.delta) : ""));
            });
        }
        for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP}) {
            runtime.stage().addEventListener(type, [this](const Event& e) {
                // The cast relies on these two event types being dispatched as KeyboardEvent
                // objects.
                auto& k = static_cast<const KeyboardEvent&>(e);
                events.push_back(k.type + " " + std::to_string(k.keyCode) + " " + std::to_string(k.charCode) +
                                 (k.shiftKey ? " shift" : ""));
            });
        }
    }
};

} // namespace

TEST_F(Web, TheClockStopsWhileThePageIsHiddenAndNothingRuns) {
    double start = runtime.now();
    page.clock += 40;
    runtime.animationFrame();
    EXPECT_EQ(frames, 1);

    // Hiding freezes the runtime's clock at start + 40. The minute that passes on the page is left
    // out for good, so 10 ms after the return the clock reads start + 50.
    runtime.setHidden(true);
    page.clock += 60000;
    runtime.animationFrame();
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(runtime.now(), start + 40);
    EXPECT_TRUE(page.requested("suspend"));

    runtime.setHidden(false);
    page.clock += 10;
    runtime.animationFrame();
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(runtime.now(), start + 50);
    EXPECT_TRUE(page.requested("resume"));
}

TEST_F(Web, PointerPositionsMapIntoTheDisplayAreaAcrossTheBars) {
    // 1000 x 600 CSS pixels at 2 device pixels each: the picture is 1600 x 1200 at x 200.
    runtime.resize(1000, 600, 2);
    // The picture is 800 x 600 CSS pixels with bars of 100 on both sides, so the scale is 800 /
    // 540. This x lands on 270, and y is 300 * 540 / 800 = 202.5.
    runtime.mouse(MouseEvent::MOUSE_MOVE, 100 + 270 * 800.0 / 540, 300);
    runtime.mouse(MouseEvent::MOUSE_DOWN, 50, 300); // on the left bar: not on the picture
    runtime.mouse(MouseEvent::MOUSE_UP, 50, 300);   // but a release there still counts, clamped
    // The last pixel inside: 799 * 0.675 = 539.3 and 599 * 0.675 = 404.3. At x 900 the result
    // would be 540, one past the display.
    runtime.mouse(MouseEvent::MOUSE_DOWN, 899, 599);
    runtime.mouse(MouseEvent::MOUSE_DOWN, 900, 300); // just past the right edge
    // The wheel brings no position of its own and uses the last accepted one; the press at 900 did
    // not move it. Two steps become a delta of -6, three for each step.
    runtime.wheel(-2);
    EXPECT_EQ(events, (std::vector<std::string>{"mouseMove 270 202", "mouseUp 0 202", "mouseDown 539 404",
                                                "mouseWheel 539 404 -6"}));
}

TEST(DomKeys, MapBrowserKeysToTheRuntimesCodes) {
    // The first field is what the key typed and the second is its place on the keyboard. The
    // expected codes use 0 for "none": a key may have a key code without a character, or neither.
    struct Case {
        const char* key;
        const char* code;
        int keyCode;
        int charCode;
    };
    const Case cases[] = {
        {"a", "KeyA", key::A, 'a'},
        {"A", "KeyA", key::A, 'A'},
        {"a", "KeyQ", key::A, 'a'},             // the layout decides letters
        {"\xD1\x84", "KeyA", key::A, 0x444},    // another alphabet goes by the place
        {"!", "Digit1", key::DIGIT_0 + 1, '!'}, // shifted digits keep their key
        {"&", "Digit1", key::DIGIT_0 + 1, '&'},
        {":", "Semicolon", key::SEMICOLON, ':'},
        {"`", "Backquote", key::BACKQUOTE, '`'},
        {"Dead", "Backquote", key::BACKQUOTE, 0},
        {" ", "Space", key::SPACE, ' '},
        {"Enter", "Enter", key::ENTER, 13},
        {"Enter", "NumpadEnter", key::NUMPAD_ENTER, 13},
        {"Backspace", "Backspace", key::BACKSPACE, 8},
        {"Tab", "Tab", key::TAB, 9},
        {"Escape", "Escape", key::ESCAPE, 27},
        {"Delete", "Delete", key::DELETE, 127},
        {"F1", "F1", key::F1, 0},
        {"F15", "F15", key::F1 + 14, 0},
        {"F16", "F16", 0, 0},
        {"7", "Numpad7", key::NUMPAD_0 + 7, '7'},
        {"Home", "Numpad7", key::HOME, 0}, // Num Lock off
        {"Delete", "NumpadDecimal", key::DELETE, 127},
        {".", "NumpadDecimal", key::NUMPAD_DECIMAL, '.'},
        {"Shift", "ShiftRight", key::SHIFT, 0},
        {"ArrowLeft", "ArrowLeft", key::LEFT, 0},
        {"Unidentified", "", 0, 0},
        {"Meta", "MetaLeft", 0, 0},
    };
    for (const Case& c : cases) {
        // Both inputs are needed. "7" and "Home" come from the same numpad place and differ in the
        // typed key, while the two Enter keys type the same and differ in the place.
        DomKey k = domKey(c.key, c.code);
        EXPECT_EQ(k.keyCode, c.keyCode) << c.key << " " << c.code;
        EXPECT_EQ(k.charCode, c.charCode) << c.key << " " << c.code;
    }
}

TEST_F(Web, KeysWithoutACodeAreNotDelivered) {
    // The result tells whether the key was delivered. A press and its release are reported
    // separately, and the last argument is the shift state seen in the events.
    EXPECT_TRUE(runtime.key(true, "Z", "KeyZ", false, false, true));
    EXPECT_TRUE(runtime.key(false, "Z", "KeyZ", false, false, true));
    EXPECT_FALSE(runtime.key(true, "Meta", "MetaLeft", false, false, false));
    EXPECT_EQ(events, (std::vector<std::string>{"keyDown 90 90 shift", "keyUp 90 90 shift"}));
}

// Until the application has drawn something worth showing, the page's loader stays up: no
// picture goes to the canvas, unless a text is to be shown over the display.
TEST_F(Web, NoPictureGoesToTheCanvasUntilTheDisplayIsRevealed) {
    Bitmap blank(540, 405, false, 0xFFFFFFFF);
    runtime.setDisplay(&blank, 540, 405);
    runtime.resize(540, 405, 1);
    for (int i = 0; i < 3; ++i) {
        runtime.animationFrame();
    }
    EXPECT_EQ(frames, 3) << "the game runs meanwhile";
    EXPECT_EQ(page.pictures, 0);
    runtime.setOverlayText("The game cannot start");
    // The text lifts the hold just while it is set: once it is removed the count stays at 1, until
    // the display is revealed.
    runtime.animationFrame();
    EXPECT_EQ(page.pictures, 1) << "a text over the display shows";
    runtime.setOverlayText(std::nullopt);
    runtime.animationFrame();
    EXPECT_EQ(page.pictures, 1);
    runtime.revealDisplay();
    runtime.animationFrame();
    EXPECT_EQ(page.pictures, 2);
}

TEST_F(Web, ThePictureGoesToTheCanvasOpaqueInTheCanvasOrder) {
    // The bitmap's size is separate from the display size: two pixels are stretched over an area
    // of 540 x 405.
    Bitmap picture(2, 1, true, 0);
    picture.setPixel32(0, 0, 0xFF102030);
    picture.setPixel32(1, 0, 0x80FF0000); // half-transparent red shows as dark red over black
    runtime.setDisplay(&picture, 540, 405);
    runtime.resize(540, 405, 1);
    runtime.revealDisplay();
    runtime.animationFrame();
    EXPECT_EQ(page.canvas, (IntRect{0, 0, 540, 405}));
    ASSERT_EQ(page.picture.size(), 2u);
    // Red and blue change places: bitmaps hold alpha, red, green, blue from the top byte down,
    // while the canvas wants red in the lowest byte.
    EXPECT_EQ(page.picture[0], 0xFF302010u);
    EXPECT_EQ(page.picture[1] & 0xFFFFFF00, 0xFF000000u);
    // Full red at alpha 0x80 over black gives about 0x80. One step either way is allowed for
    // rounding.
    EXPECT_NEAR(page.picture[1] & 0xFF, 0x80, 1);
    EXPECT_EQ(page.pictureDest.width, 540);

    runtime.resize(1080, 405, 1);
    runtime.animationFrame();
    // The spare 540 pixels of width are split into two bars of 270. The canvas itself is moved
    // there, so the picture's place within it still begins at 0.
    EXPECT_EQ(page.canvas, (IntRect{270, 0, 540, 405}));
    EXPECT_EQ(page.pictureDest.x, 0);
}

TEST_F(Web, TheOverlayIsRenderedWhenItChangesAndClearedWhenItGoes) {
    runtime.resize(540, 405, 1);
    runtime.setOverlayText("FPS");
    runtime.animationFrame();
    // The second frame has the same text, so the overlay line must still appear just once.
    runtime.animationFrame();
    Bitmap expected = OverlayFont::render("FPS", 540);
    // The text is centred in the bottom 20 rows of the display, which begin at 405 - 20 = 385.
    std::string line = "overlay " + std::to_string(expected.width()) + "x" +
                       std::to_string(expected.height()) + " at 0," +
                       std::to_string(385 + (20 - expected.height()) / 2);
    EXPECT_EQ(std::count(page.requests.begin(), page.requests.end(), line), 1);
    EXPECT_EQ(page.overlay.size(), static_cast<size_t>(expected.width() * expected.height()));

    runtime.setOverlayText(std::nullopt);
    runtime.animationFrame();
    // Clearing is a request of its own, with no pixels and a size of zero.
    EXPECT_TRUE(page.requested("overlay 0x0 at 0,0"));
    EXPECT_TRUE(page.overlay.empty());
}

TEST_F(Web, LinksOpenOnlyForHttpAndABlockedWindowIsLogged) {
    // Must exist before the links are opened, so that it catches their messages.
    log::Capture capture;
    runtime.openLink("javascript:alert(1)");
    runtime.openLink("https://example.org/a");
    // The link is still passed to the page, which then answers that no window opened.
    page.windowsOpen = false;
    runtime.openLink("http://example.org/b");
    EXPECT_FALSE(page.requestedPrefix("open javascript"));
    EXPECT_TRUE(page.requested("open https://example.org/a"));
    EXPECT_TRUE(capture.contains("Refused to open link 'javascript:alert(1)'"));
    EXPECT_TRUE(capture.contains("did not open the link 'http://example.org/b'"));
}

TEST_F(Web, TheHandCursorReachesThePageOnlyWhenItChanges) {
    runtime.setHandCursor(true);
    runtime.setHandCursor(true);
    runtime.setHandCursor(false);
    // Two calls with the same value give a single request.
    EXPECT_EQ(std::count(page.requests.begin(), page.requests.end(), "cursor hand"), 1);
    EXPECT_TRUE(page.requested("cursor arrow"));
}

TEST_F(Web, TheLogGoesToThePage) {
    log::write("INFO", "hello");
    // The test connects nothing itself: having the fixture's runtime is enough for log lines to
    // reach the page. The last line is taken because earlier ones may be there.
    EXPECT_EQ(page.logLines.back(), "[INFO]: hello");
}
