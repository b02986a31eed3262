#pragma once

#include <memory>

namespace framework {

class CWidgetContainer;

// The record a container shares with every handle to it; the container empties it as its
// destruction begins.
struct WidgetAnchor {
    CWidgetContainer* target = nullptr;
};

// A non-owning handle to a widget or container that reads as none once its target is destroyed.
// Every role the tree hands out (parent, manager, hover, press, focus, modal, Tab links) is held
// this way, so a widget its owner destroys leaves nothing dangling behind.
template <class T>
class WidgetRef {
public:
    WidgetRef() = default;
    // Implicit, so that a role can be assigned a widget pointer or nullptr directly.
    WidgetRef(T* target) : mAnchor(target ? target->anchor() : nullptr) {}

    T* get() const { return mAnchor && mAnchor->target ? static_cast<T*>(mAnchor->target) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const WidgetRef& ref, const T* other) { return ref.get() == other; }
    friend bool operator==(const WidgetRef& a, const WidgetRef& b) { return a.get() == b.get(); }

private:
    std::shared_ptr<WidgetAnchor> mAnchor;
};

} // namespace framework
