#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/widgets/CWidget.h"

namespace framework::test {

// A widget that writes every hook it receives into a shared journal as "<name>.<hook>", with the
// position or code behind it ("A.down 5,5", "A.keyDown 9"). Each hook may run a scripted action
// after it is written down; the action may destroy the probe, which touches nothing of itself
// after it.
class Probe : public CWidget {
public:
    Probe(std::string name, std::vector<std::string>* journal, double x0 = 0, double y0 = 0, double w = 0,
          double h = 0);

    void onMouseEnter() override { note("enter"); }
    void onMouseLeave() override { note("leave"); }
    void onMouseMove(double px, double py) override { note("move", px, py); }
    void onMouseDown(double px, double py) override { note("down", px, py); }
    void onMouseDrag(double px, double py) override { note("drag", px, py); }
    void onMouseUp(double px, double py) override { note("up", px, py); }
    void onMouseWheel(int delta) override { note("wheel " + std::to_string(delta)); }
    void onKeyDown(uint32_t keyCode) override;
    void onKeyChar(uint32_t charCode) override { note("keyChar " + std::to_string(charCode)); }
    void onKeyUp(uint32_t keyCode) override { note("keyUp " + std::to_string(keyCode)); }
    void gotFocus() override;
    void lostFocus() override;
    void update() override;
    void draw(Graphics2D& g) override;

    std::string name;
    std::vector<std::string>* journal;
    // Off by default: most tests follow input and would drown in update lines.
    bool noteUpdates = false;
    bool noteDraws = false;
    // Run after the hook of that name has been written down ("down", "keyDown", ...).
    std::function<void(const std::string& hook)> then;

private:
    void note(const std::string& hook);
    void note(const std::string& hook, double px, double py);
};

} // namespace framework::test
