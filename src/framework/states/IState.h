#pragma once

namespace framework {

class Graphics2D;

// A screen of the application, bound once under an id and entered and left many times.
class IState {
public:
    virtual ~IState() = default;
    virtual void update() = 0;
    virtual void onPop() = 0;
    virtual void draw(Graphics2D& g) = 0;
    virtual void onPush() = 0;
    virtual void onEnter() = 0;
    virtual void onExit() = 0;
};

} // namespace framework
