/*
 * Connects the cash and card boards to the table being served. OpenTab gives both boards the table
 * and then shows one of them. The cash board passes its buttons on to the table's change tray,
 * while the card board gathers typed digits and settles only when they match the total.
 */
#include "game/customers/CashierTab.h"

#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/Money.h"
#include "game/customers/CashierTable.h"
#include "game/customers/ChangeTray.h"
#include "game/hud/Notification.h"
#include "game/hud/NumberEntry.h"

namespace sl {

void CashierBoard::OnEnable() {
    SlideUp(*transform);
}

void CashBoard::Update() {
    // Asked every frame, since the tray can also change without this board, as when a hired
    // cashier fills it.
    undo->SetInteractable(cashierTable->tray->CanUndo());
}

void CashBoard::AddMoney(float amount) {
    cashierTable->tray->UpdateMoney(amount);
}

void CashBoard::ResetValue() {
    cashierTable->tray->ResetGiveMoney();
}

void CashBoard::Undo() {
    cashierTable->tray->UndoGiveMoney();
}

void CashBoard::OK() {
    cashierTable->ProcessPayment();
}

void CreditCardBoard::OnEnable() {
    CashierBoard::OnEnable();
    valueString.clear();
    price->SetText("$");
    Scene::Get<Input>().typing = true;
}

void CreditCardBoard::OnDisable() {
    // Has to mirror OnEnable, or the input would stay in typing mode after the board is gone.
    Scene::Get<Input>().typing = false;
}

void CreditCardBoard::Update() {
    // A panel that has paused the game lies over the board.
    if (Time::Scale() > 0) TypeInto(*this);
}

void CreditCardBoard::AddValue(char digit) {
    valueString += digit;
    price->SetText("$" + VisibleDigits(valueString));
}

void CreditCardBoard::DeleteDigit() {
    if (!valueString.empty()) valueString.pop_back();
    price->SetText("$" + VisibleDigits(valueString));
}

void CreditCardBoard::OK() {
    const std::optional<float> amount = ParseNumber(valueString);
    if (!amount) return ShowWarning(Strings().syntaxError);
    // Both sides are rounded to cents, so float noise in the total cannot reject a correct entry.
    // A wrong amount brings a warning, but a zero is passed over silently.
    if (RoundToCents(*amount) == RoundToCents(cashierTable->totalPrice)) {
        cashierTable->ProcessPayment();
    } else if (*amount != 0) {
        ShowWarning(Strings().paymentIncorrect);
    }
}

void CashierTab::OpenTab(bool isCash, CashierTable& cashierTable) {
    cash->cashierTable = card->cashierTable = cashierTable;
    cash->gameObject->SetActive(isCash);
    card->gameObject->SetActive(!isCash);
}

void CashierTab::Close(const CashierTable& cashierTable) {
    // Both boards hold the same table, so checking one is enough. A table that no longer has the
    // tab cannot close it for another.
    if (cash->cashierTable != &cashierTable) return;
    cash->gameObject->SetActive(false);
    card->gameObject->SetActive(false);
}

}  // namespace sl
