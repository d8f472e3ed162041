#pragma once

#include "game/core/SceneReferences.h"

namespace sl {

/// Gives the spawner its customers, and the places they come from.
void BuildCustomers(GameObject& root, SceneReferences& refs);

}  // namespace sl
