/*
 * Runs a shared animation as its own render list entry, drawn in one of two ways fixed at
 * construction. Updating is the same for both, and the animation's mIsDead flag ends the entry.
 */
#include "games/hix/renderables/ReanimationRenderable.h"

#include <utility>

#include "platform/Geometry.h"
#include "platform/Numbers.h"

#include "framework/resources/reanimator/Reanimation.h"

namespace hix {

namespace {
// Shared by every lerped entry.
const platform::Matrix IDENTITY{};
} // namespace

ReanimationRenderable::ReanimationRenderable(std::shared_ptr<framework::Reanimation> theReanim,
                                             double theDepth, bool theLerped)
    : mReanim(std::move(theReanim)), mDepth(theDepth), mLerped(theLerped) {}

bool ReanimationRenderable::getIsDisposable() const {
    return mReanim->mIsDead;
}

void ReanimationRenderable::draw(framework::Graphics2D& g) {
    if (mLerped) {
        // The transform is passed by address, so one constant matrix serves all lerped entries
        // without building one per frame.
        mReanim->drawLerp(g, &IDENTITY, 1);
    } else {
        mReanim->draw(g);
    }
}

void ReanimationRenderable::update() {
    mReanim->update();
}

std::string ReanimationRenderable::toString() const {
    return "Reanim@" + platform::formatNumber(mDepth);
}

} // namespace hix
