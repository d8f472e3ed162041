#pragma once

namespace sl {

class ItemSO;

void FurnishCashierTable(ItemSO& item);

}  // namespace sl
