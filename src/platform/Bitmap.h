#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

// Channel bits, as the runtime numbered them.
enum class Channel : uint32_t { Red = 1, Green = 2, Blue = 4, Alpha = 8 };

class Bitmap;

// One change a bitmap is asked for, with the arguments of the call that asks for it (the pointers
// are valid during the notification only). Fill: rect, argb. Copy: source, rect (the source
// rectangle), destX, destY, mergeAlpha. Draw: source, matrix, colorTransform, clip, smoothing,
// sourceRect. Other: a change of another kind (a pixel set, a channel copied, a colour transform).
struct BitmapChange {
    enum class Kind { Fill, Copy, Draw, Other };
    Kind kind = Kind::Other;
    const Bitmap* source = nullptr;
    IntRect rect;
    uint32_t argb = 0;
    int destX = 0;
    int destY = 0;
    bool mergeAlpha = false;
    const Matrix* matrix = nullptr;
    const ColorTransform* colorTransform = nullptr;
    const Rectangle* clip = nullptr;
    bool smoothing = false;
    const IntRect* sourceRect = nullptr;
};

// Told of every change of every bitmap before it is made, while it is installed
// (Bitmap::setObserver): the benchmarks record a frame's raster operations with it.
class BitmapObserver {
public:
    virtual ~BitmapObserver() = default;
    virtual void willChange(const Bitmap& target, const BitmapChange& change) = 0;
};

// A picture of premultiplied ARGB32 pixels (alpha in bits 24..31, then red, green, blue), row by
// row without padding. An opaque bitmap keeps every alpha at 255 whatever is drawn into it.
// Colours passed in and out (fill colours, getPixel32/setPixel32) are straight, not premultiplied.
class Bitmap {
public:
    // The largest side and pixel count of a bitmap.
    static constexpr int kMaxSide = 32768;
    static constexpr int64_t kMaxPixels = int64_t{1} << 26;

    Bitmap() = default;
    // A width x height bitmap filled with the straight colour fillArgb (alpha forced to 255 when
    // opaque). A size of 0 or less in either direction makes an empty bitmap; one beyond kMaxSide
    // or kMaxPixels throws ArgumentError.
    Bitmap(int width, int height, bool transparent = true, uint32_t fillArgb = 0xFFFFFFFF);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool transparent() const { return mTransparent; }
    bool empty() const { return mWidth <= 0 || mHeight <= 0; }
    IntRect rect() const { return {0, 0, mWidth, mHeight}; }

    uint32_t* pixels() { return mPixels.data(); }
    const uint32_t* pixels() const { return mPixels.data(); }
    uint32_t* row(int y) { return mPixels.data() + static_cast<size_t>(y) * static_cast<size_t>(mWidth); }
    const uint32_t* row(int y) const {
        return mPixels.data() + static_cast<size_t>(y) * static_cast<size_t>(mWidth);
    }

    // Straight ARGB of one pixel; 0 outside the bitmap.
    uint32_t getPixel32(int x, int y) const;
    // Sets one pixel from a straight ARGB colour; ignored outside the bitmap.
    void setPixel32(int x, int y, uint32_t argb);

    // Replaces the pixels of the rectangle (clipped to the bitmap) by the straight colour.
    void fillRect(const IntRect& rect, uint32_t argb);

    // Copies the source rectangle to destX/destY. With mergeAlpha the source is blended over the
    // destination; without, it replaces it. Both rectangles are clipped to their bitmaps.
    void copyPixels(const Bitmap& source, const IntRect& sourceRect, int destX, int destY,
                    bool mergeAlpha = false);

    // Copies one channel of the source rectangle into another channel here, on straight values.
    void copyChannel(const Bitmap& source, const IntRect& sourceRect, int destX, int destY,
                     Channel sourceChannel, Channel destChannel);

    // Applies a colour transform to the rectangle in place.
    void applyColorTransform(const IntRect& rect, const ColorTransform& transform);

    // Draws source through the matrix, blended over this bitmap (source-over). The colour
    // transform applies to straight source values before blending; a NaN multiplier counts as 0
    // and every resulting channel is clamped to 0..255. Sampling takes pixel centres at +0.5;
    // outside its source a picture is transparent. smoothing selects bilinear sampling, else
    // nearest. clip, when given, limits the pixels touched (in this bitmap's pixels). sourceRect,
    // when given, draws only that part of source as a picture of its own, whose top-left corner
    // is the matrix's origin.
    void draw(const Bitmap& source, const Matrix& matrix, const ColorTransform* colorTransform = nullptr,
              const Rectangle* clip = nullptr, bool smoothing = false, const IntRect* sourceRect = nullptr);

    // The plain per-pixel implementation of draw, kept as the reference the fast path is tested
    // against.
    void drawReference(const Bitmap& source, const Matrix& matrix,
                       const ColorTransform* colorTransform = nullptr, const Rectangle* clip = nullptr,
                       bool smoothing = false, const IntRect* sourceRect = nullptr);

    // Straight ARGB copies of all pixels, for encoders and tests, and the way back.
    std::vector<uint32_t> toStraightArgb() const;
    static Bitmap fromStraightArgb(int width, int height, const uint32_t* argb, bool transparent = true);

    bool operator==(const Bitmap&) const = default;

    // Installs the one observer of all bitmaps (null removes it); the rasteriser runs on one thread.
    static void setObserver(BitmapObserver* observer) { sObserver = observer; }

private:
    void notify(const BitmapChange& change) const {
        if (sObserver != nullptr) {
            sObserver->willChange(*this, change);
        }
    }

    static inline BitmapObserver* sObserver = nullptr;
    int mWidth = 0;
    int mHeight = 0;
    bool mTransparent = true;
    std::vector<uint32_t> mPixels;
};

} // namespace platform
