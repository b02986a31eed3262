#pragma once

#include <memory>
#include <string>

#include "framework/render/Renderable.h"

namespace hix {
class LawnMower;
}

namespace hix {

// The render-list entry of one LawnMower: it forwards the list's update and draw, and is finished
// once its object is. A mower's entry is hidden while the mower is.
class LawnMowerRenderable : public framework::Renderable {
public:
    explicit LawnMowerRenderable(std::shared_ptr<LawnMower> theObject, double theDepth = 0);

    bool getIsDisposable() const override;
    bool getIsVisible() const override;
    void draw(framework::Graphics2D& g) override;
    void update() override;
    double getDepth() const override { return mDepth; }
    std::string toString() const override;

private:
    const std::shared_ptr<LawnMower> mObject;
    const double mDepth;
};

} // namespace hix
