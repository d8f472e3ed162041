/*
 * Plays the cashier for playtest scripts by tapping the screen as a player would. ServeStep is the
 * core: it looks at the table's present state, picks the one next thing to tap, and reports
 * whether it tapped. The commands repeat it until a sale is counted or a wanted payment is
 * offered, and fail after a time limit. No progress is stored here, so a script can mix these
 * commands with its own taps.
 */
#include "playtest/Checkout.h"

#include <fmt/core.h>

#include "content/models/MoneyModels.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "game/core/Money.h"
#include "game/core/SceneReferences.h"
#include "game/customers/CashierTab.h"
#include "game/customers/CashierTable.h"
#include "game/customers/ChangeTray.h"
#include "game/world/Item.h"
#include "game/world/StoreProperties.h"
#include "playtest/Fingers.h"

namespace sl {
namespace {

constexpr float kBetweenTaps = 0.2f;
constexpr float kViewSettles = 0.7f;
// Allowed for each sale anew, not for the whole command.
constexpr float kLongestSale = 120;

// The camera answers in pixels but taps are given in canvas units: at 2 pixels a unit, pixel (800,
// 600) becomes (400, 300).
Vec2 OnCanvas(Vec3 point) {
    return Vec2(Scene::Get<MainCamera>().WorldToScreenPoint(point)) / Scene::Get<Interface>().PixelsPerUnit();
}

// Readied items go before the payment. Null means that there is nothing to tap yet. customerReady
// is tested before the front of the queue is read.
Ref<Transform> NextToTap(const CashierTable& table) {
    if (!table.readiedItem.empty()) return table.readiedItem.front()->transform;
    const Ref<NPC> customer = table.customerReady ? table.Queue().front() : nullptr;
    if (!customer || !customer->OffersPayment()) return nullptr;
    return (customer->cash->ActiveSelf() ? customer->cash : customer->card)->transform;
}

// Pays out the first denomination that still fits, so kDenominations has to run from large to
// small to give the biggest piece first. What is owed is worked out again after every tap, from
// what lies in the tray.
std::string NextCashKey(const CashierTable& table) {
    // Without rounding, float error could leave a hair less than 0.05 owed, and the last coin
    // would never fit.
    const float owed = RoundToCents(table.ChangeDue() - table.tray->Given());
    const auto piece = std::ranges::find_if(kDenominations, [&](float value) { return value <= owed; });
    if (piece == kDenominations.end()) return "CashBoard/Actions/OK";
    // Keys are named by bills in whole units and coins in cents: 5 gives Bill5 and 0.25 gives
    // Coin25.
    return *piece >= 1 ? fmt::format("Bill{}", *piece) : fmt::format("Coin{}", std::lround(*piece * 100));
}

// Compares what is typed with the price. If the price reads 12.50, then after "12" comes Point,
// while "13" is no beginning of it, so Delete is tapped until the rest is. The next letter exists
// because the typed text is by then a shorter prefix.
std::string NextCardKey(const CashierTable& table) {
    const std::string wanted = MoneyText(table.totalPrice),
                      &typed = Refs().uiManager->cashierTab->card->price->GetText();
    if (typed == wanted) return "CardBoard/OK";
    if (!wanted.starts_with(typed)) return "CardBoard/Keys/Delete";
    const char next = wanted[typed.size()];
    return "CardBoard/Keys/" + (next == '.' ? "Point" : std::string(1, next));
}

/// Serves customers at the first table until so many have paid, and stays in the checkout view.
void Serve(Playtest& test, Arguments& args, Json&) {
    const CashierTable& table = FirstCheckout();
    if (!table.InCheckoutView()) EnterCheckout(test, table);
    for (int sales = args.More() ? args.Whole() : 1; sales > 0; --sales) {
        const int before = table.checkoutCount;
        const double deadline = Time::UnscaledNow() + kLongestSale;
        while (table.checkoutCount == before) {
            if (Time::UnscaledNow() > deadline) FailCommand("no sale was completed");
            // A step that found nothing to do must still let the game run, or the customer would
            // never get any further.
            if (!ServeStep(test, table)) test.Wait(kBetweenTaps);
        }
    }
}

/// Serves customers at the first table until one of them holds out that kind of payment.
void ServeUntil(Playtest& test, Arguments& args, Json&) {
    // Longer than the limit for a sale, since several customers may pay the other way first.
    constexpr float kPatienceSeconds = 300;
    const CashierTable& table = FirstCheckout();
    // A pointer to the member of NPC that holds the wanted payment, so one comparison below serves
    // both kinds.
    const auto wanted = args.OneOf({"cash", "card"}) == 0 ? &NPC::cash : &NPC::card;
    // True once the front customer's payment is the next thing to tap, which also means that no
    // readied item is left. The loop tests it before each step, so the payment is left untouched
    // for the script.
    const auto offered = [&] {
        return !table.paymentPhase && table.customerReady &&
               NextToTap(table) == ((*table.Queue().front()).*wanted)->transform;
    };
    for (const double deadline = Time::UnscaledNow() + kPatienceSeconds; !offered();) {
        if (Time::UnscaledNow() > deadline) FailCommand("nobody paid that way");
        if (!ServeStep(test, table)) test.Wait(kBetweenTaps);
    }
}

const Command kServeUntil{"serve-until", "cash|card", ServeUntil};
// Tells the script whether anything was tapped, so it can wait and try again.
const Command kServeStep{"serve-step", "", [](Playtest& test, Arguments&, Json& answer) {
                             answer.Set("acted", ServeStep(test, FirstCheckout()));
                         }};
const Command kServe{"serve", "[SALES]", Serve};
const StateFields kCheckouts{[](Json& state) {
    // Adds up all the tables, although the serving commands use only the first.
    int checkouts = 0;
    for (const Ref<CashierTable>& table : Refs().storeProperties->cashierTables) checkouts += table->checkoutCount;
    state.Set("checkouts", checkouts);
}};

}  // namespace

CashierTable& FirstCheckout() {
    const auto& tables = Refs().storeProperties->cashierTables;
    if (tables.empty()) FailCommand("no checkout table stands in the store");
    return *tables.front();
}

void TapInWorld(Playtest& test, Vec3 point) {
    TapAt(test, OnCanvas(point));
}

// The order matters: the player walks to the cashier's spot, then aims at the counter to bring it
// into view, and only then taps it. The check at the end waits until the view has had time to
// change.
void EnterCheckout(Playtest& test, const CashierTable& table) {
    const Vec3 spot = table.playerPos->Position(), counter = table.itemPos.at(0)->Position();
    test.Run(fmt::format("walk {} {}", spot.x, spot.z));
    test.Run(fmt::format("aim {} {} {}", counter.x, counter.y, counter.z));
    TapInWorld(test, counter);
    test.Wait(kViewSettles);
    if (!table.InCheckoutView()) FailCommand("the checkout view did not open");
}

bool ServeStep(Playtest& test, const CashierTable& table) {
    // In the payment phase the taps go to the keys of the cash or card board; before it, to
    // objects in the world.
    if (table.paymentPhase) {
        return TryTap(test, table.paymentType == PaymentType::Cash ? NextCashKey(table) : NextCardKey(table));
    }
    const Ref<Transform> target = NextToTap(table);
    // An interface element over the target would take the tap instead, so this counts as nothing
    // done and the caller tries again later.
    if (!target || Scene::Get<Interface>().TopAt(OnCanvas(target->Position()))) return false;
    TapInWorld(test, target->Position());
    test.Wait(kBetweenTaps);
    return true;
}

}  // namespace sl
