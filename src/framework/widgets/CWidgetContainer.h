#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

#include "framework/widgets/WidgetRef.h"

namespace framework {

class CModalFlags;
class CWidget;
class CWidgetManager;
class Graphics2D;

// The base of widgets and of the widget manager: a rectangle with an ordered list of child widgets
// and the input, update and drawing hooks the manager calls.
//
// Ownership: whoever makes a widget owns it; the tree only points at it. Destroying a widget that
// is still in a tree takes it out of its parent's list and ends every role it holds (hover,
// press, focus, modal, Tab links) without running any hook.
class CWidgetContainer {
public:
    CWidgetContainer();
    virtual ~CWidgetContainer();
    CWidgetContainer(const CWidgetContainer&) = delete;
    CWidgetContainer& operator=(const CWidgetContainer&) = delete;

    // Hooks. Positions are relative to the receiving widget.
    virtual void onMouseEnter() {}
    virtual void setFocus(CWidget*) {}
    virtual void onMouseUp(double, double) {}
    virtual void onKeyDown(uint32_t) {}
    virtual void draw(Graphics2D&) {}
    virtual void onKeyUp(uint32_t) {}
    virtual void disableWidget(CWidget*) {}
    virtual void onMouseLeave() {}
    virtual void onMouseDown(double, double) {}
    virtual void update() { ++updateCount; }
    virtual void onMouseDrag(double, double) {}
    virtual void onMouseWheel(int) {}
    virtual void onKeyChar(uint32_t) {}
    virtual void onMouseMove(double, double) {}

    // Appends the widget as the last child; nothing when this container is already its parent
    // (also after removeAllWidgets took it out of the list). A widget with another parent is
    // removed from it first. Throws an ArgumentError for this container or one of its ancestors,
    // which would make the tree a cycle.
    void addWidget(CWidget* widget);
    // Detaches a child with the full bookkeeping: it loses hover, press, focus and modal roles
    // (with their hooks) and its manager, then leaves the list.
    void removeWidget(CWidget* widget);
    // Empties the list, and when recursive the lists of the removed children, without any
    // bookkeeping: the removed widgets keep their parent, manager and roles.
    void removeAllWidgets(bool recursive = true);
    bool hasWidget(const CWidget* widget) const;

    void markDirty();
    void markDirtyFull();
    void markAllDirty();

    platform::Rectangle getRect() const { return {x, y, width, height}; }
    // Whether the two rectangles share an area of positive width and height.
    bool intersects(const CWidgetContainer& other) const;
    // The position in the manager's coordinates.
    platform::Point getAbsPos() const;

    // This container's part of the update walk and the draw walk.
    void updateAll(CModalFlags& flags);
    void drawAll(CModalFlags& flags, Graphics2D& g);

    // Whether a comes before b in a walk of this tree (each widget before its own children).
    bool isBelow(const CWidget* a, const CWidget* b) const;

    const std::vector<CWidget*>& widgets() const { return mWidgets; }
    CWidgetContainer* parent() const { return mParent.get(); }
    // The manager this widget is attached to; the manager names itself.
    CWidgetManager* widgetManager() const;

    const std::shared_ptr<WidgetAnchor>& anchor() const { return mAnchor; }

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool dirty = false;
    // Partly transparent: marking it redraws what lies over it on the full path.
    bool hasAlpha = false;
    double priority = 0;
    double updateCount = 0;
    double lastWMUpdateCount = 0;

protected:
    // Ends this container's place in the tree without hooks; run first by the destructors of the
    // subclasses, so that nothing reaches a half-destroyed widget.
    void vanish();

    std::vector<CWidget*> mWidgets;
    WidgetRef<CWidgetContainer> mParent;
    WidgetRef<CWidgetManager> mWidgetManager;

private:
    friend class CWidget;

    void markChildDirty(CWidgetContainer& child);
    void markChildDirtyFull(CWidgetContainer& child);
    // At the root: marks every visible child after the given one that overlaps it.
    void markOverlapping(const CWidgetContainer& child);

    std::shared_ptr<WidgetAnchor> mAnchor;
};

} // namespace framework
