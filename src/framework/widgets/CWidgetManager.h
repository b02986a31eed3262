#pragma once

namespace framework {

class AppBase;

// The root of the widget tree, which receives the application's mouse and keys.
class CWidgetManager {
public:
    explicit CWidgetManager(AppBase* app) : mApp(app) {}

    void doMouseDown(double x, double y);
    void doMouseUp(double x, double y);
    void doMouseMove(double x, double y);
    void doMouseWheel(int delta);
    void onMouseEnter();
    void doKeyDown(int keyCode);
    void doKeyChar(int charCode);
    void doKeyUp(int keyCode);

    // Whether the pointer should show the hand; the shell follows it every frame.
    bool mShowFinger = false;

private:
    AppBase* mApp;
};

} // namespace framework
