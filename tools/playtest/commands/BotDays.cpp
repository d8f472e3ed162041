/*
 * Plays whole days of shopkeeping and collects the state at the end of each. KeepDay repeats
 * Attempt until the day is over, and each turn either serves at the till or does one piece of
 * work, so that every decision rests on the latest state. What goes wrong within a turn counts as
 * a setback and is tried again. The restocking flag ties the two halves together: while it is set,
 * Serve minds only customers who already queue, and Work closes the store, stocks it and opens it
 * again.
 */
#include "engine/core/Log.h"
#include "game/computer/DaySumaryPanel.h"
#include "game/core/DaynightManager.h"
#include "game/core/GameManager.h"
#include "game/customers/CashierTable.h"
#include "game/hud/UIManager.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Deliverer.h"
#include "game/world/PC.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"
#include "playtest/Checkout.h"
#include "playtest/Fingers.h"
#include "playtest/bot/Chores.h"
#include "playtest/bot/Cleaner.h"
#include "playtest/bot/DayBooks.h"
#include "playtest/bot/Handling.h"
#include "playtest/bot/Ordering.h"
#include "playtest/bot/Plans.h"

namespace sl::bot {
namespace {

// Counted in a row: one turn without an exception starts the count again.
constexpr int kMostSetbacks = 12;
// In real seconds, whatever the game's time scale.
constexpr double kLongestDay = 2 * 3600;
/// Longer than this with nothing to do, and a dialog may be covering the till.
constexpr double kTillPatience = 20;
constexpr size_t kBareShelves = 8;
constexpr int kLastRestockHour = 18;
constexpr int kSpareEnergy = 60;

/// Restocks with the store closed, which stops the clock, then opens and serves until the night.
class Shopkeeper {
public:
    explicit Shopkeeper(Playtest& playtest) : test(playtest) {}

    /// Answers the state as the day ends.
    Json KeepDay() {
        const int day = Clock().days;
        // Each day begins with stocking, even if the day before ended with the store open.
        restocking = true;
        cleaner = {};
        const double giveUpAt = Time::UnscaledNow() + kLongestDay;
        DayBooks books;
        // Both parts are needed: the counter may move on while it is still night, and the next
        // day's work should start in daylight.
        while (Clock().days == day || Clock().IsNight()) {
            if (Time::UnscaledNow() > giveUpAt) FailCommand("the day never ended; last setback: " + lastSetback);
            RequireShop();
            Attempt();
            // Stands outside Attempt, so a failed check ends the command and is not retried as a
            // setback.
            test.Run("check");
        }
        books.Close();
        // A loose table that the bot could not stand back leaves a day without a sale that looks kept.
        if (Store().cashierTables.empty()) FailCommand("the day ended with no checkout table standing in the shop");
        return test.Run("state");
    }

private:
    static DaynightManager& Clock() { return *Refs().daynightManager; }
    static StoreProperties& Store() { return *Refs().storeProperties; }

    void Attempt() {
        try {
            if (!Serve()) {
                // Work needs the player away from the till and from open panels, whereas Serve has
                // to stay where it is.
                GetFree(test);
                Work();
            }
            setbacks = 0;
        } catch (const std::exception& error) {
            lastSetback = error.what();
            Log::Info("The bot had a setback: {}", lastSetback);
            // Thrown from inside the handler, this leaves Attempt and ends the run.
            if (++setbacks == kMostSetbacks) FailCommand("the bot is stuck: " + lastSetback);
            test.Wait(1);
        }
    }

    /// A checkout or a computer lying loose is stood back in its place; with neither, there is no shop to keep.
    static void RequireShop() {
        if (Store().cashierTables.empty() && Loose<CashierTable>().empty()) {
            FailCommand("the shop cannot be kept: it has no checkout table");
        }
        if (!Store().pc && Loose<PC>().empty()) FailCommand("the shop cannot be kept: it has no computer");
    }

    /// The one where customers wait unserved, or else the first.
    static CashierTable& TillToMind() {
        // A till already in view comes first, so that the bot does not run back and forth between
        // two queues. The last resort takes the front table, so there must be one; Serve checks
        // that beforehand.
        const auto& tables = Store().cashierTables;
        const auto waiting = [](const auto& table) { return !table->Queue().empty() && !table->HaveCashierNPC(); };
        for (const Ref<CashierTable>& table : tables) {
            if (table->InCheckoutView() && waiting(table)) return *table;
        }
        const auto found = std::ranges::find_if(tables, waiting);
        return found != tables.end() ? **found : *tables.front();
    }

