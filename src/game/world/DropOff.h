#pragma once

#include "engine/core/Math.h"

namespace sl {

class GameObject;
class ItemSO;
class Pickable;

/// Makes an item at `spot` and lets it fall. When something is in the way it takes the nearest free place beside or
/// above, so that a big order piles up instead of bursting apart.
Pickable& DropOff(const ItemSO& item, Vec3 spot, Quat rotation);
/// The same for an object that has been made already, and stands at `spot`.
Pickable& DropOff(GameObject& object, Vec3 spot);

}  // namespace sl
