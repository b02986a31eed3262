/*
 * Checks an image button's hit testing, its drawing and the order of its listener calls. Events
 * enter through the widget manager in screen coordinates, and the listener writes down what comes
 * out as text with the button's id and, for moves, local coordinates. The fixture gives each state
 * its own colour, so two pixels are enough to tell which image shows and whether it is shifted.
 * Journals are taken and emptied between steps, so each expectation covers just the events since
 * the last one.
 */
#include "framework/widgets/ui/ImageButtonWidget.h"

#include <gtest/gtest.h>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Numbers.h"

#include "framework/TestSupport.h"
#include "framework/graphics/Graphics2D.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/IButtonListener.h"

using framework::CWidgetManager;
using framework::ImageButtonWidget;
using framework::ImageInst;
using Journal = std::vector<std::string>;

namespace {

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t BLUE = 0xFF0000FF;
constexpr uint32_t GREY = 0xFF808080;

struct Listener : framework::IButtonListener {
    void buttonPress(double id) override { note("press", id); }
    void buttonMouseMove(double id, double x, double y) override {
        note("move", id);
        // Extends the line that note has just pushed, so note must run first; the result reads
        // "move 7 5,5".
        calls.back() += " " + platform::formatNumber(x) + "," + platform::formatNumber(y);
    }
    void buttonMouseEnter(double id) override { note("enter", id); }
    void buttonDownTick(double id) override { note("tick", id); }
    void buttonMouseLeave(double id) override { note("leave", id); }
    void buttonRelease(double id) override { note("release", id); }
    void note(const char* what, double id) {
        calls.push_back(std::string(what) + " " + platform::formatNumber(id));
    }
    // Hands over the lines and leaves an empty journal behind for the next step.
    Journal take() { return std::exchange(calls, {}); }
    Journal calls;
};

std::unique_ptr<ImageInst> image(platform::Bitmap pixels) {
    return std::make_unique<ImageInst>(std::make_shared<framework::ImageData>(std::move(pixels)));
}

std::unique_ptr<ImageInst> solid(uint32_t argb) {
    return image(platform::Bitmap(20, 10, true, argb));
}

// A 20 x 10 button at (100, 50) in four colours, pressed one pixel right and down.
struct Fixture {
    Fixture() {
        button.resize(100, 50, 20, 10);
        button.mUpImage = solid(RED);
        button.mOverImage = solid(GREEN);
        button.mDownImage = solid(BLUE);
        button.mDisabledImage = solid(GREY);
        // With this offset the down image leaves local pixel 0, 0 bare and starts at 1, 1, which
        // is why shown reads these two.
        button.mDownOffset = {1, 1};
        manager.addWidget(&button);
    }
    // The colour the button shows at its top-left pixel and the one right and below it.
    std::pair<uint32_t, uint32_t> shown() {
        platform::Bitmap target(30, 20, true, 0);
        framework::Graphics2D g(target);
        // Brings the button's corner at 100, 50 to the target's origin; the target is larger than
        // the button, so a shifted image fits as well.
        g.translate(-100, -50);
        manager.drawScreen(g);
        return {target.getPixel32(0, 0), target.getPixel32(1, 1)};
    }

    CWidgetManager manager{nullptr};
    // Declared before the button, which holds its address, so it is built earlier and destroyed
    // later.
    Listener listener;
    ImageButtonWidget button{7, &listener};
};

} // namespace

