#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/states/IState.h"
#include "framework/states/IStateManager.h"

namespace framework {

// The stack of states: only the top updates, all draw from the bottom up. A state's onEnter may
// itself change, push or pop; every walk over the stack copes with the stack changing under it.
class CStateManager : public IStateManager {
public:
    void popState() override;
    void changeState(const std::string& id) override;
    void draw(Graphics2D& g) override;
    void pushState(const std::string& id) override;
    void update() override;
    void bindState(const std::string& id, IState* state) override;

    const std::vector<IState*>& stackedStates() const { return stack; }
    // The id the state is bound to (the first in id order when bound twice); "" when unbound.
    std::string idOf(const IState* state) const;

private:
    std::map<std::string, IState*> states;
    std::vector<IState*> stack;
};

} // namespace framework
