#pragma once

#include <memory>
#include <string>

#include "framework/render/Renderable.h"

namespace hix {
class Zombie;
}

namespace hix {

// The render-list entry of one Zombie: it forwards the list's update and draw, and is finished
// once its object is.
class ZombieRenderable : public framework::Renderable {
public:
    explicit ZombieRenderable(std::shared_ptr<Zombie> theObject, double theDepth = 0);

    bool getIsDisposable() const override;
    bool getIsVisible() const override;
    void draw(framework::Graphics2D& g) override;
    void update() override;
    double getDepth() const override { return mDepth; }
    std::string toString() const override;

private:
    const std::shared_ptr<Zombie> mObject;
    const double mDepth;
};

} // namespace hix
