#pragma once

#include "content/level/SetPiece.h"

namespace sl {

/// Everything outside the shop: the ground, the road, the neighbours, the park and the town beyond.
const SetPiece& StreetScenery();

}  // namespace sl
