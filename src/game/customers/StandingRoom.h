#pragma once

#include "engine/core/Math.h"

namespace sl {

/// Someone could stand here without being inside a carton or a piece of furniture. The floor's map leaves cartons
/// out, and lets customers come close to furniture.
bool HasRoomToStand(Vec3 spot);
/// `spot`, or failing that the nearest walkable place with room to stand within `reach` of it; `spot` if none has.
Vec3 RoomToStandNear(Vec3 spot, float reach);

}  // namespace sl
