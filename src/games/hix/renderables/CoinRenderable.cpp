/*
 * Passes the render list's calls on to one shared Coin and keeps no state of its own beyond the
 * depth.
 */
#include "games/hix/renderables/CoinRenderable.h"

#include <utility>

#include "platform/Numbers.h"

#include "games/hix/logic/Coin.h"

namespace hix {

CoinRenderable::CoinRenderable(std::shared_ptr<Coin> theObject, double theDepth)
    : mObject(std::move(theObject)), mDepth(theDepth) {}

bool CoinRenderable::getIsDisposable() const {
    // Asked of the coin each time, so the entry is finished as soon as mDead is set.
    return mObject->mDead;
}

bool CoinRenderable::getIsVisible() const {
    return true;
}

void CoinRenderable::draw(framework::Graphics2D& g) {
    mObject->Draw(g);
}

void CoinRenderable::update() {
    mObject->Update();
}

std::string CoinRenderable::toString() const {
    return "Coin@" + platform::formatNumber(mDepth);
}

} // namespace hix
