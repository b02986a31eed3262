#pragma once

#include <cstdint>
#include <memory>

#include "games/hix/logic/Plants/CPlant.h"

namespace hix {

class Zombie;

// Waits for a zombie to come close, looks at it, leaps up and comes down on it.
class Squash : public CPlant {
public:
    static constexpr int32_t SQUASH_LOOK_TIME = 80;
    static constexpr int32_t SQUASH_PRE_LAUNCH_TIME = 45;
    static constexpr int32_t SQUASH_RISE_TIME = 50;
    static constexpr int32_t SQUASH_FALL_HEIGHT = 120;
    static constexpr int32_t SQUASH_FALL_TIME = 10;
    static constexpr int32_t SQUASH_DONE_TIME = 100;

    Squash(int32_t theCol, int32_t theRow, int32_t theSeedType, HixApp* theApp, Board* theBoard);

    void Update() override;
    void UpdateSquash();
    Zombie* FindSquashTarget();
    void DoSquashDamage();

private:
    // The search itself, giving the board's own handle so that the target can be kept weakly.
    std::shared_ptr<Zombie> FindSquashTargetEntry();
};

} // namespace hix
