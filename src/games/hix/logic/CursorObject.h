#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "games/hix/logic/GameObject.h"

namespace framework {
class ImageInst;
}

namespace hix {

class Coin;

// What the cursor holds: nothing, a seed from a packet or from a usable seed coin, the shovel.
// mX, mY follow the pointer.
class CursorObject : public GameObject {
public:
    CursorObject(HixApp* theApp, Board* theBoard);
    ~CursorObject() override;

    // Visible again, at the widget manager's last pointer position.
    void update();
    // The small shovel 41 pixels above the pointer, or the carried plant's picture centred on it.
    void draw(framework::Graphics2D& g);

    int32_t mCursorType = CURSOR_TYPE_NORMAL;
    int32_t mType = SEED_NONE;
    int32_t mSeedBankIndex = -1;
    // The usable seed coin the plant came from; it may die while held, so it is checked at use.
    std::weak_ptr<Coin> mCoin;
    std::unique_ptr<framework::ImageInst> mShovelImage;
    std::map<int32_t, std::unique_ptr<framework::ImageInst>> mSeedImages;
};

} // namespace hix