    /// Stays at the till for as long as the day has no other work.
    bool Serve() {
        // False hands the turn to Work: there is no till to stand at, the hands are full, or the
        // game's time stands still.
        if (Store().cashierTables.empty() || Refs().player->pickupObject || Time::Scale() == 0) return false;
        CashierTable& table = TillToMind();
        // A queue is always worth serving. An empty one is worth waiting at only by day, with
        // nothing to restock.
        const bool expecting = !table.Queue().empty() || !(restocking || NeedsRestock() || Clock().IsNight());
        if (table.HaveCashierNPC() || !expecting || !Store().burning.empty()) return false;
        if (!table.InCheckoutView()) {
            GetFree(test);
            EnterCheckout(test, table);
            lastServed = Time::UnscaledNow();
        } else if (ServeStep(test, table)) {
            lastServed = Time::UnscaledNow();
        } else if (Time::UnscaledNow() - lastServed < kTillPatience) {
            test.Wait(0.25f);
        } else {
            // Clears whatever may be in the way. If that also leaves the till, the next turn
            // enters it again and the patience starts anew.
            GetFree(test);
        }
        return true;
    }

    // Asks for a shopping list too, so that the store is not closed when there is nothing to buy.
    static bool NeedsRestock() {
        return Store().GetDisplayedItems().size() < kBareShelves && Clock().hours < kLastRestockHour &&
               Refs().gameManager->customers.empty() && !ShoppingList().empty();
    }

    void Work() {
        // Each helper answers whether it used up the turn, and the first that did ends it.
        if (cleaner.Mop(test) || PutAwayCarried(test) || StartFirefighting(test)) return;
        // Only ever sets the flag: once begun, restocking goes on even when the shelves are no
        // longer bare or the hour has passed 18.
        restocking |= NeedsRestock();
        if (!restocking || Clock().IsNight()) return test.Wait(0.5f);
        if (Store().isOpened) return SetStoreOpen(test, false);
        // The order matters: goods that have arrived are fetched and priced first, and Shop is
        // reached only when nothing is still on its way, so the same empty faces are not ordered
        // for twice.
        if (FetchDelivery(test) || PriceSomething(test) || cleaner.Start(test) || AwaitDelivery() || Shop()) return;
        if (!Refs().gameManager->customers.empty()) return test.Wait(0.5f);
        HireCashier();
        GetFree(test);
        SetStoreOpen(test, true);
        // Stays set if the store did not open, and the next turn tries again.
        restocking = !Store().isOpened;
    }

    bool AwaitDelivery() {
        if (Refs().deliverer->Undelivered().empty()) return false;
        // Asks for more than 120, twice what HireCashier requires.
        if (Refs().storeDatabase->energy > 2 * kSpareEnergy) TryTap(test, "Delivery/ForEnergy");
        test.Wait(1);
        return true;
    }

    // Buys one upgrade or one cart a turn, so the next choice is made with the cash that is left.
    // False means that nothing is worth buying and the store may open.
    bool Shop() {
        if (const auto upgrade = NextUpgrade()) {
            BuyCard(test, upgrade->tab, upgrade->card);
            return true;
        }
        const std::vector<Order> orders = ShoppingList();
        if (!orders.empty()) BuyCart(test, orders);
        return !orders.empty();
    }

    // Looks at the front table only.
    void HireCashier() {
        const StoreDatabase& database = *Refs().storeDatabase;
        if (database.storeLevel < Tuning().cashierMinLevel || database.energy < kSpareEnergy) return;
        const auto& tables = Store().cashierTables;
        if (!tables.empty() && !tables.front()->HaveCashierNPC()) BuyCard(test, "ServicesTab", "Cashier");
    }

    Playtest& test;
    Cleaner cleaner;
    bool restocking = true;
    double lastServed = 0;
    int setbacks = 0;
    std::string lastSetback;
};

void KeepShop(Playtest& test, Arguments& args, Json& answer) {
    test.Run("bot start");
    // One shopkeeper keeps all the days, so a row of setbacks can run on from one day into the
    // next.
    Shopkeeper shopkeeper(test);
    Json days = Json::Array();
    for (int left = args.Whole(); left > 0; --left) days.Push(shopkeeper.KeepDay());
    answer.Set("days", days);
}

/// A sale that has been begun has to be seen through before the till lets go.
bool LeaveTheTill(Playtest& test) {
    for (Ref<CashierTable> table : Refs().storeProperties->cashierTables) {
        // When the leave button cannot be tapped, a step of serving brings the sale nearer its
        // end.
        if (table->InCheckoutView()) return TryTap(test, "leaveString") || ServeStep(test, *table);
    }
    return false;
}

const Hurdle kTill{LeaveTheTill};
const Command kBotDays{"bot days", "N", KeepShop};

}  // namespace
}  // namespace sl::bot
