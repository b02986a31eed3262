#pragma once

#include <cstdint>

#include "games/hix/logic/Plants/Wallnut.h"

namespace hix {

// A red bowling nut that blows up at its first hit. It keeps rolling while the lawn stands still
// and keeps its tint for life.
class ExplodoNut : public Wallnut {
public:
    ExplodoNut(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void Update() override;
    void AnimateNuts() override;
};

} // namespace hix
