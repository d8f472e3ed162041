#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/Order.h"

// What a sensible shopkeeper would buy now. Nothing here touches the game.

namespace sl::bot {

/// A card of the computer's management page.
struct Upgrade {
    const char* tab;
    std::string card;
};

/// The cheapest license or room that the level allows, and that leaves enough to stock the shelves.
std::optional<Upgrade> NextUpgrade();
/// Furniture that the shop lacks and can afford, then what the visiting buyer asks for, then a carton for each empty
/// face as far as the cash goes.
std::vector<Order> ShoppingList();

}  // namespace sl::bot
