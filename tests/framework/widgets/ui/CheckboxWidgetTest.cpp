/*
 * Drives a checkbox through a widget manager and compares its state, the reports its listener gets
 * and the pixel it shows. A press flips the state and reports it, while setChecked takes a second
 * argument that decides about the report. The listener's calls pile up until they are cleared, so
 * the order of steps matters.
 */
#include "framework/widgets/ui/CheckboxWidget.h"

#include <gtest/gtest.h>
#include <memory>

#include "platform/Bitmap.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/widgets/CWidgetManager.h"
#include "framework/widgets/ui/ICheckboxListener.h"

using framework::CheckboxWidget;
using framework::ImageInst;

namespace {

struct Listener : framework::ICheckboxListener {
    void checkboxChecked(double id, bool checked) override { calls.emplace_back(id, checked); }
    std::vector<std::pair<double, bool>> calls;
};

std::unique_ptr<ImageInst> solid(uint32_t argb) {
    return std::make_unique<ImageInst>(
        std::make_shared<framework::ImageData>(platform::Bitmap(8, 8, true, argb)));
}

uint32_t shownAt(framework::CWidgetManager& manager, int x, int y) {
    // A fresh transparent target for each look, so 0 means that nothing was drawn at that pixel.
    platform::Bitmap target(20, 20, true, 0);
    framework::Graphics2D g(target);
    manager.drawScreen(g);
    return target.getPixel32(x, y);
}

} // namespace

TEST(Checkbox, APressTogglesAndReportsWhileSetCheckedReportsOnlyWhenAsked) {
    framework::CWidgetManager manager(nullptr);
    Listener listener;
    // The first image is the checked one, green, and the second the unchecked one, red.
    CheckboxWidget box(3, solid(0xFF00FF00), solid(0xFFFF0000), &listener);
    box.resize(10, 10, 8, 8);
    manager.addWidget(&box);
    EXPECT_TRUE(box.doFinger);
    EXPECT_EQ(shownAt(manager, 12, 12), 0xFFFF0000u);

    manager.doMouseDown(12, 12);
    manager.doMouseUp(12, 12);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(shownAt(manager, 12, 12), 0xFF00FF00u);
    manager.doMouseDown(12, 12);
    EXPECT_FALSE(box.isChecked()) << "it acts on the press";
    manager.doMouseUp(12, 12);
    // Two presses give two reports; the releases add none.
    EXPECT_EQ(listener.calls, (std::vector<std::pair<double, bool>>{{3, true}, {3, false}}));

    listener.calls.clear();
    box.setChecked(true, false);
    EXPECT_TRUE(listener.calls.empty());
    // The box is already checked by the silent call above, so this shows that the report does not
    // depend on a change.
    box.setChecked(true, true);
    EXPECT_EQ(listener.calls, (std::vector<std::pair<double, bool>>{{3, true}}))
        << "reported although unchanged";

    // Without images or listener a press must still toggle the state. This box lies clear of the
    // first one, which starts at 10, 10.
    CheckboxWidget silent(4, nullptr, nullptr, nullptr);
    silent.resize(0, 0, 5, 5);
    manager.addWidget(&silent);
    manager.doMouseDown(2, 2);
    EXPECT_TRUE(silent.isChecked());
    EXPECT_EQ(shownAt(manager, 2, 2), 0u) << "a box without images draws nothing";
}
