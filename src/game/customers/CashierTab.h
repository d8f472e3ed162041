#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace sl {

class Button;
class CashierTable;
class Text;

/// A board of the cashier tab. It slides up whenever it is shown.
class CashierBoard : public Component {
public:
    Ref<CashierTable> cashierTable;

protected:
    void OnEnable() override;
};

/// Counts out change.
class CashBoard final : public CashierBoard {
public:
    Ref<Button> undo;

    void AddMoney(float amount);
    void ResetValue();
    void Undo();
    void OK();

private:
    void Update() override;
};

/// Takes the amount to charge to a card, from its keys or from a keyboard.
class CreditCardBoard final : public CashierBoard {
public:
    Ref<Text> price;

    void AddValue(char digit);
    void DeleteDigit();
    void OK();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    std::string valueString;
};

/// The part of the HUD in which a payment is settled.
class CashierTab final : public Component {
public:
    Ref<CashBoard> cash;
    Ref<CreditCardBoard> card;

    void OpenTab(bool isCash, CashierTable& cashierTable);
    /// Leaves another table's board alone.
    void Close(const CashierTable& cashierTable);
};

}  // namespace sl
