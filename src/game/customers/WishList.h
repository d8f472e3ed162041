#pragma once

#include <vector>

#include "game/customers/NPC.h"

namespace sl {

struct DisplayedProduct;

/// One to six units, and fewer in a store that shows little. Empty when nothing is on display.
std::vector<NPC::WantedItem> DrawWantedItems(const std::vector<DisplayedProduct>& displayed);
/// One to six plays. Empty when there is no machine.
std::vector<NPC::WantedMachine> DrawWantedMachines(const std::vector<Ref<CustomerInteractableMachine>>& machines);

}  // namespace sl
