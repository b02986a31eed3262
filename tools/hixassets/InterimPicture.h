#pragma once

#include <string>

#include "platform/Bitmap.h"

#include "hixassets/Manifest.h"

namespace hixassets {

// The parts of one picture as the package stores them; an empty bitmap for a part the row lacks.
struct PictureParts {
    platform::Bitmap rgb;
    platform::Bitmap alpha;
};

// A placeholder for an image row: its size, its cels outlined and numbered, its id written on it
// and a diagonal hatch that marks it as interim at a glance. Colour comes from the id, so
// neighbouring parts of one animation differ. The alpha part is opaque inside a one-pixel clear
// border.
PictureParts interimPicture(const ManifestRow& row);

// Splits a rendered picture (straight alpha) into the parts the row asks for: a colour part only
// keeps the picture as it is; beside an alpha part the colour part is opaque (its colour where the
// picture is clear does not show) and the alpha part is grey, its red channel the opacity.
PictureParts splitPicture(const platform::Bitmap& picture, const ManifestRow& row);

} // namespace hixassets
