/*
 * Keeps the widget tree and runs the three walks over it: redraw marks going up, update and
 * drawing going down. A mark climbs through the parents to the root, which also marks later
 * children that overlap the changed one, because they are drawn on top of it. The list of children
 * and each child's parent link are separate state, which addWidget and removeWidget change
 * together. Hooks may destroy or move widgets in the middle of a call, so the code that runs them
 * holds handles and stops once its own container is gone.
 */
#include "framework/widgets/CWidgetContainer.h"

#include <algorithm>

#include "platform/Error.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/widgets/CModalFlags.h"
#include "framework/widgets/CWidget.h"
#include "framework/widgets/CWidgetManager.h"

namespace framework {

CWidgetContainer::CWidgetContainer() : mAnchor(std::make_shared<WidgetAnchor>(WidgetAnchor{this})) {}

CWidgetContainer::~CWidgetContainer() {
    vanish();
}

void CWidgetContainer::vanish() {
    // An empty target means this has already run, which happens when a subclass destructor called
    // it first.
    if (!mAnchor->target) {
        return;
    }
    mAnchor->target = nullptr;
    if (CWidgetContainer* p = mParent.get()) {
        // Both sides are compared as CWidgetContainer pointers, since by the last destructor only
        // that part of the object is left.
        std::erase_if(p->mWidgets, [this](CWidget* w) { return static_cast<CWidgetContainer*>(w) == this; });
    }
    // The children's handles to this container are empty now; they keep their own lists.
    mWidgets.clear();
}

CWidgetManager* CWidgetContainer::widgetManager() const {
    return mWidgetManager.get();
}

void CWidgetContainer::addWidget(CWidget* widget) {
    if (!widget || widget->parent() == this) {
        return;
    }
    // Walks up from this container before anything is detached, so a refused widget stays where it
    // was.
    for (const CWidgetContainer* c = this; c; c = c->parent()) {
        if (c == widget) {
            throw platform::ArgumentError("A widget cannot be added to itself or to one of its children.");
        }
    }
    WidgetRef<CWidgetContainer> self = this;
    WidgetRef<CWidget> added = widget;
    if (CWidgetContainer* old = widget->parent()) {
        old->removeWidget(widget);
        // The removal's hooks may have destroyed either side or placed the widget elsewhere.
        if (!self || !added || widget->parent()) {
            return;
        }
    }
    mWidgets.push_back(widget);
    // Empty while this container is unattached; the subtree then gets its manager when an ancestor
    // is added to one.
    widget->mWidgetManager = mWidgetManager;
    widget->mParent = this;
    if (CWidgetManager* manager = widgetManager()) {
        widget->addedToManager(manager);
        // Has to follow the parent link set above, as the mark travels through it.
        widget->markDirtyFull();
        manager->rehupMouse();
        if (!self) {
            return;
        }
    }
    markDirty();
}

void CWidgetContainer::removeWidget(CWidget* widget) {
    if (!widget || widget->parent() != this) {
        return;
    }
    WidgetRef<CWidgetContainer> self = this;
    WidgetRef<CWidget> removed = widget;
    if (widget->widgetManager()) {
        // Runs while the widget is still linked, because its redraw mark goes through the parent.
        // Its hooks may remove or destroy the widget, hence the second parent test.
        widget->widgetRemovedHelper();
        if (!self || !removed || widget->parent() != this) {
            return;
        }
    }
    widget->mParent = nullptr;
    std::erase(mWidgets, widget);
}

void CWidgetContainer::removeAllWidgets(bool recursive) {
    std::vector<CWidget*> removed;
    removed.swap(mWidgets);
    if (recursive) {
        for (CWidget* w : removed) {
            w->removeAllWidgets(true);
        }
    }
}

bool CWidgetContainer::hasWidget(const CWidget* widget) const {
    // Goes by the parent link and not the list, so a widget dropped by removeAllWidgets still
    // counts.
    return widget && widget->parent() == this;
}

void CWidgetContainer::markDirty() {
    // Climbs by mutual recursion with markChildDirty. For a widget C in P in the root, the root's
    // dirty is set first, then P's together with the children overlapping P, then C's.
    if (CWidgetContainer* p = parent()) {
        p->markChildDirty(*this);
    } else {
        dirty = true;
    }
}

void CWidgetContainer::markDirtyFull() {
    if (CWidgetContainer* p = parent()) {
        p->markChildDirtyFull(*this);
    } else {
        dirty = true;
    }
}

void CWidgetContainer::markAllDirty() {
    markDirty();
    // An explicit stack replaces recursion; flags are set directly because the whole subtree is
    // marked anyway.
    std::vector<CWidget*> pending(mWidgets.begin(), mWidgets.end());
    while (!pending.empty()) {
        CWidget* w = pending.back();
        pending.pop_back();
        w->dirty = true;
        pending.insert(pending.end(), w->mWidgets.begin(), w->mWidgets.end());
    }
}

void CWidgetContainer::markChildDirty(CWidgetContainer& child) {
    // Stops repeated climbs, and also ends the recursion through markOverlapping.
    if (child.dirty) {
        return;
    }
    markDirty();
    child.dirty = true;
    if (!parent()) {
        markOverlapping(child);
    }
}

void CWidgetContainer::markChildDirtyFull(CWidgetContainer& child) {
    // Without the early return, a child that is already dirty still has its overlaps searched
    // again.
    markDirty();
    child.dirty = true;
    if (!parent()) {
        markOverlapping(child);
    }
}

void CWidgetContainer::markOverlapping(const CWidgetContainer& child) {
    // The child's own place would only mark the child again, so the full path (hasAlpha) and the
    // plain one visit the same widgets.
    auto at = std::find(mWidgets.begin(), mWidgets.end(), &child);
    if (at == mWidgets.end()) {
        return;
    }
    // Only later children are drawn over this one. The marks chain: if B overlaps the child and C
    // overlaps B, C is marked too, even without touching the child.
    for (size_t i = static_cast<size_t>(at - mWidgets.begin()) + 1; i < mWidgets.size(); ++i) {
        CWidget* w = mWidgets[i];
        if (w->visible && w->intersects(child)) {
            markChildDirty(*w);
        }
    }
}

bool CWidgetContainer::intersects(const CWidgetContainer& other) const {
    // Both rectangles must be in the same parent's coordinates. Boxes spanning 0 to 10 and 10 to
    // 20 give left = right = 10, so touching edges do not count.
    double left = std::max(x, other.x);
    double right = std::min(x + width, other.x + other.width);
    double top = std::max(y, other.y);
    double bottom = std::min(y + height, other.y + other.height);
    return right > left && bottom > top;
}

platform::Point CWidgetContainer::getAbsPos() const {
    // A widget at (5,5) in a parent at (20,10) under a root at (0,0) gives (25,15).
    platform::Point p{x, y};
    for (const CWidgetContainer* c = parent(); c; c = c->parent()) {
        p.x += c->x;
        p.y += c->y;
    }
    return p;
}

void CWidgetContainer::updateAll(CModalFlags& flags) {
    // Read before the children run, since one of them may switch the shared flags to the over set
    // for the rest of the walk.
    uint32_t inEffect = flags.getFlags();
    if (inEffect & CWidgetManager::WIDGETFLAGS_MARK_DIRTY) {
        markDirty();
    }
    CWidgetManager* manager = widgetManager();
    if (!manager) {
        return;
    }
    // Hooks may destroy this container; after one runs, the handle says whether to go on.
    WidgetRef<CWidgetContainer> self = this;
    if ((inEffect & CWidgetManager::WIDGETFLAGS_UPDATE) && lastWMUpdateCount != manager->updateCount) {
        // Stored before the hook runs, so a second visit in the same manager tick does not update
        // again.
        lastWMUpdateCount = manager->updateCount;
        update();
        if (!self) {
            return;
        }
    }
    // Children appended during the walk wait for the next one; the second bound covers a list that
    // shrinks.
    size_t count = mWidgets.size();
    for (size_t i = 0; i < count && i < mWidgets.size(); ++i) {
        CWidget* child = mWidgets[i];
        if (CWidgetManager* m = widgetManager(); m && m->baseModalWidget == child) {
            flags.isOver = true;
        }
        child->updateAll(flags);
        if (!self) {
            return;
        }
    }
}

void CWidgetContainer::drawAll(CModalFlags& flags, Graphics2D& g) {
    // Waiting overlays of lower priority have to be painted before this container covers their
    // place.
    if (CWidgetManager* manager = widgetManager();
        manager && priority > manager->minDeferredOverlayPriority) {
        manager->flushDeferredOverlayWidgets(g, priority);
    }
    bool draws = flags.getFlags() & CWidgetManager::WIDGETFLAGS_DRAW;
    if (mWidgets.empty()) {
        // No state is saved here, as the parent's loop below already brackets each child's
        // drawing.
        if (draws) {
            draw(g);
        }
        return;
    }
    WidgetRef<CWidgetContainer> self = this;
    if (draws) {
        // Keeps changes made by draw, such as a translation, from reaching the children.
        g.pushState();
        draw(g);
        g.popState();
        if (!self) {
            return;
        }
    }
    size_t count = mWidgets.size();
    for (size_t i = 0; i < count && i < mWidgets.size(); ++i) {
        CWidget* child = mWidgets[i];
        // Skips the whole subtree and leaves its dirty flags as they are.
        if (!child->visible) {
            continue;
        }
        WidgetRef<CWidget> drawn = child;
        g.pushState();
        g.translate(child->x, child->y);
        child->drawAll(flags, g);
        // Restored before the handle is tested, so the state stack stays balanced even if this
        // container was destroyed.
        g.popState();
        if (!self) {
            return;
        }
        if (CWidget* c = drawn.get()) {
            c->dirty = false;
        }
    }
}

namespace {

// 1 when a is met first, 0 when b is, -1 when neither is in the tree below c.
int walkOrder(const CWidgetContainer& c, const CWidget* a, const CWidget* b) {
    for (const CWidget* w : c.widgets()) {
        if (w == a) {
            return 1;
        }
        if (w == b) {
            return 0;
        }
        // A result of -1 means neither was found in that subtree, and the search moves on to the
        // next sibling.
        if (int found = walkOrder(*w, a, b); found >= 0) {
            return found;
        }
    }
    return -1;
}

} // namespace

bool CWidgetContainer::isBelow(const CWidget* a, const CWidget* b) const {
    // An ancestor comes before its descendants. The result is true when a equals b and is in the
    // tree, and false when a is not in it.
    return walkOrder(*this, a, b) == 1;
}

} // namespace framework
