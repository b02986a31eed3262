#pragma once

#include <memory>
#include <string>

#include "framework/render/Renderable.h"

namespace hix {
class Coin;
}

namespace hix {

// The render-list entry of one Coin: it forwards the list's update and draw, and is finished
// once its object is.
class CoinRenderable : public framework::Renderable {
public:
    explicit CoinRenderable(std::shared_ptr<Coin> theObject, double theDepth = 0);

    bool getIsDisposable() const override;
    bool getIsVisible() const override;
    void draw(framework::Graphics2D& g) override;
    void update() override;
    double getDepth() const override { return mDepth; }
    std::string toString() const override;

private:
    const std::shared_ptr<Coin> mObject;
    const double mDepth;
};

} // namespace hix
