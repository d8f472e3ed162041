#pragma once

#include "engine/core/Math.h"

namespace sl {

/// Someone could stand here: on walkable floor, and not inside a carton or a piece of furniture. The floor's map leaves
/// cartons out, and lets customers come close to furniture.
bool CanStandAt(Vec3 spot);
/// `spot`, or failing that the nearest place within `reach` of it where someone could stand; `spot` if there is none.
Vec3 RoomToStandNear(Vec3 spot, float reach);

}  // namespace sl
