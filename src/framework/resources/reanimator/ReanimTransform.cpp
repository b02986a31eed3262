/*
 * Completes a frame whose source gave only some values and derives its matrix. Missing numbers are
 * NaN, so a given 0 is kept as a real value.
 */
#include "framework/resources/reanimator/ReanimTransform.h"

#include <cmath>

namespace framework {

namespace {

void fill(double& value, double from) {
    if (std::isnan(value)) {
        value = from;
    }
}

} // namespace

void ReanimTransform::fillInFrom(const ReanimTransform* other) {
    if (other != nullptr) {
        fill(tX, other->tX);
        fill(tY, other->tY);
        fill(kX, other->kX);
        fill(kY, other->kY);
        fill(sX, other->sX);
        fill(sY, other->sY);
        fill(frame, other->frame);
        fill(alpha, other->alpha);
        // Image and id are taken together, and only if both are missing, so an id never ends up
        // beside another frame's image.
        if (!hasImage()) {
            image = other->image;
            imageId = other->imageId;
        }
    } else {
        fill(tX, 0);
        fill(tY, 0);
        fill(kX, 0);
        fill(kY, 0);
        fill(sX, 1);
        fill(sY, 1);
        fill(frame, -1);
        fill(alpha, 1);
    }
    calcMatrix();
}

void ReanimTransform::calcMatrix() {
    // The x axis is scaled by sX and turned by kX, the y axis by sY and kY. Angles 0 with scales 2
    // and 3 give 2, 0, 0, 3, then the translation.
    matrix = {std::cos(kX) * sX, -std::sin(kX) * sX, std::sin(kY) * sY, std::cos(kY) * sY, tX, tY};
}

} // namespace framework
