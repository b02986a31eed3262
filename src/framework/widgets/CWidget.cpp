/*
 * Implements what a widget adds to the container base: Tab focus, colour slots, hit testing,
 * placement, and joining or leaving a manager. Placement funnels through one point, since layout
 * and move both end in resize, which marks the redraw and asks the manager for a new hover. Focus,
 * hover and the modal stack live in the manager, so the methods reach it through widgetManager()
 * and skip that part while the widget is unattached. Calls into the manager can run hooks that
 * destroy widgets, so setDisabled and widgetRemovedHelper keep a handle to themselves and test it
 * before touching members again.
 */
#include "framework/widgets/CWidget.h"

#include <algorithm>

#include "platform/KeyCodes.h"

#include "framework/widgets/CWidgetManager.h"

namespace framework {

CWidget::~CWidget() {
    // A hovered widget that goes takes its hand-pointer wish with it; every other role empties
    // through its handle.
    if (CWidgetManager* manager = widgetManager(); manager && doFinger && manager->overWidget == this) {
        manager->mShowFinger = false;
    }
    // Must come after the hover test above, because it empties the handles that name this widget.
    // The base destructor calls it again, finds the anchor already empty and returns.
    vanish();
}

void CWidget::onKeyDown(uint32_t keyCode) {
    CWidgetManager* manager = widgetManager();
    if (keyCode != platform::key::TAB || !manager) {
        return;
    }
    // An empty link leaves the focus where it is.
    CWidget* next = manager->keyDown.contains(platform::key::SHIFT) ? tabPrev.get() : tabNext.get();
    if (next) {
        manager->setFocus(next);
    }
}

void CWidget::setColors(const std::vector<Color>& list) {
    colors.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        setColor(static_cast<int>(i), list[i]);
    }
    // Needed for an empty list, where no setColor call has marked the widget.
    markDirty();
}

void CWidget::setColor(int index, const Color& color) {
    if (index < 0) {
        return;
    }
    auto slot = static_cast<size_t>(index);
    // Growing the list fills the gap with empty slots: index 4 on a list of two makes it five
    // long, and slots 2 and 3 give no colour until they are set.
    if (slot >= colors.size()) {
        colors.resize(slot + 1);
    }
    colors[slot] = color;
    markDirty();
}

std::optional<Color> CWidget::getColor(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= colors.size()) {
        return std::nullopt;
    }
    return colors[static_cast<size_t>(index)];
}

void CWidget::deferOverlay(double overlayPriority) {
    if (CWidgetManager* manager = widgetManager()) {
        manager->deferOverlay(this, overlayPriority);
    }
}

bool CWidget::contains(double px, double py) const {
    if (width == 0 || height == 0) {
        return false;
    }
    // Written as a negated "inside" test so that a NaN coordinate, which fails every comparison,
    // counts as a miss. The polygon below can only narrow the box, never extend it.
    if (!(px >= x && py >= y && px < x + width && py < y + height)) {
        return false;
    }
    if (!mUsePolyShape) {
        return true;
    }
    if (mPolyShape.size() < 3) {
        return false;
    }
    bool inside = false;
    // Starting from the last vertex makes the first edge the one that closes the polygon.
    const platform::Point* b = &mPolyShape.back();
    for (const platform::Point& a : mPolyShape) {
        // Counts the edges that cross the horizontal line through the point to its right; an odd
        // count means inside. The first half also guards the division, as it holds only when a.y
        // and b->y differ. For the square (0,0), (10,0), (10,10), (0,10) and the point (4,5), the
        // left edge crosses at 0 and is not counted, the right edge crosses at 10 and is, so the
        // point is inside.
        if ((a.y > py) != (b->y > py) && px < a.x + (b->x - a.x) * (py - a.y) / (b->y - a.y)) {
            inside = !inside;
        }
        b = &a;
    }
    return inside;
}

