/*
 * Settles a sale once its units are scanned. Receive records the tender and, unless a cashier is
 * hired, opens the player's board; ProcessPayment then compares the tray with the change due, and
 * either refuses, leaving everything as it was for another try, or ends the payment and books the
 * income. Amounts are rounded to the cent before they are compared.
 */
#include "game/core/AudioManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/Money.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/customers/ChangeTray.h"
#include "game/customers/TillScreen.h"
#include "game/hud/Notification.h"

namespace sl {
namespace {

constexpr int kExpPerSale = 100;

}  // namespace

void CashierTable::ReceiveCash(float amount) {
    Receive(PaymentType::Cash, amount);
    screen->ShowCashPayment(receivedMoney, ChangeDue());
}

void CashierTable::ReceiveCard() {
    // Tendering the exact total makes the change due zero, so a card settles with an empty tray.
    Receive(PaymentType::Card, totalPrice);
    screen->ShowCardPayment();
}

void CashierTable::Receive(PaymentType type, float amount) {
    paymentType = type;
    receivedMoney = amount;
    holdsTender = true;
    tray->Clear();
    if (HaveCashierNPC()) return;
    paymentPhase = committed = true;
    UpdateLeaveButton();
    ShowBoard();
    Refs().audioManager->PlayOneShot(Refs().audioManager->cashierBoxSound, transform->Position());
}

float CashierTable::ChangeDue() const {
    return RoundToCents(receivedMoney - totalPrice);
}

void CashierTable::ProcessPayment() {
    if (!exchangeMoneyPhase || tray->Resetting()) return;
    StoreDatabase& database = *Refs().storeDatabase;
    // For a price of 7.50 paid with 10, the change due is 2.50. Giving 3 makes extra 0.50 and
    // books 7; giving 2 makes it -0.50 and is refused.
    const float extra = RoundToCents(tray->Given() - ChangeDue());
    // Only change beyond what the customer handed over leaves the drawer; a short payment takes nothing out of it.
    const float paidOut = RoundToCents(tray->Given() - std::max(ChangeDue(), 0.f));
    if (!holdsTender || extra < 0 || (paidOut > 0 && paidOut > database.cash)) {
        TellCustomer(PaymentResultType::Wrong);
        return ShowWarning(holdsTender && extra > 0 ? Strings().notEnoughMoney : Strings().paymentIncorrect);
    }

    TellCustomer(extra > 0 ? PaymentResultType::Overpay : PaymentResultType::Correct);
    // This clears exchangeMoneyPhase, so a repeated call returns at the top and cannot book the
    // sale twice.
    EndPayment();
    database.AddExp(kExpPerSale);
    database.AddCash(totalPrice - extra, "Checkout");
    paymentSuccess.Raise();
    ++checkoutCount;
    Refs().uiManager->notification->ShowNotification(Strings().checkoutComplete, kGreen, HaveCashierNPC());
    Refs().audioManager->PlayOneShot(Refs().audioManager->checkoutSound, transform->Position());
}

void CashierTable::TellCustomer(PaymentResultType result) {
    npcQueue.front()->onPlayerMakePayment.Raise(result, paymentType, tray->HasMoney());
}

// Also run by ClearCounter when a customer goes without paying. The tray keeps its money here;
// ClearCounter or the next Receive empties it.
void CashierTable::EndPayment() {
    exchangeMoneyPhase = paymentPhase = holdsTender = false;
    committed = leaveHasAdBadge = false;
    screen->ShowIdle();
    UpdateLeaveButton();
    ShowBoard();
}

}  // namespace sl