TEST(ImageButton, IsHitWhereTheImageOfItsStateIsOpaque) {
    CWidgetManager manager(nullptr);
    ImageButtonWidget button(1, nullptr);
    // Sets the position only; width and height stay 0 for the checks below.
    button.move(100, 50);
    std::vector<uint32_t> halfOpaque(20 * 10, 0);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Row by row, 20 pixels each: columns 0 to 9 become opaque and 10 to 19 stay
            // transparent.
            halfOpaque[y * 20 + x] = RED;
        }
    }
    button.mUpImage = image(framework::test::bitmapOf(20, 10, halfOpaque));
    manager.addWidget(&button);
    EXPECT_EQ(button.width, 0) << "the size plays no part";

    struct Case {
        double x, y;
        // The edges count: 109.9 falls in column 9, still opaque, and 110 in column 10,
        // transparent. 99.5 is half a pixel left of the image and must not be rounded into column
        // 0, while y = 60 is row 10, just past the last row.
        bool hit;
    } cases[] = {{100, 50, true},   {109.9, 59, true}, {110, 55, false}, {119, 55, false},
                 {99.5, 55, false}, {120, 55, false},  {105, 60, false}};
    for (const auto& c : cases) {
        platform::Point local;
        EXPECT_EQ(manager.getWidgetAt(c.x, c.y, local) == &button, c.hit) << c.x << "," << c.y;
    }

    platform::Bitmap target(40, 20, true, 0);
    framework::Graphics2D g(target);
    g.translate(-100, -50);
    manager.drawScreen(g);
    EXPECT_EQ(target.getPixel32(0, 0), 0u) << "a button of size 0 is not drawn";

    manager.doMouseMove(105, 55);
    EXPECT_FALSE(button.contains(105, 55)) << "hovered, it is tested against its over image, which it lacks";
    button.mOverImage = solid(RED);
    // Column 15 is transparent in the up image but opaque in the over image, so a hit here proves
    // which one is tested.
    EXPECT_TRUE(button.contains(115, 55));
}

TEST(ImageButton, AClickIsAPressAndAReleaseOverTheButton) {
    Fixture f;
    EXPECT_EQ(f.shown(), std::make_pair(RED, RED));
    f.manager.doMouseMove(105, 55);
    f.manager.doMouseMove(106, 55);
    // Entering reports both the enter and a move; positions are local, 105 - 100 = 5 and 55 - 50 =
    // 5.
    EXPECT_EQ(f.listener.take(), (Journal{"enter 7", "move 7 5,5", "move 7 6,5"}));
    EXPECT_EQ(f.shown(), std::make_pair(GREEN, GREEN));

    f.manager.doMouseDown(106, 55);
    f.manager.updateFrame();
    EXPECT_EQ(f.shown(), std::make_pair(0u, BLUE)) << "pressed, the down image shifts by its offset";
    f.manager.doMouseMove(200, 55);
    // The pointer is outside while the button is held, so this frame adds no tick to the journal
    // checked below.
    f.manager.updateFrame();
    EXPECT_EQ(f.shown(), std::make_pair(0u, BLUE)) << "the down image shows until the release";
    f.manager.doMouseMove(107, 55);
    f.manager.updateFrame();
    f.manager.doMouseUp(107, 55);
    // The two ticks come from the frames with the pointer over the button. Moving while held
    // reports leave and enter but no move.
    EXPECT_EQ(f.listener.take(), (Journal{"press 7", "tick 7", "leave 7", "enter 7", "tick 7", "release 7"}));
    EXPECT_EQ(f.shown(), std::make_pair(GREEN, GREEN));

    f.manager.doMouseDown(107, 55);
    f.manager.doMouseMove(300, 55);
    f.manager.doMouseUp(300, 55);
    EXPECT_EQ(f.listener.take(), (Journal{"press 7", "leave 7"})) << "a release outside is no click";

    // Enter, move and press are still reported without the focus; it is the release that stays
    // out.
    f.manager.hasFocus = false;
    f.manager.doMouseMove(107, 55);
    f.manager.doMouseDown(107, 55);
    f.manager.doMouseUp(107, 55);
    EXPECT_EQ(f.listener.take(), (Journal{"enter 7", "move 7 7,5", "press 7"}))
        << "no click while the application lacks the input focus";
}

TEST(ImageButton, DisablingAPressedButtonEndsThePressWithoutAClick) {
    Fixture f;
    f.manager.doMouseMove(105, 55);
    f.manager.doMouseDown(105, 55);
    // Drops the lines of the hover and the press, so what follows comes from the disabling alone.
    f.listener.take();
    // Disabling reports the leave and clears the pressed state at once, before the mouse button is
    // let go.
    f.button.setDisabled(true);
    EXPECT_EQ(f.listener.take(), (Journal{"leave 7"}));
    EXPECT_FALSE(f.button.isDown);
    EXPECT_EQ(f.shown(), std::make_pair(GREY, GREY));
    f.manager.doMouseUp(105, 55);
    f.manager.doMouseMove(106, 55);
    EXPECT_TRUE(f.listener.take().empty()) << "the disabled button swallows the pointer";
}
