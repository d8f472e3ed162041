#pragma once

#include "engine/scene/GameObject.h"

namespace sl {

class ItemSO;

/// Gives the catalog entry its template and its icon.
void FurnishSlotMachine(ItemSO& item);

/// The free machine in its glass case, on the pavement.
void BuildGlassCase(GameObject& root, const ItemSO& slotMachine);

}  // namespace sl
