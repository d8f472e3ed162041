#pragma once

#include "engine/core/Math.h"

namespace sl {

class ItemSO;
class Pickable;

/// Makes an item at `spot` and lets it fall. When something is in the way it takes the nearest free place beside or
/// above, so that a big order piles up instead of bursting apart.
Pickable& DropOff(const ItemSO& item, Vec3 spot, Quat rotation);

}  // namespace sl
