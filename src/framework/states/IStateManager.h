#pragma once

#include <string>

namespace framework {

class Graphics2D;
class IState;

class IStateManager {
public:
    virtual ~IStateManager() = default;
    virtual void popState() = 0;
    virtual void changeState(const std::string& id) = 0;
    virtual void draw(Graphics2D& g) = 0;
    virtual void pushState(const std::string& id) = 0;
    virtual void update() = 0;
    // The state stays owned by the caller, who keeps it alive while it is bound.
    virtual void bindState(const std::string& id, IState* state) = 0;
};

} // namespace framework
