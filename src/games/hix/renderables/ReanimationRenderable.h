#pragma once

#include <memory>
#include <string>

#include "framework/render/Renderable.h"

namespace framework {
class Reanimation;
}

namespace hix {

// The render-list entry of a free-standing animation; made lerped it draws interpolated under the
// identity transform at full opacity. The depth has no default.
class ReanimationRenderable : public framework::Renderable {
public:
    ReanimationRenderable(std::shared_ptr<framework::Reanimation> theReanim, double theDepth,
                          bool theLerped = false);

    bool getIsDisposable() const override;
    bool getIsVisible() const override { return true; }
    void draw(framework::Graphics2D& g) override;
    void update() override;
    double getDepth() const override { return mDepth; }
    std::string toString() const override;

private:
    const std::shared_ptr<framework::Reanimation> mReanim;
    const double mDepth;
    const bool mLerped;
};

} // namespace hix
