#pragma once

#include <memory>

#include "platform/Runtime.h"

namespace hix {

// Drops a screen object between frames rather than now. A state's exit often runs inside a
// callback of the very widget it drops (a button's release that changes the state); the object
// then lives until that callback has returned.
class DeferredRelease {
public:
    DeferredRelease() = delete;

    template <class T>
    static void Later(std::shared_ptr<T> object) {
        if (!object) {
            return;
        }
        platform::Runtime::current().queue().post([held = std::move(object)] {});
    }

    template <class T>
    static void Later(std::unique_ptr<T> object) {
        Later(std::shared_ptr<T>(std::move(object)));
    }
};

} // namespace hix
