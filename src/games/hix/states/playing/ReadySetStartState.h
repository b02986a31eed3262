#pragma once

#include <memory>

#include "platform/Geometry.h"

#include "games/hix/states/playing/LeadInState.h"

namespace framework {
class FontInst;
class ImageInst;
} // namespace framework

namespace hix {

// "ReadySetStart": the ready, set and plant captions, counted in updates.
class ReadySetStartState : public LeadInState {
public:
    static constexpr double READY_START = 0;
    static constexpr double READY_DURATION = 60;
    static constexpr double READY_SCALE = 0.1;
    static constexpr double SET_START = 60;
    static constexpr double SET_DURATION = 60;
    static constexpr double SET_SCALE = 0.1;
    static constexpr double PLANT_START = 120;
    static constexpr double PLANT_DURATION = 80;
    static constexpr double PLANT_SCALE = 0.3;

    explicit ReadySetStartState(HixApp& theApp);
    ~ReadySetStartState() override;

    void onEnter() override;
    void draw(framework::Graphics2D& g) override;

    // For the tests: the caption shown and its scale.
    const framework::ImageInst* CurrentText() const { return mCurrentText; }
    double TextScale() const { return mTextScale; }

protected:
    void Step() override;

private:
    // Makes the captions once, on the first entry.
    void init();

    std::unique_ptr<framework::ImageInst> mReadyText;
    std::unique_ptr<framework::ImageInst> mSetText;
    std::unique_ptr<framework::ImageInst> mPlantText;
    framework::ImageInst* mCurrentText = nullptr;
    double mTextScale = 1;
    double mTimer = 0;
    std::shared_ptr<framework::FontInst> mFont;
    platform::Rectangle mScreenBounds{0, 0, 540, 405};
    platform::Rectangle mTextBounds;
    bool mInited = false;
};

} // namespace hix
