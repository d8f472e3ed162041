#pragma once

#include "content/level/Scenery.h"

namespace sl {

/// Everything outside the shop: the ground, the road, the neighbours, the park and the town beyond.
const Scenery& StreetScenery();

}  // namespace sl
