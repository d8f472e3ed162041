#pragma once

#include "game/world/FireObject.h"
#include "game/world/Trash.h"

// What customers do to the main store, on demand: for the stages and the tests.

namespace sl {

/// A piece of litter of any kind, just above a place on the floor.
Trash& DropLitter(Vec3 place);
FireObject& Ignite(Pickable& object);

}  // namespace sl
