#pragma once

#include <array>

#include "games/hix/resources/HixImages.h"
#include "games/hix/resources/LibraryAssets.h"
#include "games/hix/resources/ResourceTable.h"

namespace hix {

// Binds every picture id to its embedded bitmaps: a colour part (asset constant <id>_RGB_CLASS),
// an alpha part (<id>_ALPHA_CLASS, whose red channel is the picture's opacity) or both, and the
// cels the picture is cut into. The constants hold the assets' names in the library package.
class HixImageLoader {
public:
    struct Row {
        const char* id;
        const char* rgb;
        const char* alpha;
        int rows;
        int cols;
    };

#include "games/hix/resources/HixImageLoader.inc"

    // Adds one ImageDescriptor per id; no bitmap is decoded before the image is first asked for.
    static void init(ResourceTable& table, LibraryAssets& assets);

    HixImageLoader() = delete;
};

} // namespace hix
