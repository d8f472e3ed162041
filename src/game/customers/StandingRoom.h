#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace sl {

class StoreProperties;

/// Someone could stand here: on walkable floor, and not inside a carton or a piece of furniture. The floor's map leaves
/// cartons out, and lets customers come close to furniture.
bool CanStandAt(Vec3 spot);
/// `spot`, or failing that the nearest place within `reach` of it that `fits`; `spot` if there is none.
Vec3 RoomToStandNear(Vec3 spot, float reach, const std::function<bool(Vec3)>& fits = CanStandAt);
/// A shopper has made a place before a shelf their own on or beside `spot`.
bool HeldByAShopper(Vec3 spot);
/// Someone waits in a queue of `store` on or beside `spot`, or is on the way to a place there.
bool HeldByAQueue(const StoreProperties& store, Vec3 spot);

}  // namespace sl
