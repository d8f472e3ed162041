/*
 * Dresses staff and runs a hired cashier's part of a sale as a routine: scan the items, take the
 * tender, fill the change tray, settle. Each stage is skipped if the table shows it is already
 * done, so a cashier can join midway. The table's events start the routine and cut it short.
 */
#include "game/customers/CashierNPC.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "game/core/Money.h"
#include "game/customers/CashierTable.h"
#include "game/customers/ChangeTray.h"
#include "game/customers/MoneyReceiveMethod.h"

namespace sl {
namespace {

// How long a cashier takes before each step.
constexpr float kBeforeScanning = 1.5f;
constexpr float kBeforeReaching = 0.45f;
constexpr float kBeforeTaking = 0.5f;
constexpr float kBeforeChange = 1;
constexpr float kBeforeSettling = 0.5f;

}  // namespace

void Wardrobe::Wear(int index) {
    index = std::clamp(index, 0, int(visuals.size()) - 1);
    // A body is dropped only when the index really changes. While the object is inactive just the
    // index is kept, and OnEnable builds the body from it.
    if (index != std::exchange(worn, index)) Destroy(std::exchange(body, nullptr));
    if (!body && Live()) body = Spawn(visuals[worn], gameObject);
}

void CashierNPC::ShowTimeLeft(float seconds) {
    headText->SetText(fmt::format("{:.0f}", std::max(seconds, 0.f)));
}

void CashierNPC::OnEnable() {
    cashierTable->onCustomerReady.Subscribe(*this, &CashierNPC::OnCustomerReady);
    cashierTable->counterCleared.Subscribe(*this, &CashierNPC::StandBy);
    StandBy();
    // The ready event may have been raised before this cashier subscribed, so a sale already under
    // way is picked up here.
    if (cashierTable->exchangeMoneyPhase) OnCustomerReady();
}

void CashierNPC::OnDisable() {
    cashierTable->onCustomerReady.Unsubscribe(*this);
    cashierTable->counterCleared.Unsubscribe(*this);
}

void CashierNPC::StandBy() {
    StopAllRoutines();
    animator->Play(*idleAnim);
}

// The tray is topped up, not filled afresh: with 3.40 due and 1.00 already given, 2.40 is added.
Routine CashierNPC::IE_Checkout() {
    CashierTable& table = *cashierTable;
    if (table.checkOutItemCount > 0) {
        co_await Seconds(kBeforeScanning);
        animator->Play(*scanAnim);
        table.AutoCheckout();
        co_await Until([&table] { return table.checkOutItemCount == 0; });
        animator->Play(*idleAnim);
    }
    if (!table.HoldsTender()) co_await IE_TakeTender();
    co_await Seconds(kBeforeChange);
    co_await Until([&table] { return !table.tray->Resetting(); });
    // The tender is checked again because the table may have changed during the waits.
    if (!table.HoldsTender()) co_return;
    // A customer who offered less than the total is owed nothing back, and the table books what was paid.
    table.tray->UpdateMoney(RoundToCents(std::max(table.ChangeDue(), 0.f) - table.tray->Given()));
    co_await Seconds(kBeforeSettling);
    table.ProcessPayment();
}

Routine CashierNPC::IE_TakeTender() {
    const NPC& customer = *cashierTable->Queue().front();
    const auto offered = [&customer] { return customer.OffersPayment(); };
    co_await Seconds(kBeforeReaching);
    co_await Until(offered);
    animator->Play(*handMoneyAnim, {*this, [this] { animator->Play(*idleAnim); }});
    co_await Seconds(kBeforeTaking);
    // The offer may have been withdrawn while the hand was reaching out, so it is awaited a second
    // time.
    co_await Until(offered);
    for (Ref<GameObject> tender : {customer.cash, customer.card}) tender->Get<MoneyReceiveMethod>()->SendMethod();
}

}  // namespace sl
