#pragma once

#include <memory>
#include <string>

#include "framework/render/Renderable.h"

namespace framework {
class ImageInst;
}

namespace hix {

// The render-list entry of an image, copied at its own position each frame. Its owner hides it by
// setting dead and shows it again by clearing the flag and adding the same entry to the list.
class ImageRenderable : public framework::Renderable {
public:
    explicit ImageRenderable(std::shared_ptr<framework::ImageInst> theImage, double theDepth = 0);

    bool getIsDisposable() const override { return mDead; }
    bool getIsVisible() const override { return true; }
    void draw(framework::Graphics2D& g) override;
    void update() override {}
    double getDepth() const override { return mDepth; }
    std::string toString() const override;

    void dead(bool theDead) { mDead = theDead; }
    const std::shared_ptr<framework::ImageInst>& image() const { return mImage; }

private:
    const std::shared_ptr<framework::ImageInst> mImage;
    const double mDepth;
    bool mDead = false;
};

} // namespace hix
