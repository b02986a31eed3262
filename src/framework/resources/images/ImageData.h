#pragma once

#include <string>
#include <vector>

#include "platform/Bitmap.h"

#include "framework/resources/ResourceObject.h"

namespace framework {

// The shared pixels of one image: its cels, row by row. Instances keep pointers to the cels, so
// the cel list stays fixed once instances exist.
class ImageData : public ResourceObject {
public:
    // One cel holding pixels (an empty bitmap when none is given); celWidth and celHeight stay 0,
    // as they are set only by cutting.
    explicit ImageData(platform::Bitmap pixels = {}, int rows = 1, int cols = 1);

    // Row-major: cel index = row x cols + column.
    std::vector<platform::Bitmap> cels;
    int cols;
    int rows;
    // Size of one cel as cut, a fraction where the image does not divide evenly.
    double celWidth = 0;
    double celHeight = 0;

    // Debug text: "Data [<rows>x<cols>, <cels>]".
    std::string toString() const;
};

} // namespace framework
