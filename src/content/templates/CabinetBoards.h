#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

/// The boards that hide whatever stands wholly behind a fridge or beyond its flanks: its whole outline from behind,
/// which is also what hides its units from there, and each flank.
void AddFridgeBoards(GameObject& cabinet, int bays);

}  // namespace sl