void CWidget::setPolyShape(std::vector<platform::Point> vertices) {
    mPolyShape = std::move(vertices);
    mUsePolyShape = true;
    // An empty polygon has no bounding box, so the old box stays, yet contains now misses
    // everywhere because fewer than three vertices remain.
    if (mPolyShape.empty()) {
        return;
    }
    auto [minX, maxX] = std::minmax_element(mPolyShape.begin(), mPolyShape.end(),
                                            [](const auto& p, const auto& q) { return p.x < q.x; });
    auto [minY, maxY] = std::minmax_element(mPolyShape.begin(), mPolyShape.end(),
                                            [](const auto& p, const auto& q) { return p.y < q.y; });
    x = minX->x;
    y = minY->y;
    width = maxX->x - minX->x;
    height = maxY->y - minY->y;
}

void CWidget::layout(uint32_t layoutFlags, const CWidgetContainer& relative, double theLeftPad,
                     double theTopPad, double theWidthPad, double theHeightPad) {
    // Children are positioned relative to their parent, so the parent's own corner is the origin;
    // another container is taken at its x and y, which fits when it shares this widget's parent.
    bool isParent = &relative == parent();
    double rl = isParent ? 0 : relative.x;
    double rt = isParent ? 0 : relative.y;
    double rw = relative.width;
    double rh = relative.height;
    double rr = rl + rw;
    double rb = rt + rh;
    double left = x;
    double top = y;
    double w = width;
    double h = height;
    // Each rule reads the values left by lower bits. With relative at x 100 and width 200,
    // LAY_SetWidth with a pad of 50 gives w = 50 first, then LAY_SameRight gives left = 300 - 50 =
    // 250. Bits that are not set, or have no rule, fall to the default case.
    for (uint32_t bit = 1; bit < LAY_Max; bit <<= 1) {
        switch (layoutFlags & bit) {
        case LAY_SameWidth:
            w = rw + theWidthPad;
            break;
        case LAY_SameHeight:
            h = rh + theHeightPad;
            break;
        case LAY_SetLeft:
            left = theLeftPad;
            break;
        case LAY_SetTop:
            top = theTopPad;
            break;
        case LAY_SetWidth:
            w = theWidthPad;
            break;
        case LAY_SetHeight:
            h = theHeightPad;
            break;
        case LAY_Above:
            top = rt - h + theTopPad;
            break;
        case LAY_Below:
            top = rb + theTopPad;
            break;
        case LAY_Right:
            left = rr + theLeftPad;
            break;
        case LAY_Left:
            left = rl - w + theLeftPad;
            break;
        case LAY_SameLeft:
            left = rl + theLeftPad;
            break;
        case LAY_SameRight:
            left = rr - w + theLeftPad;
            break;
        case LAY_SameTop:
            top = rt + theTopPad;
            break;
        case LAY_SameBottom:
            top = rb - h + theTopPad;
            break;
        // The grow rules stretch from the left or top already chosen, so they rely on the position
        // rules having run before them.
        case LAY_GrowToRight:
            w = rr - left + theWidthPad;
            break;
        case LAY_GrowToLeft:
            w = rl - left + theWidthPad;
            break;
        case LAY_GrowToTop:
            h = rt - top + theHeightPad;
            break;
        case LAY_GrowToBottom:
            h = rb - top + theHeightPad;
            break;
        case LAY_HCenter:
            left = rl + (rw - w) / 2 + theLeftPad;
            break;
        case LAY_VCenter:
            top = rt + (rh - h) / 2 + theTopPad;
            break;
        default:
            break;
        }
    }
    resize(left, top, w, h);
}

void CWidget::setVisible(bool isVisible) {
    if (visible == isVisible) {
        return;
    }
    visible = isVisible;
    if (isVisible) {
        markDirty();
    } else {
        // The full path goes up the tree even when this widget is already marked dirty.
        markDirtyFull();
    }
    if (CWidgetManager* manager = widgetManager()) {
        manager->rehupMouse();
    }
}

