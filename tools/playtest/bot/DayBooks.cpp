#include "playtest/bot/DayBooks.h"

#include <fmt/core.h>

#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/world/StoreProperties.h"
#include "playtest/Ledger.h"
#include "playtest/Registry.h"

namespace sl::bot {
namespace {

/// Successful payments at every till since the launch.
int SalesMade() {
    int sales = 0;
    Scene::Current().Root().ForEach<CashierTable>([&](const CashierTable& table) { sales += table.checkoutCount; });
    return sales;
}

int UnitsInBaskets() {
    int units = 0;
    Scene::Current().Root().ForEach<NPC>([&](const NPC& npc) {
        units += int(std::ranges::count_if(npc.collectedItems, [](const Ref<Item>& unit) { return bool(unit); }));
    });
    return units;
}

}  // namespace

DayBooks::DayBooks() {
    Ledger& ledger = Scene::Get<Ledger>();
    // Units in baskets are counted as they are, units taken as stock was last taken: take stock now.
    ledger.CatchUp();
    salesBooked = ledger.SalesBooked();
    salesMade = SalesMade();
    unitsSold = ledger.UnitsSold();
    unitsTaken = ledger.UnitsTaken();
    unitsWalkedOut = ledger.UnitsWalkedOut();
    unitsInBaskets = UnitsInBaskets();
}

void DayBooks::Close() {
    // Cash against the journal is the books' own law, held to every frame.
    Ledger& ledger = Scene::Get<Ledger>();
    ledger.CatchUp();
    const int booked = ledger.SalesBooked() - salesBooked, made = SalesMade() - salesMade;
    if (booked != made)
        FailCommand(fmt::format("the journal holds {} sales of the day, the tills made {}", booked, made));
    const int taken = ledger.UnitsTaken() - unitsTaken, sold = ledger.UnitsSold() - unitsSold,
              walkedOut = ledger.UnitsWalkedOut() - unitsWalkedOut, waiting = UnitsInBaskets() - unitsInBaskets;
    if (taken != sold + walkedOut + waiting) {
        FailCommand(
            fmt::format("{} units left the shelves for baskets, but {} were sold, {} went unpaid and {} more "
                        "are in baskets",
                        taken, sold, walkedOut, waiting));
    }
}

}  // namespace sl::bot
