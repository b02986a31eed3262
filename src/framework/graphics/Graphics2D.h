#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

#include "framework/graphics/GraphicsState.h"

namespace framework {

class FontInst;
class ImageInst;

// The drawing context over one target bitmap: a current state (matrix, clip, font) on a pooled
// stack, and the ways of drawing into the target. Nothing allocates per call: the state pool grows
// only when the nesting goes deeper than ever before, the fill scratch only for a larger fill.
class Graphics2D {
public:
    // Bottom state: identity matrix, clip = the whole target, no font. The target must outlive
    // the context.
    explicit Graphics2D(platform::Bitmap& data);
    Graphics2D(const Graphics2D&) = delete;
    Graphics2D& operator=(const Graphics2D&) = delete;

    platform::Bitmap& data() { return *mData; }
    GraphicsState& state() { return *mState; }
    const GraphicsState& state() const { return *mState; }

    // The new current state is a copy of the current one.
    void pushState();
    // Back to the state below; throws an Error with nothing pushed.
    void popState();
    // Back to the bottom state, set to identity, the whole target and no font.
    void reset();

    // Each acts after the existing transform, in device pixels.
    void translate(double tX, double tY);
    void scale(double sX, double sY);
    // The given matrix applies first, then the current one.
    void transform(const platform::Matrix& matrix);
    void setTransform(const platform::Matrix& matrix);
    platform::Matrix getTransform() const { return mState->affineMatrix; }
    void identity();

    // Device pixels; with clear false the clip becomes its common part with the rectangle.
    void setClipRect(double x, double y, double w, double h, bool clear = true);
    void clearClipRect();

    void setFont(std::shared_ptr<FontInst> font);
    // Draws the text with the current font, if any; the font clips each glyph to the current clip.
    void drawString(const std::string& str, double x, double y);

    // The image's cel through the current matrix with (x, y) added to its translation, unscaled;
    // clipped, tinted while the image's useColor is set, smoothed while its doSmoothing is set.
    void drawImage(const ImageInst& img, double x = 0, double y = 0);
    // The image's cel unscaled and unclipped, its top-left at the matrix translation + (tX, tY) +
    // the image's destPt, rounded to the nearest pixel; tinted while useColor is set.
    void blitImage(const ImageInst& img, double tX = 0, double tY = 0);
    // blitImage of only the part (a rectangle of the cel) outside which the cel is transparent: the
    // same pixels, without going over the transparent rest.
    void blitImage(const ImageInst& img, double tX, double tY, const platform::IntRect& part);
    // Blends the packed straight ARGB colour over a device rectangle, whose edges round to the
    // nearest pixel; the matrix and the clip do not apply.
    void fillRect(double x, double y, double w, double h, uint32_t color);

private:
    platform::Bitmap* mData;
    std::vector<std::unique_ptr<GraphicsState>> stateStack;
    size_t stackPos = 0;
    GraphicsState* mState;

    // Fills are blended by copying from this; shared by every context, it grows to the largest
    // fill any target has needed.
    static platform::Bitmap mScratchData;
};

} // namespace framework
