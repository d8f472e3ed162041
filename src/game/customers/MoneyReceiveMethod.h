#pragma once

#include "engine/scene/Component.h"

namespace sl {

class NPC;

/// The cash or the card that a paying customer holds out.
class MoneyReceiveMethod : public Component {
public:
    Ref<NPC> npc;
    /// Still waiting to be taken.
    bool checkingOut = true;

    /// Hands it over.
    virtual void SendMethod();
};

class CashReceiveMethod final : public MoneyReceiveMethod {
public:
    /// The amount tendered.
    float money = 0;
};

class CardReceiveMethod final : public MoneyReceiveMethod {};

}  // namespace sl
