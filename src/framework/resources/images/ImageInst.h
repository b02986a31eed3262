#pragma once

#include <memory>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

#include "framework/graphics/Graphics2D.h"
#include "framework/resources/images/ImageData.h"

namespace framework {

// One use of a shared image: its own current cel, colour multipliers, flags and destination over
// cels that every instance of the same data shares.
class ImageInst {
public:
    // Throws an Error for data without cels.
    explicit ImageInst(std::shared_ptr<ImageData> data);

    // Selects cel n; throws an Error when there is no such cel, leaving the instance unchanged.
    void setFrame(int n);
    // Selects cel frame + col + row x cols, clamped to the cels there are.
    void setFrame(int frame, int col, int row);

    const platform::Bitmap& pixels() const { return *mPixels; }
    int width() const { return mPixels->width(); }
    int height() const { return mPixels->height(); }
    platform::IntRect srcRect() const { return mPixels->rect(); }
    // A context over the cel that is current at the first call; the same context afterwards, even
    // once another cel is selected.
    Graphics2D& graphics();

    // Multipliers, normally 0..1 but not checked: above 1 brightens.
    void setColor(double a, double r, double g, double b);
    double alpha() const { return mColorTransform.alphaMultiplier; }
    double red() const { return mColorTransform.redMultiplier; }
    double green() const { return mColorTransform.greenMultiplier; }
    double blue() const { return mColorTransform.blueMultiplier; }
    // The multipliers as the draws apply them while useColor is set.
    const platform::ColorTransform& colorTransform() const { return mColorTransform; }

    double x() const { return destPt.x; }
    double y() const { return destPt.y; }
    void setX(double value) { destPt.x = value; }
    void setY(double value) { destPt.y = value; }

    const std::shared_ptr<ImageData>& data() const { return mData; }

    // Added by blitImage to its destination; game code also keeps screen positions in it.
    platform::Point destPt;
    bool useColor = false;
    bool doSmoothing = true;

private:
    void selectCel(int index);

    std::shared_ptr<ImageData> mData;
    int mFrame = 0;
    platform::Bitmap* mPixels = nullptr;
    platform::ColorTransform mColorTransform;
    std::unique_ptr<Graphics2D> mGraphics;
};

} // namespace framework
