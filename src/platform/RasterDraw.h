#pragma once

#include "platform/Bitmap.h"
#include "platform/RasterPixel.h"
#include "platform/RasterSetup.h"

#include <cstddef>
#include <cstdint>

// The fast path of the rasteriser and the span kernels Bitmap shares with it.
namespace platform::raster {

// Draws a prepared draw; the result equals the reference, except that an alpha-only transform
// scales premultiplied values directly and may differ from it by 1 per channel.
void drawFast(Bitmap& dest, const DrawSetup& setup);

// dest = source over dest for a width x height block of premultiplied pixels (strides in pixels),
// the source scaled by alphaScale / 255 first.
void blendRect(uint32_t* dest, ptrdiff_t destStride, const uint32_t* source, ptrdiff_t sourceStride,
               int width, int height, uint32_t alphaScale = 255);

// out = the colour transform of in, for n premultiplied pixels; out may be in.
void transformSpan(uint32_t* out, const uint32_t* in, int n, const ColorParams& transform);

} // namespace platform::raster
