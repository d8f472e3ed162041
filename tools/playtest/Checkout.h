#pragma once

#include "playtest/Playtest.h"

// Works a checkout table by touches alone.

namespace sl {

class CashierTable;

/// The store's first checkout table. Fails the command, in words, when none stands in the store.
CashierTable& FirstCheckout();
/// Taps a point of the world where it is on the screen.
void TapInWorld(Playtest& test, Vec3 point);
/// Walks up to the table and taps it.
void EnterCheckout(Playtest& test, const CashierTable& table);
/// From the checkout view, does the next thing that the sale needs: scans a unit, takes the cash or card, or fills in
/// the board. False, and no time passes, when there is nothing to do or a panel is in the way.
bool ServeStep(Playtest& test, const CashierTable& table);

}  // namespace sl
