#pragma once
// TEMPORARY local stand-in (not committed) until the drawing context lands.
#include "platform/Bitmap.h"
namespace framework {
class Graphics2D {
public:
    explicit Graphics2D(platform::Bitmap& data) : mData(data) {}
    void reset() {}
    platform::Bitmap& mData;
};
} // namespace framework
