/*
 * Uncovers the sod on the levels that have it to roll, by moving the board's mSodPosition from 0
 * to 1000 with the clock. The roll animations and dirt particles are started once, at the
 * beginning, and then run from the board's render manager. If mSodTime is zero, the first step
 * already goes on to SlideUIState.
 */
#include "games/hix/states/playing/SodRollState.h"

#include <memory>

#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/particles/ParticleSystem.h"
#include "framework/resources/reanimator/Reanimation.h"
#include "framework/resources/reanimator/Reanimator.h"
#include "framework/states/IStateManager.h"

#include "games/hix/HixApp.h"
#include "games/hix/HixFoleyType.h"
#include "games/hix/logic/Board.h"
#include "games/hix/logic/RuvCommon.h"
#include "games/hix/renderables/ParticleRenderable.h"
#include "games/hix/renderables/ReanimationRenderable.h"
#include "games/hix/resources/HixParticles.h"
#include "games/hix/resources/HixReanims.h"

namespace hix {

namespace {

struct Spot {
    int32_t x = 0;
    int32_t y = 0;
};

// The count tells how many of the two slots in each array are used; level 1 uses one and leaves
// the second at 0, 0.
struct SodRow {
    int32_t level;
    int32_t count;
    Spot rolls[2];
    Spot dirt[2];
};

// The levels here have to agree with those LevelIntroState gives a nonzero mSodTime. One missing
// from this table would uncover its sod without a roll or dirt.
constexpr SodRow SOD_ROWS[] = {
    {.level = 1, .count = 1, .rolls = {{.x = -5, .y = 15}}, .dirt = {{.x = 20, .y = 260}}},
    {.level = 2,
     .count = 2,
     .rolls = {{.x = -5, .y = -54}, {.x = -5, .y = 90}},
     .dirt = {{.x = 20, .y = 200}, {.x = 20, .y = 350}}},
    {.level = 4,
     .count = 2,
     .rolls = {{.x = -7, .y = -118}, {.x = -7, .y = 152}},
     .dirt = {{.x = 20, .y = 141}, {.x = 20, .y = 412}}},
};

} // namespace

void SodRollState::onEnter() {
    app.mCutsceneTime = 0;
}

void SodRollState::Step() {
    const int32_t clock = AdvanceClock();
    if (app.mSodTime == 0) {
        app.stateManager().changeState(HixApp::STATE_SLIDE_UI);
        // Without this return the step would go on to overwrite the full 1000 that LevelIntroState
        // set on these levels, and the sod would vanish.
        return;
    }
    // The motion is linear over 2010 ms: at 1170 the clock is 670 ms in, a third of the way, for a
    // position of about 333.
    app.mBoard->mSodPosition =
        RuvCommon::RuvAnimateCurve(TimeRollSodStart, TimeRollSodEnd, clock, 0, 1000, RuvCommon::CURVE_LINEAR);
    // The clock starts at 0 and grows by 10, so it meets 500 exactly once, and the rolls are not
    // started twice. The same holds for the end at 2510, which must stay a multiple of 10.
    if (clock == TimeRollSodStart) {
        app.foleyManager().playFoley(HixFoleyType::DIGGER);
        StartRolls();
    }
    if (clock == TimeRollSodEnd) {
        app.stateManager().changeState(HixApp::STATE_SLIDE_UI);
    }
}

void SodRollState::StartRolls() {
    Board& board = *app.mBoard;
    for (const SodRow& row : SOD_ROWS) {
        if (row.level != board.mLevel) {
            continue;
        }
        for (int32_t i = 0; i < row.count; ++i) {
            std::shared_ptr<framework::Reanimation> roll =
                app.reanimator().createReanimation(HixReanims::REANIM_SODROLL);
            roll->setAnimRate(24);
            roll->setCurrentTrack("SodRoll");
            // The roll plays a single time and then ends by itself, so this state keeps no pointer
            // for stopping it.
            roll->setLoopType(framework::Reanimation::LOOP_TYPE_ONCE_AND_DIE);
            roll->setX(row.rolls[i].x);
            roll->setY(row.rolls[i].y);
            board.mRenderManager.add(std::make_shared<ReanimationRenderable>(roll, 0, true));

            std::shared_ptr<framework::ParticleSystem> dirt =
                app.particleManager().spawnParticleSystem(HixParticles::PARTICLE_SODROLL);
            dirt->setPosition(row.dirt[i].x, row.dirt[i].y);
            board.mRenderManager.add(std::make_shared<ParticleRenderable>(dirt, Board::RENDER_LAYER_TOP));
        }
    }
}

} // namespace hix
