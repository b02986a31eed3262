#pragma once

#include "platform/Bitmap.h"
#include "platform/RasterPixel.h"
#include "platform/RasterSetup.h"

#include <cstdint>

// The fast path of the rasteriser and the span kernels Bitmap shares with it.
namespace platform::raster {

// Draws a prepared draw; the result equals the reference, except that an alpha-only transform
// scales premultiplied values directly and may differ from it by 1 per channel.
void drawFast(Bitmap& dest, const DrawSetup& setup);

// dest = source over dest, for n premultiplied pixels.
void blendSpan(uint32_t* dest, const uint32_t* source, int n);

// out = the colour transform of in, for n premultiplied pixels; out may be in.
void transformSpan(uint32_t* out, const uint32_t* in, int n, const ColorParams& transform);

} // namespace platform::raster
