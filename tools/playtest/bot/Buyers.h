#pragma once

#include <optional>
#include <vector>

#include "game/core/Order.h"
#include "game/world/ItemBox.h"
#include "playtest/Playtest.h"

namespace sl::bot {

/// How many units the visiting buyer wants of what the carton holds; nothing if it holds too few, or something else.
std::optional<size_t> WantedFrom(const ItemBox& carton);
/// A carton for each open line that has none yet, where the shelves have room for the rest of it.
std::vector<Order> OrdersForBuyer();
/// Hands over the carried carton.
void Deliver(Playtest& test);

}  // namespace sl::bot
