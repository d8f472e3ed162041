#pragma once

#include "content/models/upkeep/CleaningModels.h"
#include "game/core/ItemSO.h"

// Each of these gives a catalog entry its template and its icon. A kit has only an icon: its parts are entries too.

namespace sl {

void FurnishLitter(ItemSO& item, Litter kind);
void FurnishBin(ItemSO& item);
void FurnishBucket(ItemSO& item);
void FurnishMop(ItemSO& item);
void FurnishCleaningKit(ItemSO& item);
void FurnishExtinguisher(ItemSO& item);
void FurnishExtinguisherRack(ItemSO& item);
void FurnishExtinguisherKit(ItemSO& item);

}  // namespace sl
