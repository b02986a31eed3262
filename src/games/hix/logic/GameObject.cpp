/*
 * Moves the drawing origin to an object's corner and back; call EndDraw only after BeginDraw
 * returned true, with mX unchanged.
 */
#include "games/hix/logic/GameObject.h"

#include "framework/graphics/Graphics2D.h"

namespace hix {

void GameObject::MakeParentGraphicsFrame(framework::Graphics2D&) {}

bool GameObject::BeginDraw(framework::Graphics2D& g) {
    if (!mVisible) {
        return false;
    }
    g.translate(mX, mY);
    return true;
}

void GameObject::EndDraw(framework::Graphics2D& g) {
    g.translate(-mX, -mY);
}

} // namespace hix
