#pragma once

namespace framework {

// What a button reports to its owner, by the button's id. A listener may destroy the button that
// calls it: the button touches nothing of itself after the call.
class IButtonListener {
public:
    virtual ~IButtonListener() = default;

    virtual void buttonPress(double id) = 0;
    // While hovered and not pressed, and once right after the hover starts; relative to the
    // button's top-left corner.
    virtual void buttonMouseMove(double id, double x, double y) = 0;
    virtual void buttonMouseEnter(double id) = 0;
    // Once per update tick while the button holds the press and the pointer is over it.
    virtual void buttonDownTick(double id) = 0;
    virtual void buttonMouseLeave(double id) = 0;
    // The press ended over the button: a click.
    virtual void buttonRelease(double id) = 0;
};

} // namespace framework
