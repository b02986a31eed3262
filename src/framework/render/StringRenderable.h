#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"

#include "framework/render/Renderable.h"

namespace framework {

class FontInst;
class ImageInst;

// A text block: a text wrapped into a box and rendered once into a cached image, rendered again
// whenever its text, font, box or justification changes. It stands in render lists and is drawn
// directly by widgets (the text button's label).
class StringRenderable : public Renderable {
public:
    static constexpr const char* JUSTIFY_LEFT = "left";
    static constexpr const char* JUSTIFY_CENTER = "center";
    static constexpr const char* JUSTIFY_RIGHT = "right";

    explicit StringRenderable(double depth = 0);

    // Each renders the block again at once.
    void setText(std::string text);
    void setFont(std::shared_ptr<FontInst> font);
    // "left", "center" or "right"; any other text centres.
    void setJustification(std::string justification);
    void setBounds(double x, double y, double width, double height);

    // Move the box only: the block stays where it was drawn until its next rendering.
    void setX(double value) { mBounds.x = value; }
    void setY(double value) { mBounds.y = value; }

    // The tint (alpha, red, green, blue multipliers), applied to the cached image at once and kept
    // for every later rendering. A block never tinted draws untinted.
    void setColor(double a, double r, double g, double b);
    // A finished block reports itself disposable; false revives it.
    void setDead(bool dead) { mDead = dead; }

    bool getIsDisposable() const override { return mDead; }
    bool getIsVisible() const override { return true; }
    void update() override {}
    // Copies the cached image unscaled and unclipped to the context's translation plus the text
    // position.
    void draw(Graphics2D& g) override;
    double getDepth() const override { return mDepth; }
    std::string toString() const override;

    // Where the cached image is drawn: its corner and size; null when there is nothing to draw.
    const platform::Rectangle& textBounds() const { return mTextBounds; }
    const ImageInst* textImage() const { return mTextImage.get(); }

private:
    void render();

    std::string mText;
    std::shared_ptr<FontInst> mFont;
    platform::Rectangle mBounds;
    std::string mJustify = JUSTIFY_CENTER;
    double mDepth;
    bool mDead = false;
    std::unique_ptr<ImageInst> mTextImage;
    platform::Rectangle mTextBounds;
    bool mTinted = false;
    double mImageAlpha = 1;
    double mImageRed = 1;
    double mImageGreen = 1;
    double mImageBlue = 1;
};

} // namespace framework
