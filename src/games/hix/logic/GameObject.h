#pragma once

#include <cstdint>

#include "games/hix/logic/BoardConstants.h"

namespace framework {
class Graphics2D;
}

namespace hix {

class Board;
class HixApp;

// The plain base of plants, zombies, projectiles, coins, the seed bank and its packets and the
// cursor objects: a drawing position, a size, a lawn row and a visibility. The board and the
// application outlive every lawn object, so the back references are plain pointers.
class GameObject : public BoardConstants {
public:
    GameObject() = default;
    virtual ~GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Nothing calls these three; they are kept as the shared drawing frame of lawn objects.
    void MakeParentGraphicsFrame(framework::Graphics2D& g);
    // False when invisible; otherwise translates the context to (mX, mY).
    bool BeginDraw(framework::Graphics2D& g);
    // Translates back by (-mX, -mY).
    void EndDraw(framework::Graphics2D& g);

    Board* mBoard = nullptr;
    HixApp* app = nullptr;
    // Whole pixels: every real stored here goes through ToInt32 (truncation).
    int32_t mX = 0;
    int32_t mY = 0;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mRow = 0;
    int32_t mRenderOrder = 0;
    bool mVisible = true;
};

} // namespace hix
