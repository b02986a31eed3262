/*
 * Starts an image's cel list with the one bitmap given, whatever rows and cols say, and writes
 * grid and cel sizes as debug text, such as "Data [1x2, Bitmap 8x8,Bitmap 8x8]".
 */
#include "framework/resources/images/ImageData.h"

namespace framework {

ImageData::ImageData(platform::Bitmap pixels, int rows, int cols) : cols(cols), rows(rows) {
    cels.push_back(std::move(pixels));
}

std::string ImageData::toString() const {
    std::string text = "Data [" + std::to_string(rows) + "x" + std::to_string(cols) + ", ";
    for (size_t i = 0; i < cels.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += "Bitmap " + std::to_string(cels[i].width()) + "x" + std::to_string(cels[i].height());
    }
    return text + "]";
}

} // namespace framework
