#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Error.h"

#include "framework/resources/images/ImageData.h"
#include "framework/resources/images/ImageInst.h"

namespace framework::test {

// The message of the error of type E that f throws, or a note that it threw none.
template <class E = platform::Error, class F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "(no error)";
}

// A transparent bitmap, every pixel 0.
inline platform::Bitmap clearBitmap(int width, int height) {
    return platform::Bitmap(width, height, true, 0);
}

// A bitmap from straight ARGB pixels, row by row.
inline platform::Bitmap bitmapOf(int width, int height, const std::vector<uint32_t>& argb) {
    return platform::Bitmap::fromStraightArgb(width, height, argb.data());
}

// An instance over fresh data of one cel.
inline ImageInst imageOf(platform::Bitmap pixels) {
    return ImageInst(std::make_shared<ImageData>(std::move(pixels)));
}

inline ImageInst solidImage(int width, int height, uint32_t argb) {
    return imageOf(platform::Bitmap(width, height, true, argb));
}

} // namespace framework::test
