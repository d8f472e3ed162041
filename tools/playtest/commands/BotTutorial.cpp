/*
 * Plays the tutorial to its end, or up to a given objective, one small action at a time.
 * PlayTutorial repeats Attempt under a time limit, and Attempt chooses by the type of the current
 * objective. Objectives without a branch of their own fall through to ordinary shopkeeping:
 * deliveries, prices, opening, ordering and serving. An exception is logged and the turn is tried
 * again.
 */
#include "engine/core/Log.h"
#include "game/core/ProductSO.h"
#include "game/customers/CashierTable.h"
#include "game/progression/ObjectiveManager.h"
#include "game/progression/ShopSteps.h"
#include "game/progression/StockingSteps.h"
#include "game/world/Deliverer.h"
#include "game/world/ItemArea.h"
#include "game/world/ItemBox.h"
#include "game/world/StoreProperties.h"
#include "playtest/Checkout.h"
#include "playtest/Registry.h"
#include "playtest/bot/Chores.h"
#include "playtest/bot/Handling.h"
#include "playtest/bot/Ordering.h"
#include "playtest/bot/Shelving.h"

namespace sl::bot {
namespace {

constexpr double kPatienceSeconds = 1200;
constexpr float kDearest = 1.2f;

StoreProperties& Store() {
    return *Refs().storeProperties;
}

void OrderOrWait(Playtest& test) {
    // Turns repeat while a delivery is under way, and without this each would order another
    // carton.
    if (!Refs().deliverer->Undelivered().empty()) return test.Wait(1);
    BuyCart(test, {Order(Refs().storeDatabase->GetItem("Pasta"), 1)});
}

/// Prices the first product on display that costs more than `dearest` times the market's price.
bool Reprice(Playtest& test, float dearest) {
    for (const Ref<ItemArea>& face : Faces()) {
        // With a limit of 1.2, a product with a market price of 5.00 is left alone up to 6.00.
        if (!face->productData || face->productData->price <= face->productData->marketPrice * dearest) continue;
        SetPrice(test, face);
        return true;
    }
    return false;
}

/// Stays at the till for as long as customers are there or likely to come.
bool MindTheTill(Playtest& test, const Objective& step) {
    const CashierTable& table = FirstCheckout();
    // Compares addresses, not texts: when Hint() answers with something other than the step's own
    // hint, this is not the moment to stay at the till.
    if (!table.InCheckoutView() || Time::Scale() == 0 || &step.Hint() != &step.hint) return false;
    if (!ServeStep(test, table)) test.Wait(0.25f);
    return true;
}

void Attempt(Playtest& test, Ref<Objective> step) {
    // Comes before GetFree, which would take the player away from the till.
    if (step.As<CheckoutProcessTutorial>() && MindTheTill(test, *step)) return;
    GetFree(test);
    // Getting free takes time, and the objective may have changed meanwhile; the next turn then
    // starts from the new one.
    if (step != Refs().objectiveManager->GetCurrentObjective() || PutAwayCarried(test)) return;
    if (step.As<SetPriceItemTutorial>()) {
        // A limit of zero lets any product with a price above zero qualify, so the first one on
        // display is priced.
        Reprice(test, 0);
    } else if (step.As<OpenPCTutorial>()) {
        Use(test, Store().pc);
    } else if (step.As<OrderAProductTutorial>()) {
        OrderOrWait(test);
    } else if (FetchDelivery(test) || PriceSomething(test) || Reprice(test, kDearest)) {
        return;
    } else if (!Store().isOpened) {
        SetStoreOpen(test, true);
    } else if (Store().GetDisplayedItems().empty() && FirstCheckout().Queue().empty()) {
        OrderOrWait(test);
    } else {
        EnterCheckout(test, FirstCheckout());
    }
}

/// With a number, stops as the objective of that index begins.
void PlayTutorial(Playtest& test, Arguments& args, Json&) {
    const int stopAt = args.More() ? args.Whole() : std::numeric_limits<int>::max();
    test.Run("bot start");
    const ObjectiveManager& manager = *Refs().objectiveManager;
    std::string lastSetback;
    for (const double giveUpAt = Time::UnscaledNow() + kPatienceSeconds; manager.InTutorial();) {
        // Returns without the closing "bot start", leaving the game as the objective begins.
        if (manager.CurrentIndex() >= stopAt) return;
        if (Time::UnscaledNow() > giveUpAt) {
            FailCommand(fmt::format("stuck at objective {}: {}", manager.CurrentIndex(), lastSetback));
        }
        try {
            Attempt(test, manager.GetCurrentObjective());
        } catch (const std::exception& error) {
            // Keeps the message as well, for the failure above when time runs out.
            Log::Info("The bot had a setback: {}", lastSetback = error.what());
            test.Wait(1);
        }
        test.Frames();
    }
    test.Run("bot start");
}

const Command kBotTutorial{"bot tutorial", "[UP_TO]", PlayTutorial};

}  // namespace
}  // namespace sl::bot
