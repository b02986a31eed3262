#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Geometry.h"

#include "framework/graphics/Color.h"
#include "framework/widgets/CWidgetContainer.h"
#include "framework/widgets/WidgetRef.h"

namespace framework {

// The base class of every widget: visibility, the input flags the manager keeps, the Tab links,
// colour slots, an optional polygon hit shape and placement.
class CWidget : public CWidgetContainer {
public:
    // Rules of layout, applied one bit at a time from the lowest, so sizes are set before the
    // positions that use them.
    static constexpr uint32_t LAY_SameWidth = 1;
    static constexpr uint32_t LAY_SameHeight = 2;
    static constexpr uint32_t LAY_SetLeft = 16;
    static constexpr uint32_t LAY_SetTop = 32;
    static constexpr uint32_t LAY_SetWidth = 64;
    static constexpr uint32_t LAY_SetHeight = 128;
    static constexpr uint32_t LAY_Above = 256;
    static constexpr uint32_t LAY_Below = 512;
    static constexpr uint32_t LAY_Right = 1024;
    static constexpr uint32_t LAY_Left = 2048;
    static constexpr uint32_t LAY_SameLeft = 4096;
    static constexpr uint32_t LAY_SameRight = 8192;
    static constexpr uint32_t LAY_SameTop = 16384;
    static constexpr uint32_t LAY_SameBottom = 32768;
    static constexpr uint32_t LAY_GrowToRight = 65536;
    static constexpr uint32_t LAY_GrowToLeft = 131072;
    static constexpr uint32_t LAY_GrowToTop = 262144;
    static constexpr uint32_t LAY_GrowToBottom = 524288;
    static constexpr uint32_t LAY_HCenter = 1048576;
    static constexpr uint32_t LAY_VCenter = 2097152;
    static constexpr uint32_t LAY_Max = 4194304;
    static constexpr uint32_t LAY_SameSize = LAY_SameWidth | LAY_SameHeight;
    static constexpr uint32_t LAY_SameCorner = LAY_SameLeft | LAY_SameTop;
    static constexpr uint32_t LAY_SetPos = LAY_SetLeft | LAY_SetTop;
    static constexpr uint32_t LAY_SetSize = LAY_SetWidth | LAY_SetHeight;

    CWidget() = default;
    ~CWidget() override;

    // Tab (9) moves the focus to tabNext, or to tabPrev while Shift (16) is held.
    void onKeyDown(uint32_t keyCode) override;

    // Colour slots; an empty slot or an index outside the list gives none. A negative index
    // stores nothing.
    virtual void setColors(const std::vector<Color>& list);
    virtual void setColor(int index, const Color& color);
    virtual std::optional<Color> getColor(int index) const;

    // Queues drawOverlay with the manager, to be drawn after the widgets of lower priority.
    virtual void deferOverlay(double priority);
    virtual void drawOverlay(Graphics2D&, double) {}

    virtual void gotFocus() { hasFocus = true; }
    virtual void lostFocus() { hasFocus = false; }

    // Whether the point, in the parent's coordinates, lies on the widget: its box (right and
    // bottom edges outside), then the polygon shape by the even-odd rule when one is used.
    virtual bool contains(double px, double py) const;
    // The polygon (in the parent's coordinates) becomes the hit shape and its bounding box the
    // widget's box; no redraw mark, no new hover.
    virtual void setPolyShape(std::vector<platform::Point> vertices);

    // Places the widget against relative's rectangle (whose corner counts as 0, 0 when it is the
    // parent) by the LAY_ rules, then resizes it once.
    virtual void layout(uint32_t layoutFlags, const CWidgetContainer& relative, double theLeftPad = 0,
                        double theTopPad = 0, double theWidthPad = 0, double theHeightPad = 0);
    // With their redraw marks and a new hover; nothing when nothing changes.
    virtual void setVisible(bool isVisible);
    virtual void resize(double newX, double newY, double newWidth, double newHeight);
    virtual void move(double newX, double newY);
    // Disabling ends the widget's hover, press, focus and modal roles; enabling it under the
    // pointer hovers it at once.
    virtual void setDisabled(bool isDisabled);

    // Passes the hand-pointer wish to the manager.
    virtual void showFinger(bool on);
    // The removal bookkeeping of removeWidget, children first.
    virtual void widgetRemovedHelper();

    bool visible = true;
    bool disabled = false;
    bool isOver = false;
    bool isDown = false;
    bool hasFocus = false;
    bool wantsFocus = false;
    bool doFinger = false;
    WidgetRef<CWidget> tabNext;
    WidgetRef<CWidget> tabPrev;
    std::vector<std::optional<Color>> colors;
    bool mUsePolyShape = false;

protected:
    std::vector<platform::Point> mPolyShape;

private:
    friend class CWidgetContainer;

    // Gives every descendant the manager; marks this widget once per child.
    void addedToManager(CWidgetManager* manager);
};

} // namespace framework