void CWidget::resize(double newX, double newY, double newWidth, double newHeight) {
    if (newX == x && newY == y && newWidth == width && newHeight == height) {
        return;
    }
    // Marked before the box changes, because the overlap search at the root compares rectangles
    // and has to see the old place.
    markDirtyFull();
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    markDirty();
    if (CWidgetManager* manager = widgetManager()) {
        manager->rehupMouse();
    }
}

void CWidget::move(double newX, double newY) {
    resize(newX, newY, width, height);
}

void CWidget::setDisabled(bool isDisabled) {
    if (disabled == isDisabled) {
        return;
    }
    disabled = isDisabled;
    WidgetRef<CWidget> self = this;
    if (isDisabled) {
        if (CWidgetManager* manager = widgetManager()) {
            manager->disableWidget(this);
            // The manager's hooks may have destroyed this widget.
            if (!self) {
                return;
            }
        }
    }
    markDirty();
    CWidgetManager* manager = widgetManager();
    if (isDisabled || !manager) {
        return;
    }
    // contains expects the parent's coordinates. With the parent at (100,50) and the pointer at
    // (130,70), the test is made at (30,20).
    platform::Point origin = parent() ? parent()->getAbsPos() : platform::Point{};
    if (contains(manager->lastMouseX - origin.x, manager->lastMouseY - origin.y)) {
        manager->setMousePosition(manager->lastMouseX, manager->lastMouseY);
    }
}

void CWidget::showFinger(bool on) {
    if (CWidgetManager* manager = widgetManager()) {
        manager->showFinger(on, this);
    }
}

void CWidget::widgetRemovedHelper() {
    WidgetRef<CWidget> self = this;
    // The size is read afresh on each pass, since hooks run by a child's removal can change the
    // list.
    for (size_t i = 0; i < mWidgets.size(); ++i) {
        mWidgets[i]->widgetRemovedHelper();
        if (!self) {
            return;
        }
    }
    CWidgetManager* manager = widgetManager();
    if (!manager) {
        return;
    }
    manager->disableWidget(this);
    // The hooks may also have detached this widget already, so the manager is looked up again.
    if (!self || !(manager = widgetManager())) {
        return;
    }
    // The modal stack must not keep this widget as something to go back to.
    for (CPreModalInfo& info : manager->preModalInfoList) {
        if (info.prevBaseModalWidget == this) {
            info.prevBaseModalWidget = nullptr;
        }
        if (info.prevFocusWidget == this) {
            info.prevFocusWidget = nullptr;
        }
    }
    // The hooks above may have handed a role to a descendant, which still lies in the tree.
    std::vector<WidgetRef<CWidget>> descendants(mWidgets.begin(), mWidgets.end());
    // The list grows while it is walked, so it ends up holding the whole subtree level by level.
    // Handles are used because a hook may destroy entries still to come.
    for (size_t i = 0; i < descendants.size(); ++i) {
        if (CWidget* d = descendants[i].get()) {
            descendants.insert(descendants.end(), d->mWidgets.begin(), d->mWidgets.end());
        }
    }
    for (const WidgetRef<CWidget>& ref : descendants) {
        if (CWidget* d = ref.get()) {
            manager->disableWidget(d);
            if (!self) {
                return;
            }
            if ((d = ref.get())) {
                d->mWidgetManager = nullptr;
            }
        }
    }
    // Works through the parent link, which removeWidget clears only after this method returns.
    markDirtyFull();
    mWidgetManager = nullptr;
}

void CWidget::addedToManager(CWidgetManager* manager) {
    // The caller has already set this widget's own manager; only the levels below are filled in
    // here, each child before its own children.
    for (CWidget* child : mWidgets) {
        child->mWidgetManager = manager;
        child->addedToManager(manager);
        markDirty();
    }
}

} // namespace framework
