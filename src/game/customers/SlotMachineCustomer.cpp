/*
 * Runs a cash box that takes bets, covers prizes and decides whether the machine may be played.
 * Changes to the box or the price end in UpdateMoney, which derives `canUse`, the labels and the
 * warning from them. Use adds the bet and draws a result, but the prize leaves the box only when
 * WithdrawPrize is called. SetFree keeps the store's list in step with whether the machine is
 * standing and unoccupied.
 */
#include "game/customers/SlotMachineCustomer.h"

#include "engine/ui/Text.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/Money.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Modal.h"
#include "game/hud/Notification.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/effects/Entrances.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"

namespace sl {

// With a cost of 2, a top multiplier of 5 and bets of up to 3 times the cost, the box must hold 2
// * 5 * 3 = 30.
float SlotMachineCustomer::RequiredMoney() const {
    // In cents, so that depositing the amount on the display is enough.
    return RoundToCents(cost * maxWinMultiplier * maxUseDeposit);
}

float SlotMachineCustomer::Use(float bet) {
    UpdateMoney(bet);
    SetFree(false);
    const float prize = GenerateResult(bet);
    played.Raise(prize > 0);
    return prize;
}

void SlotMachineCustomer::StopUsing() {
    SetFree(true);
}

void SlotMachineCustomer::WithdrawPrize(float amount) {
    // A prize is paid whole or not at all, so the box cannot go below zero: 12 asked of a box with
    // 10 changes nothing.
    if (amount <= depositedMoney) UpdateMoney(-amount);
}

void SlotMachineCustomer::OnPlayerDeposit(float value) {
    Transfer(value, "SlotMachineCustomerDeposit", Strings().cashDeposited);
}

void SlotMachineCustomer::OnPlayerWithdraw(float value) {
    Transfer(-value, "SlotMachineCustomerWithdraw", Strings().cashWithdrawn);
}

void SlotMachineCustomer::OnPlayerSetPrice(float value) {
    cost = value;
    // No money moves, but the required sum follows the price, so `canUse` and the warning may
    // flip.
    UpdateMoney(0);
    OnStopInteract();
}

void SlotMachineCustomer::OnPointed() {
    Placeable::OnPointed();
    depositBtn.Show(Strings().deposit, *this, &SlotMachineCustomer::Deposit);
    withdrawBtn.Show(Strings().withdraw, *this, &SlotMachineCustomer::Withdraw);
    setPriceBtn.Show(Strings().setPriceString, *this, &SlotMachineCustomer::SetPrice);
}

void SlotMachineCustomer::OnStopPointing() {
    Placeable::OnStopPointing();
    depositBtn.Hide();
    withdrawBtn.Hide();
    setPriceBtn.Hide();
}

void SlotMachineCustomer::Picked(Player& player) {
    SetFree(false);
    // Stays false while carried, until StandIn recomputes it from the box.
    canUse = false;
    Placeable::Picked(player);
}

void SlotMachineCustomer::StandIn(Ref<StoreProperties> home) {
    Placeable::StandIn(home);
    // After the base call, because SetFree reads `store` and `isStationary`.
    SetFree(true);
    UpdateMoney(0);
}

std::shared_ptr<InteractableData> SlotMachineCustomer::Serialize() const {
    return NewRecord<SlotMachineData>();
}

void SlotMachineCustomer::Serialize(InteractableData& data) const {
    Placeable::Serialize(data);
    // A record of another kind makes this reference cast throw std::bad_cast.
    auto& record = dynamic_cast<SlotMachineData&>(data);
    record.depositedMoney = depositedMoney;
    record.cost = cost;
}

void SlotMachineCustomer::Deserialize(const InteractableData& data) {
    Placeable::Deserialize(data);
    const auto& record = dynamic_cast<const SlotMachineData&>(data);
    depositedMoney = record.depositedMoney;
    cost = record.cost;
    SetFree(true);
    // `canUse` is not saved, so it is worked out again from the loaded money and price.
    UpdateMoney(0);
}

void SlotMachineCustomer::OnStart() {
    Placeable::OnStart();
    UpdateMoney(0);
}

void SlotMachineCustomer::OnOnDestroy() {
    Placeable::OnOnDestroy();
    SetFree(false);
}

float SlotMachineCustomer::GenerateResult(float bet) const {
    // With a chance of 0.25, multipliers from 1 to 5 and a bet of 4, one play in four wins between
    // 4 and 20.
    return Random().Range(0.f, 1.f) < winChance ? Random().Range(minWinMultiplier, maxWinMultiplier) * bet : 0;
}

void SlotMachineCustomer::OnInteract(const char* titleKey, void (SlotMachineCustomer::*result)(float)) {
    // First, since the keypad cancels whoever had it, and that may be this machine.
    Refs().uiManager->numpadKeyboard->Init({*this, result}, "$", LocalizedString(titleKey).Get(),
                                           {*this, &SlotMachineCustomer::OnStopInteract});
    TakeScreen(*this, kCloseUp);
    Refs().player->interacting.Set(*this, true);
    interactionCamera->SetActive(true);
}

void SlotMachineCustomer::OnStopInteract() {
    ReleaseScreen(*this);
    Refs().player->interacting.Set(*this, false);
    interactionCamera->SetActive(false);
}

void SlotMachineCustomer::Transfer(float intoBox, const char* placement, const LocalizedString& success) {
    OnStopInteract();
    // Rounded once for both sides, or half cents would mint money.
    const float amount = RoundToCents(intoBox);
    // The player's cash moves by the opposite of the box. Taking 50 from a box of 40 fails the
    // first test, so AddCash is not called; a deposit of 20 passes it and asks AddCash for -20. A
    // refusal leaves the box as it was.
    if (-amount > depositedMoney || !Refs().storeDatabase->AddCash(-amount, placement)) {
        return ShowWarning(Strings().notEnoughMoney);
    }
    UpdateMoney(amount);
    Refs().saveManager->SaveWorldThisFrame();
    ShowSuccess(success);
}

void SlotMachineCustomer::UpdateMoney(float deltaAmount) {
    depositedMoney = RoundToCents(depositedMoney + deltaAmount);
    canUse = depositedMoney >= RequiredMoney();
    if (!canUse) minimumMoneyText->SetText(MoneyText(RequiredMoney()));
    ShowWarningSign(!canUse);
    moneyText->SetText(MoneyText(depositedMoney));
    minimumCostText->SetText(MoneyText(cost));
    moneyUpdateText->SetText(deltaAmount == 0 ? "" : MoneyText(deltaAmount));
    moneyUpdateText->gameObject->Parent()->SetActive(deltaAmount != 0);
}

void SlotMachineCustomer::ShowWarningSign(bool shown) {
    // Returns when nothing changes, so that repeated updates do not replay the sign's entrance.
    if (std::exchange(warningUp, shown) == shown) return;
    if (!shown) return notEnoughWarning->Close();
    // It may still be on its way out.
    notEnoughWarning->gameObject->SetActive(false);
    notEnoughWarning->gameObject->SetActive(true);
}

void SlotMachineCustomer::SetFree(bool isFree) {
    // Without a store there is no list to join or leave. Below, a machine that is free but not
    // stationary is removed, not added.
    if (!store) return;
    if (isFree && isStationary) {
        store->AddInteractableMachine(this);
    } else {
        store->RemoveInteractableMachine(this);
    }
}

}  // namespace sl
