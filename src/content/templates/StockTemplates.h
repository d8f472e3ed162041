#pragma once

#include "game/core/ItemSO.h"

// Each of these gives a catalog entry its template and its icon. Nothing is modelled until one of them is used.

namespace sl {

/// One or two bays wide.
void FurnishShelf(ItemSO& item, int bays);
void FurnishFridge(ItemSO& item);
void FurnishDoubleFridge(ItemSO& item);
void FurnishFreezer(ItemSO& item);
void FurnishRack(ItemSO& item);
/// The entry is named after its BoxType.
void FurnishCarton(ItemSO& item);

}  // namespace sl
