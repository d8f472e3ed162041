#pragma once

#include <map>
#include <unordered_map>

#include "engine/scene/Scene.h"
#include "game/world/Item.h"

// The whole game's books, kept from what can be seen of it rather than from the numbers that its rules write: where
// every unit is, frame by frame, what the journal says was booked, and what each customer took and handed over.

namespace sl {

class CashierTable;

/// A payment into or out of the player's cash, as the journal has it.
struct Booking {
    double amount;
    std::string placement;
    bool rewarded;
};

class Ledger final : public System {
public:
    /// Units that the game makes out of nothing, as a cheat does, may appear until stock is next taken.
    void AllowCheat() { cheated = true; }

    /// Called for every entry written to the journal.
    void Booked(Booking booking);
    /// After each frame: takes stock, and holds what changed to the laws.
    void Follow();
    /// Takes stock at once, so that what was counted by stocktakes agrees with the world as it is now.
    void CatchUp() { Reconcile(TakeStock()); }
    /// The first broken law, or nothing.
    const std::string& Fault() const { return fault; }

    /// Units that customers have paid for since the launch, and units that have left the faces for a basket.
    int UnitsSold() const { return unitsSold; }
    int UnitsTaken() const { return unitsTaken; }
    /// Units whose customer left the queue without paying, and whose basket was packed away.
    int UnitsWalkedOut() const { return unitsWalkedOut; }
    /// Entries of the journal for sales.
    int SalesBooked() const { return salesBooked; }

private:
    enum class Holder { Face, Carton, Basket };
    struct Place {
        Ref<GameObject> holder;
        Holder kind;
    };
    struct Seen {
        Ref<Item> unit;
        Place place;
        bool holderBurning = false;
        /// The price on its face the last time that it stood on one, in cents.
        int64_t shelfCents = -1;
        bool sold = false;
    };

    void Break(std::string law);
    std::unordered_map<const Item*, Place> TakeStock();
    void Reconcile(const std::unordered_map<const Item*, Place>& now);
    void CountCartons();
    /// A carton may be opened and shelved from before the next stocktake: what it brought is known from its first
    /// frame.
    void NoteNewCartons();
    void SubscribeTables();
    void Sale(const CashierTable& table);
    void FollowCash();
    void FollowTax();
    /// The accounts that the player reads, against the books.
    void ReadAccounts();
    /// What the undelivered orders cost at the catalogue's prices, in cents.
    static int64_t OrdersValue();
    void Ordered();

    bool started = false;
    bool cheated = false;
    std::unordered_map<const Item*, Seen> seen;
    /// The cartons at the last stocktake, empty or not, by address, and whether each still is that object.
    std::map<const GameObject*, Ref<GameObject>> cartons;
    std::vector<Ref<CashierTable>> tables;

    std::vector<Booking> unsettled;
    double lastCash = 0;
    double bookedThisFrame = 0;
    /// Sales and other income since the last accounts, in cents, and whether the accounts are up.
    int64_t revenueCents = 0, spendingCents = 0, othersCents = 0;
    int salesOfTheDay = 0;
    int taxesCharged = 0;
    bool accountsShown = false;
    /// The value of the orders waiting for delivery at the end of the last frame, and what orders have been charged
    /// since, in cents.
    int64_t ordersCents = 0, orderedCents = 0;
    /// The day that the accounts are up for, and whether a rewarded ad has let its tax off.
    int accountsDay = 0;
    bool taxLetOff = false;

    int unitsSold = 0, unitsTaken = 0, unitsWalkedOut = 0, salesBooked = 0;
    std::string fault;
};

}  // namespace sl
