#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/Geometry.h"

#include "framework/widgets/CFlagsMod.h"
#include "framework/widgets/CModalFlags.h"
#include "framework/widgets/CPreModalInfo.h"
#include "framework/widgets/CWidgetContainer.h"
#include "framework/widgets/WidgetRef.h"

namespace framework {

class AppBase;
class CWidget;
class Graphics2D;

// The root of the widget tree. It runs the update and draw walks, routes the pointer (hover,
// press capture) and the keys (to the focus widget), keeps the hand-pointer wish and the modal
// layer. Positions arrive as the shell passes them and are compared with the children's directly.
class CWidgetManager : public CWidgetContainer {
public:
    static constexpr uint32_t WIDGETFLAGS_UPDATE = 1;
    static constexpr uint32_t WIDGETFLAGS_MARK_DIRTY = 2;
    static constexpr uint32_t WIDGETFLAGS_DRAW = 4;
    // Drawing is never clipped to a widget's box; the bit is kept for the flag sets that name it.
    static constexpr uint32_t WIDGETFLAGS_CLIP = 8;
    static constexpr uint32_t WIDGETFLAGS_ALLOW_MOUSE = 16;
    static constexpr uint32_t WIDGETFLAGS_ALLOW_FOCUS = 32;

    struct DeferredOverlay {
        WidgetRef<CWidget> widget;
        double priority = 0;
        bool drawn = false;
    };

    explicit CWidgetManager(AppBase* app);
    ~CWidgetManager() override;

    // One update walk; gives the manager's dirty flag.
    bool updateFrame();
    // One draw walk into g, then the deferred overlays.
    void drawScreen(Graphics2D& g);
    void deferOverlay(CWidget* widget, double priority);
    // Draws the queued overlays from the lowest priority up while that priority lies below
    // maxPriority; the entries at the current lowest priority are always drawn.
    void flushDeferredOverlayWidgets(Graphics2D& g, double maxPriority);
    uint32_t getWidgetFlags() const;
    void initModalFlags(CModalFlags& flags) const;

    // Input from the shell.
    void doMouseDown(double x, double y);
    void doMouseUp(double x, double y);
    void doMouseMove(double x, double y);
    void doMouseWheel(int delta);
    void doKeyDown(uint32_t keyCode);
    void doKeyChar(uint32_t charCode);
    void doKeyUp(uint32_t keyCode);

    // Moves the key focus; a widget not attached to this manager leaves no focus widget.
    void setFocus(CWidget* widget) override;
    // Ends every pointer, focus and modal role of the widget, with the hooks that implies.
    void disableWidget(CWidget* widget) override;

    // The widget a press at (x, y) would reach, and the point relative to it; none where the
    // widget hit is disabled. getAnyWidgetAt does not apply the disabled rule.
    CWidget* getWidgetAt(double x, double y, platform::Point& localPos);
    CWidget* getAnyWidgetAt(double x, double y, platform::Point& localPos);
    // Records the pointer and moves the hover there.
    void setMousePosition(double x, double y);
    // Re-evaluates the hover at the last pointer position; during a press it may only end one.
    void rehupMouse();
    // The wish counts when target is hovered or nothing is.
    void showFinger(bool on, CWidget* target);

    void addBaseModal(CWidget* widget, const CFlagsMod& flagsMod = {});
    // Throws an Error "Empty modal list." with an empty stack; nothing unless widget installed the
    // top entry.
    void removeBaseModal(CWidget* widget);
    void setBaseModal(CWidget* widget, const CFlagsMod& flagsMod = {});

    AppBase* app;
    uint32_t widgetFlags = WIDGETFLAGS_UPDATE | WIDGETFLAGS_DRAW | WIDGETFLAGS_CLIP |
                           WIDGETFLAGS_ALLOW_MOUSE | WIDGETFLAGS_ALLOW_FOCUS;
    std::vector<DeferredOverlay> deferredOverlayWidgets;
    double minDeferredOverlayPriority = 0;

    double lastMouseX = 0;
    double lastMouseY = 0;
    WidgetRef<CWidget> overWidget;
    WidgetRef<CWidget> lastDownWidget;
    double downButtons = 0;
    WidgetRef<CWidget> focusWidget;
    // Whether the application holds the input focus.
    bool hasFocus = true;
    // The key codes held. A set, so that any code the platform sends is recorded without
    // indexing a table.
    std::unordered_set<uint32_t> keyDown;
    // The hand-pointer wish; the shell follows it every frame.
    bool mShowFinger = false;
    // Receives the Tab character while Control is held.
    WidgetRef<CWidget> defaultTab;
    WidgetRef<CWidget> baseModalWidget;
    CFlagsMod belowModalFlagsMod;
    CFlagsMod lostFocusFlagsMod;
    std::vector<CPreModalInfo> preModalInfoList;

private:
    void doMouseDrag(double x, double y);
    void doMouseEnter(CWidget* widget);
    void doMouseLeave(CWidget* widget);
    // A forced release at the last pointer position.
    void doMouseUps(CWidget* widget);

    CModalFlags modalFlags;
};

} // namespace framework
