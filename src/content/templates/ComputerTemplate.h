#pragma once

namespace sl {

class ItemSO;

void FurnishComputer(ItemSO& item);

}  // namespace sl
