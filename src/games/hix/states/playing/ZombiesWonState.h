#pragma once

#include <cstdint>
#include <memory>

#include "platform/Geometry.h"

#include "framework/states/IState.h"

namespace framework {
class ImageInst;
}

namespace hix {

class HixApp;

// The state "ZombiesWon": a zombie has entered the house. The lawn slides to the house, the
// zombie walks in, chomps and a scream, the picture grows and shakes, then the dialog. The clock
// is the application's cut-scene clock, in milliseconds.
class ZombiesWonState : public framework::IState {
public:
    static constexpr int32_t TIME_PAN_RIGHT_START = 1500;
    static constexpr int32_t TIME_PAN_RIGHT_END = TIME_PAN_RIGHT_START + 2000;
    static constexpr int32_t TIME_GRAPHIC_START = TIME_PAN_RIGHT_START + 2500;
    static constexpr int32_t TIME_GRAPHIC_SHAKE = TIME_GRAPHIC_START + 1000;
    static constexpr int32_t TIME_GRAPHIC_SHAKE_END = TIME_GRAPHIC_SHAKE + 1000;
    static constexpr int32_t TIME_GRAPHIC_END = TIME_GRAPHIC_SHAKE_END + 3000;
    static constexpr int32_t TIME_END = TIME_GRAPHIC_END;
    static constexpr int32_t TIME_CHOMP_1 = 3100;
    static constexpr int32_t TIME_CHOMP_2 = 3600;

    explicit ZombiesWonState(HixApp& app);
    ~ZombiesWonState() override;

    void update() override;
    void onPop() override {}
    void draw(framework::Graphics2D& g) override;
    void onPush() override {}
    void onEnter() override;
    void onExit() override {}

    std::unique_ptr<framework::ImageInst> mZombiesWon;
    double mImageScale = 1;
    double mImageOffsetX = 0;
    double mImageOffsetY = 0;
    platform::Rectangle mImageBounds;
    platform::Rectangle mScreenBounds{0, 0, 540, 405};

private:
    HixApp& app;
};

} // namespace hix
