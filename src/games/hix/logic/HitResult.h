#pragma once

#include "games/hix/logic/BoardConstants.h"

namespace hix {

class GameObject;
class GridItem;

// What a hit test found: the object (a plant, coin, seed packet, or vase) and its kind. The record
// lives only for the click or tick that filled it, while the board holds every object it names.
struct HitResult {
    // A plant, coin or seed packet; null for a vase (see mGridItem) and when nothing was hit.
    GameObject* mObject = nullptr;
    // The vase hit; grid items are no GameObject.
    GridItem* mGridItem = nullptr;
    int mObjectType = BoardConstants::OBJECT_TYPE_NONE;
};

} // namespace hix
