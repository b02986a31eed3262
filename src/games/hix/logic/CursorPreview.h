#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "games/hix/logic/GameObject.h"

namespace framework {
class ImageInst;
}

namespace hix {

// The planting preview: the carried seed's picture at alpha 0.5 on the cell under the pointer,
// shown only where the planting rules answer "ok". mX, mY is the cell's corner.
class CursorPreview : public GameObject {
public:
    CursorPreview(HixApp* theApp, Board* theBoard);
    ~CursorPreview() override;

    void update();
    void draw(framework::Graphics2D& g);

    int32_t mGridX = 0;
    int32_t mGridY = 0;
    // Half-transparent plant pictures, fetched on first use.
    std::map<int32_t, std::unique_ptr<framework::ImageInst>> mSeedImages;
};

} // namespace hix
