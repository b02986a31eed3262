/*
 * Routes input and frame ticks through a tree of widgets, and holds the hovered, pressed, focused
 * and modal widgets as handles that read as none once their widget is destroyed. A pointer event
 * is hit-tested against the tree, the result is compared with those handles, and the leave, enter,
 * move or press hooks follow. Any hook may destroy widgets or change roles, so hover and press are
 * cleared before the hooks that end them, and handles are read again after a hook. A frame first
 * fills the modal flags, then walks the children; overlays queued during the draw walk are drawn
 * by priority.
 */
#include "framework/widgets/CWidgetManager.h"

#include <algorithm>
#include <limits>

#include "platform/Error.h"
#include "platform/KeyCodes.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/widgets/CWidget.h"

namespace framework {

namespace {

// Marks that no overlay is pending; as a flush limit it lets every smaller priority through.
constexpr double kLargest = std::numeric_limits<double>::max();

// The topmost visible widget below c hit at (px, py), given in c's coordinates; a widget's
// children are tried before the widget itself.
CWidget* findWidgetAt(const CWidgetContainer& c, double px, double py) {
    const auto& list = c.widgets();
    // Runs backwards because drawScreen draws later entries over earlier ones. Testing before the
    // decrement keeps the unsigned index from wrapping on an empty list.
    for (size_t i = list.size(); i-- > 0;) {
        CWidget* w = list[i];
        // A hidden widget takes its whole subtree out of the search.
        if (!w->visible) {
            continue;
        }
        // The point is shifted into w's coordinates: (50, 40) with w at (30, 10) becomes (20, 30).
        // The children are searched even if the point lies outside w, so a child that sticks out
        // of its parent can still be hit.
        if (CWidget* child = findWidgetAt(*w, px - w->x, py - w->y)) {
            return child;
        }
        // Takes the unshifted point, since w's box is placed in its parent's coordinates.
        if (w->contains(px, py)) {
            return w;
        }
    }
    return nullptr;
}

platform::Point relativeTo(const CWidget& widget, double x, double y) {
    platform::Point origin = widget.getAbsPos();
    return {x - origin.x, y - origin.y};
}

} // namespace

CWidgetManager::CWidgetManager(AppBase* application) : app(application) {
    mWidgetManager = this;
}

CWidgetManager::~CWidgetManager() {
    // Runs here while this class's handles and lists still exist; they are gone by the time the
    // base class destructor starts.
    vanish();
}

bool CWidgetManager::updateFrame() {
    initModalFlags(modalFlags);
    updateCount += 1;
    lastWMUpdateCount = updateCount;
    updateAll(modalFlags);
    return dirty;
}

void CWidgetManager::drawScreen(Graphics2D& g) {
    // Refilled for each walk, because the previous draw may have left isOver switched on.
    initModalFlags(modalFlags);
    size_t dirtyCount = std::count_if(mWidgets.begin(), mWidgets.end(), [](CWidget* w) { return w->dirty; });
    deferredOverlayWidgets.clear();
    minDeferredOverlayPriority = kLargest;
    if (dirtyCount > 0) {
        g.pushState();
        // The count is fixed up front, so children added while drawing wait for another frame; the
        // second test in the loop covers a list that shrinks.
        size_t count = mWidgets.size();
        for (size_t i = 0; i < count && i < mWidgets.size(); ++i) {
            CWidget* w = mWidgets[i];
            // Tested before dirty and visible, so even a clean or hidden modal child switches the
            // layer. With children A, M, B and M modal, A is drawn with isOver false, M and B with
            // it true.
            if (baseModalWidget == w) {
                modalFlags.isOver = true;
            }
            if (w->dirty && w->visible) {
                g.pushState();
                g.translate(w->x, w->y);
                w->drawAll(modalFlags, g);
                g.popState();
            }
        }
        g.popState();
    }
    flushDeferredOverlayWidgets(g, kLargest);
}

void CWidgetManager::deferOverlay(CWidget* widget, double overlayPriority) {
    // The entry holds a handle, so a widget destroyed before the flush is passed over there.
    deferredOverlayWidgets.push_back({widget, overlayPriority, false});
    minDeferredOverlayPriority = std::min(minDeferredOverlayPriority, overlayPriority);
}

// Each pass draws the entries at the current minimum and finds the next priority on the way. With
// 2, 1, 2 queued, the first pass draws the 1 and finds 2, and the second draws both 2s in queue
// order. With maxPriority 2 it stops after the first pass, and the 2s stay queued for a later
// call.
void CWidgetManager::flushDeferredOverlayWidgets(Graphics2D& g, double maxPriority) {
    for (;;) {
        double next = kLargest;
        // An overlay may queue further entries while it draws, so entries are read by index.
        for (size_t i = 0; i < deferredOverlayWidgets.size(); ++i) {
            DeferredOverlay& entry = deferredOverlayWidgets[i];
            if (entry.drawn) {
                continue;
            }
            if (entry.priority == minDeferredOverlayPriority) {
                // Marked and copied before drawing: drawOverlay may queue an entry, and the
                // growing vector can then leave this reference dangling.
                entry.drawn = true;
                double overlayPriority = entry.priority;
                if (CWidget* w = entry.widget.get()) {
                    g.pushState();
                    g.translate(w->x, w->y);
                    w->drawOverlay(g, overlayPriority);
                    g.popState();
                }
            } else if (entry.priority < next) {
                next = entry.priority;
            }
        }
        minDeferredOverlayPriority = next;
        // Nothing is left to draw. Drawn entries stay in the list until this point so that the
        // indexes of the loop above remain valid.
        if (next == kLargest) {
            deferredOverlayWidgets.clear();
            return;
        }
        if (!(next < maxPriority)) {
            return;
        }
    }
}

uint32_t CWidgetManager::getWidgetFlags() const {
    return hasFocus ? widgetFlags : CFlagsMod::getModFlags(widgetFlags, lostFocusFlagsMod);
}

void CWidgetManager::initModalFlags(CModalFlags& flags) const {
    // Without a modal widget a walk counts as over from the start; with one it starts below and
    // switches on reaching it.
    flags.isOver = !baseModalWidget;
    flags.overFlags = getWidgetFlags();
    // Built from overFlags, so the lost-focus change carries into the flags below the modal layer
    // too.
    flags.underFlags = CFlagsMod::getModFlags(flags.overFlags, belowModalFlagsMod);
}

CWidget* CWidgetManager::getAnyWidgetAt(double x, double y, platform::Point& localPos) {
    CWidget* hit = findWidgetAt(*this, x, y);
    // On a miss localPos keeps the caller's value.
    if (hit) {
        localPos = relativeTo(*hit, x, y);
    }
    return hit;
}

CWidget* CWidgetManager::getWidgetAt(double x, double y, platform::Point& localPos) {
    CWidget* hit = getAnyWidgetAt(x, y, localPos);
    // A disabled widget still blocks what lies beneath it: the answer is none, not the next widget
    // down. localPos is filled in even then.
    return hit && hit->disabled ? nullptr : hit;
}

void CWidgetManager::setMousePosition(double x, double y) {
    double lastX = lastMouseX;
    double lastY = lastMouseY;
    // Stored before any hook runs, so a hook that calls rehupMouse works with the new position.
    lastMouseX = x;
    lastMouseY = y;
    platform::Point local;
    // Held as a handle because the leave and enter hooks below may destroy the target.
    WidgetRef<CWidget> target = getWidgetAt(x, y, local);
    if (target != overWidget) {
        if (CWidget* old = overWidget.get()) {
            overWidget = nullptr;
            doMouseLeave(old);
        }
        overWidget = target;
        if (CWidget* w = target.get()) {
            doMouseEnter(w);
            if (CWidget* still = target.get()) {
                still->onMouseMove(local.x, local.y);
            }
        }
    } else if ((x != lastX || y != lastY) && target) {
        // Reached only when the position changed, so rehupMouse under a resting pointer repeats no
        // move.
        target->onMouseMove(local.x, local.y);
    }
}

void CWidgetManager::doMouseEnter(CWidget* widget) {
    WidgetRef<CWidget> entered = widget;
    widget->isOver = true;
    widget->onMouseEnter();
    if (entered && widget->doFinger) {
        widget->showFinger(true);
    }
}

void CWidgetManager::doMouseLeave(CWidget* widget) {
    WidgetRef<CWidget> left = widget;
    // Dropped before the hook, which therefore already sees the widget as not hovered.
    widget->isOver = false;
    widget->onMouseLeave();
    if (left && widget->doFinger) {
        widget->showFinger(false);
    }
}

void CWidgetManager::showFinger(bool on, CWidget* target) {
    // While one widget is hovered, another cannot change the wish. A leave clears the hover first,
    // so a call made during it passes by the second test.
    if (overWidget == target || !overWidget) {
        mShowFinger = on;
    }
}

void CWidgetManager::doMouseDown(double x, double y) {
    downButtons = 1;
    setMousePosition(x, y);
    platform::Point local;
    // Looked up after the hover has moved, since those hooks may have changed the tree.
    WidgetRef<CWidget> receiver = getWidgetAt(x, y, local);
    // A press whose release never arrived (released outside the display) still holds the pointer.
    if (CWidget* held = lastDownWidget.get()) {
        receiver = held;
        local = relativeTo(*held, x, y);
    }
    lastDownWidget = receiver;
    CWidget* w = receiver.get();
    if (!w) {
        return;
    }
    if (w->wantsFocus) {
        setFocus(w);
        // The focus hooks may have destroyed the receiver, which must not be touched then.
        if (!receiver) {
            return;
        }
    }
    w->isDown = true;
    w->onMouseDown(local.x, local.y);
}

void CWidgetManager::doMouseMove(double x, double y) {
    if (downButtons != 0) {
        doMouseDrag(x, y);
    }
    setMousePosition(x, y);
}

void CWidgetManager::doMouseDrag(double x, double y) {
    // Recorded here so that the setMousePosition call that follows in doMouseMove sees no change
    // and sends no plain move to a widget that stays hovered.
    lastMouseX = x;
    lastMouseY = y;
    if (CWidget* over = overWidget.get(); over && lastDownWidget != over) {
        overWidget = nullptr;
        doMouseLeave(over);
    }
    CWidget* down = lastDownWidget.get();
    if (!down) {
        return;
    }
    platform::Point drag = relativeTo(*down, x, y);
    down->onMouseDrag(drag.x, drag.y);
    platform::Point local;
    CWidget* at = getWidgetAt(x, y, local);
    // Read again, as the drag hook may have destroyed the widget or ended its press.
    down = lastDownWidget.get();
    if (down && at == down) {
        // The pointer came back onto the pressed widget, so its hover resumes and a release there
        // can count as a click again.
        if (!overWidget) {
            overWidget = down;
            doMouseEnter(down);
        }
    } else if (CWidget* over = overWidget.get()) {
        overWidget = nullptr;
        doMouseLeave(over);
    }
}

void CWidgetManager::doMouseUp(double x, double y) {
    if (CWidget* down = lastDownWidget.get()) {
        // Cleared first, so a release hook that disables the widget does not cause a second
        // release.
        lastDownWidget = nullptr;
        down->isDown = false;
        platform::Point local = relativeTo(*down, x, y);
        down->onMouseUp(local.x, local.y);
    }
    downButtons = 0;
    // The hover moves last: the release hook above needs isOver as it stood before the release to
    // tell a click from a press dragged away.
    setMousePosition(x, y);
}

void CWidgetManager::doMouseUps(CWidget* widget) {
    widget->isDown = false;
    platform::Point local = relativeTo(*widget, lastMouseX, lastMouseY);
    widget->onMouseUp(local.x, local.y);
}

void CWidgetManager::doMouseWheel(int delta) {
    // The wheel follows the key focus, not the pointer, and is dropped when nothing has focus.
    if (CWidget* focus = focusWidget.get()) {
        focus->onMouseWheel(delta);
    }
}

void CWidgetManager::doKeyDown(uint32_t keyCode) {
    keyDown.insert(keyCode);
    if (CWidget* focus = focusWidget.get()) {
        focus->onKeyDown(keyCode);
    }
}

void CWidgetManager::doKeyChar(uint32_t charCode) {
    bool controlTab = charCode == platform::key::TAB && keyDown.contains(platform::key::CONTROL);
    // Control+Tab goes to defaultTab alone; if that is empty the character is dropped and does not
    // fall back to the focus widget.
    if (CWidget* receiver = controlTab ? defaultTab.get() : focusWidget.get()) {
        receiver->onKeyChar(charCode);
    }
}

void CWidgetManager::doKeyUp(uint32_t keyCode) {
    // Erased before the early return, so a Tab released under Control does not stay recorded as
    // held.
    keyDown.erase(keyCode);
    if (keyCode == platform::key::TAB && keyDown.contains(platform::key::CONTROL)) {
        return;
    }
    if (CWidget* focus = focusWidget.get()) {
        focus->onKeyUp(keyCode);
    }
}

void CWidgetManager::setFocus(CWidget* widget) {
    if (widget && focusWidget == widget) {
        return;
    }
    WidgetRef<CWidget> target = widget;
    if (CWidget* old = focusWidget.get()) {
        // focusWidget still names the old widget during this hook. The hook may destroy or detach
        // the new one, hence the handle and the manager test below.
        old->lostFocus();
    }
    CWidget* w = target.get();
    if (w && w->widgetManager() == this) {
        focusWidget = w;
        // Without the application's input focus the widget is recorded but not told.
        if (hasFocus) {
            w->gotFocus();
        }
    } else {
        focusWidget = nullptr;
    }
}

void CWidgetManager::disableWidget(CWidget* widget) {
    if (!widget) {
        return;
    }
    // Each hook may destroy the widget; its remaining roles then empty by themselves.
    WidgetRef<CWidget> ref = widget;
    if (overWidget == widget) {
        overWidget = nullptr;
        doMouseLeave(widget);
        if (!ref) {
            return;
        }
    }
    if (lastDownWidget == widget) {
        lastDownWidget = nullptr;
        doMouseUps(widget);
        // Keeps later moves from being treated as drags of a press that has ended.
        downButtons = 0;
        if (!ref) {
            return;
        }
    }
    if (focusWidget == widget) {
        focusWidget = nullptr;
        widget->lostFocus();
        if (!ref) {
            return;
        }
    }
    if (baseModalWidget == widget) {
        baseModalWidget = nullptr;
    }
}

void CWidgetManager::rehupMouse() {
    if (CWidget* down = lastDownWidget.get()) {
        if (CWidget* over = overWidget.get()) {
            platform::Point local;
            if (getWidgetAt(lastMouseX, lastMouseY, local) != down) {
                overWidget = nullptr;
                doMouseLeave(over);
            }
        }
        return;
    }
    setMousePosition(lastMouseX, lastMouseY);
}

void CWidgetManager::addBaseModal(CWidget* widget, const CFlagsMod& flagsMod) {
    CPreModalInfo info;
    info.baseModalWidget = widget;
    info.prevBaseModalWidget = baseModalWidget;
    info.prevFocusWidget = focusWidget;
    info.prevBelowModalFlagsMod = belowModalFlagsMod;
    // Pushed before setBaseModal runs its hooks, so a modal opened from a hook stacks above this
    // one.
    preModalInfoList.push_back(info);
    setBaseModal(widget, flagsMod);
}

void CWidgetManager::setBaseModal(CWidget* widget, const CFlagsMod& flagsMod) {
    WidgetRef<CWidget> modal = widget;
    baseModalWidget = widget;
    belowModalFlagsMod = flagsMod;
    // Roles end only for widgets below the modal, and only for the kinds of input that flagsMod
    // removes; if it removes neither, just the two members change.
    if (flagsMod.removeFlags & WIDGETFLAGS_ALLOW_MOUSE) {
        if (CWidget* over = overWidget.get(); over && isBelow(over, modal.get())) {
            overWidget = nullptr;
            doMouseLeave(over);
        }
        if (CWidget* down = lastDownWidget.get(); down && isBelow(down, modal.get())) {
            downButtons = 0;
            lastDownWidget = nullptr;
            doMouseUps(down);
        }
    }
    if (flagsMod.removeFlags & WIDGETFLAGS_ALLOW_FOCUS) {
        if (CWidget* focus = focusWidget.get(); focus && isBelow(focus, modal.get())) {
            focusWidget = nullptr;
            focus->lostFocus();
        }
    }
}

void CWidgetManager::removeBaseModal(CWidget* widget) {
    if (preModalInfoList.empty()) {
        throw platform::Error("Empty modal list.");
    }
    if (preModalInfoList.back().baseModalWidget != widget) {
        return;
    }
    // Goes on while the restored modal widget reads as none. With A, B, C stacked and B destroyed,
    // removing C finds B gone, moves on to B's entry, restores A and stops.
    while (!preModalInfoList.empty()) {
        // Copied: the hooks that setBaseModal and setFocus run may change the stack.
        size_t at = preModalInfoList.size() - 1;
        CPreModalInfo info = preModalInfoList[at];
        setBaseModal(info.prevBaseModalWidget.get(), info.prevBelowModalFlagsMod);
        // The saved focus returns only if nothing else has taken the focus and its widget still
        // exists.
        if (!focusWidget && info.prevFocusWidget) {
            setFocus(info.prevFocusWidget.get());
        }
        // Erased by its index, not from the end, because a hook may have pushed a newer entry on
        // top; the test covers a stack that shrank.
        if (at < preModalInfoList.size()) {
            preModalInfoList.erase(preModalInfoList.begin() + static_cast<std::ptrdiff_t>(at));
        }
        if (info.prevBaseModalWidget) {
            return;
        }
    }
}

} // namespace framework
