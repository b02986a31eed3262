/*
 * Drives a stack of states found by id. changeState replaces the entire stack, pushState covers
 * the top state and popState uncovers the one below, and the states concerned are told through
 * their handlers. An id that is not bound throws before any state has been told.
 */
#include "framework/states/CStateManager.h"

#include "platform/Error.h"

namespace framework {

void CStateManager::bindState(const std::string& id, IState* state) {
    states[id] = state;
}

void CStateManager::changeState(const std::string& id) {
    auto it = states.find(id);
    if (it == states.end() || !it->second) {
        throw platform::ArgumentError("ID " + id + " is unbound, cannot change states.");
    }
    IState* next = it->second;
    // Exit the states on the stack as it was when the change began, top down; each is still
    // stacked while its onExit runs.
    std::vector<IState*> leaving = stack;
    for (size_t i = leaving.size(); i-- > 0;) {
        leaving[i]->onExit();
    }
    stack.assign(1, next);
    next->onEnter();
}

void CStateManager::pushState(const std::string& id) {
    auto it = states.find(id);
    if (it == states.end() || !it->second) {
        throw platform::ArgumentError("ID " + id + " is unbound, cannot push onto stack.");
    }
    if (!stack.empty()) {
        stack.back()->onPush();
    }
    stack.push_back(it->second);
    it->second->onEnter();
}

void CStateManager::popState() {
    if (stack.empty()) {
        return;
    }
    IState* top = stack.back();
    // Removed before its onExit, unlike in changeState, so a handler that pushes or pops works on
    // the stack without this state.
    stack.pop_back();
    top->onExit();
    if (!stack.empty()) {
        stack.back()->onPop();
    }
}

void CStateManager::update() {
    if (!stack.empty()) {
        stack.back()->update();
    }
}

void CStateManager::draw(Graphics2D& g) {
    // The count is fixed here, so states pushed while drawing wait for the next draw; the second
    // test in the loop covers states popped meanwhile.
    size_t count = stack.size();
    for (size_t i = 0; i < count && i < stack.size(); ++i) {
        stack[i]->draw(g);
    }
}

std::string CStateManager::idOf(const IState* state) const {
    for (const auto& [id, bound] : states) {
        if (bound == state) {
            return id;
        }
    }
    return "";
}

} // namespace framework
