#pragma once

#include <string>

#include "platform/Numbers.h"

namespace framework {

class Graphics2D;

// An entry of a render list. The list reads the depth only when the entry is added, so the depth
// stays fixed while the entry is in a list.
class Renderable {
public:
    virtual ~Renderable() = default;

    // A finished entry is neither updated nor drawn again and leaves the list at its next update.
    virtual bool getIsDisposable() const = 0;
    // An invisible entry is still updated.
    virtual bool getIsVisible() const = 0;
    virtual void draw(Graphics2D& g) = 0;
    virtual void update() = 0;
    // Lower depths come first in the list: updated and drawn first.
    virtual double getDepth() const = 0;

    // A tag of the entry's kind, "@" and its depth.
    virtual std::string toString() const { return "Renderable@" + platform::formatNumber(getDepth()); }
};

} // namespace framework
