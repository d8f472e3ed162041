#pragma once

#include <optional>
#include <vector>

#include "game/customers/states/BasicStates.h"

// Each state at the counter remembers that its part is over and then passes straight on, so a customer who comes back
// from a fire runs through them to where the checkout stopped.

namespace sl {

class NPCPay;

class NPCMoveToQueue final : public NPCMove {
public:
    void EnterState() override;
    void ExitState() override { npc->updateQueue.Unsubscribe(*this); }
};

class NPCWaitQueue final : public NPCIdle {
public:
    std::vector<const Clip*> idleAnims;
    Ref<NPCStateBase> waitCheckout;

    void EnterState() override;
    void ExitState() override { npc->updateQueue.Unsubscribe(*this); }

private:
    void PlayAnim();
};

/// Hands the basket over, and waits for its last unit to be scanned.
class NPCWaitCheckout final : public NPCIdle {
public:
    const Clip* layOut = nullptr;
    Ref<NPCPay> pay;

    void EnterState() override;

private:
    void OnItemCheckoutDone(float totalPrice);

    bool readied = false;
    bool scanned = false;
};

/// Holds out cash or a card until it is taken.
class NPCPay final : public NPCIdle {
public:
    const Clip* payIdle = nullptr;
    Ref<NPCStateBase> waitPayment;

    /// The exact sum now and then; mostly one of `amounts` (ascending) that covers it, and sometimes a much larger one.
    static float DrawCashOffer(const std::vector<float>& amounts, float total);

    void SetTotalPrice(float price) { totalPrice = price; }
    void EnterState() override;
    void ExitState() override;

private:
    void ChooseTender();
    void OnGiveMoney();

    float totalPrice = 0;
    Ref<GameObject> tender;
    bool given = false;
};

/// Reacts to each attempt to settle, and leaves after the one that succeeds.
class NPCWaitPayment final : public NPCIdle {
public:
    const Clip *grabCash = nullptr, *correctAnim = nullptr, *wrongAnim = nullptr, *overpayAnim = nullptr;

    void InitState(NPC& owner) override;
    void EnterState() override;

private:
    struct Settlement {
        bool takesChange, overpaid;
    };

    void OnPlayerMakePayment(PaymentResultType result, PaymentType type, bool haveChange);
    void React();
    void Leave();

    std::optional<Settlement> settlement;
};

}  // namespace sl
