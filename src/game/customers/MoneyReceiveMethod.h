#pragma once

#include "engine/scene/Component.h"

namespace sl {

class CashierTable;
class NPC;
class Outline;

/// The cash or the card that a paying customer holds out. A touch takes it, unless a cashier is there to.
class MoneyReceiveMethod : public Component {
public:
    Ref<NPC> npc;
    Ref<Outline> outline;
    /// Still waiting to be taken.
    bool checkingOut = true;

    /// Hands it over, once. Does nothing unless it is being held out.
    void SendMethod();

private:
    void OnEnable() override { elapsedTime = 0; }
    void Update() override;
    virtual void HandTo(CashierTable& table) = 0;

    float elapsedTime = 0;
};

class CashReceiveMethod final : public MoneyReceiveMethod {
public:
    /// The amount tendered.
    float money = 0;

private:
    void HandTo(CashierTable& table) override;
};

class CardReceiveMethod final : public MoneyReceiveMethod {
private:
    void HandTo(CashierTable& table) override;
};

}  // namespace sl
