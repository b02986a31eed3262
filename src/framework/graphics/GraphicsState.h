#pragma once

#include <memory>

#include "platform/Geometry.h"

namespace framework {

class FontInst;

// One saved drawing state of a Graphics2D.
class GraphicsState {
public:
    // Local point to device pixels of the target.
    platform::Matrix affineMatrix;
    // Device pixels of the target; the matrix never applies to it.
    platform::Rectangle clipRect;
    // The font drawString uses, or null.
    std::shared_ptr<FontInst> font;
};

} // namespace framework
