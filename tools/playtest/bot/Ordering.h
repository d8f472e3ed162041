#pragma once

#include "game/core/Order.h"
#include "playtest/Playtest.h"

namespace sl::bot {

/// Opens the computer from the HUD unless it is open, and buys one cartful.
void BuyCart(Playtest& test, const std::vector<Order>& orders);
/// Taps the Buy button of a card on one of the management page's lists: ("LicensesTab", "LicenseSnacks").
void BuyCard(Playtest& test, std::string_view tab, const std::string& card);

}  // namespace sl::bot
