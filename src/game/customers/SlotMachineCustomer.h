#pragma once

#include "game/customers/CustomerInteractableMachine.h"
#include "game/world/WorldRecords.h"

namespace sl {

class Text;
class UIShowUp;

struct SlotMachineData : PlaceableData {
    float depositedMoney = 0;
    float cost = 0;

    const char* Kind() const override { return "SlotMachineData"; }
    void Fields(Archive& archive) override {
        PlaceableData::Fields(archive);
        archive("depositedMoney", depositedMoney)("cost", cost);
    }
};

/// The slot machine. Bets go into its cash box and prizes come out of it; the player prices it, funds it and takes
/// the winnings. It works only while the box can pay the largest prize.
class SlotMachineCustomer final : public CustomerInteractableMachine {
public:
    /// A prize is this many times the bet.
    float minWinMultiplier = 1, maxWinMultiplier = 1;
    float winChance = 0;
    float depositedMoney = 0;

    /// The box, its last change, what it must hold, and the price of a play.
    Ref<Text> moneyText, moneyUpdateText, minimumMoneyText, minimumCostText;
    Ref<UIShowUp> notEnoughWarning;
    /// Active while the player types an amount.
    Ref<GameObject> interactionCamera;
    /// A play has begun, and will be won (true) or lost.
    Event<bool> played;

    /// The largest prize of the largest bet.
    float RequiredMoney() const;

    float Use(float bet) override;
    void StopUsing() override;
    void WithdrawPrize(float amount) override;

    // The keypad's results.
    void OnPlayerDeposit(float value);
    void OnPlayerWithdraw(float value);
    void OnPlayerSetPrice(float value);

    void OnPointed() override;
    void OnStopPointing() override;
    void Picked(Player& player) override;
    void StandIn(Ref<StoreProperties> home) override;

    std::shared_ptr<InteractableData> Serialize() const override;
    void Serialize(InteractableData& data) const override;
    void Deserialize(const InteractableData& data) override;

private:
    void OnStart() override;
    void OnOnDestroy() override;

    float GenerateResult(float bet) const;
    void Deposit() { OnInteract("slots.depositTitle", &SlotMachineCustomer::OnPlayerDeposit); }
    void Withdraw() { OnInteract("slots.withdrawTitle", &SlotMachineCustomer::OnPlayerWithdraw); }
    void SetPrice() { OnInteract("slots.priceTitle", &SlotMachineCustomer::OnPlayerSetPrice); }
    /// Asks for an amount, in a close-up.
    void OnInteract(const char* titleKey, void (SlotMachineCustomer::*result)(float));
    void OnStopInteract();
    /// Moves money between the player and the box, which is saved along with the cash.
    void Transfer(float intoBox, const char* placement, const LocalizedString& success);
    /// Changes the box, and everything that follows from it and from the price.
    void UpdateMoney(float deltaAmount);
    void ShowWarningSign(bool shown);
    void SetFree(bool isFree);

    ContextButton depositBtn, withdrawBtn, setPriceBtn;
    bool warningUp = false;
};

}  // namespace sl
