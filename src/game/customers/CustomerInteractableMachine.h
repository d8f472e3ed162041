#pragma once

#include "game/world/Placeable.h"

namespace sl {

/// Furniture that customers pay to play. Its store lists it while it is free.
class CustomerInteractableMachine : public Placeable {
public:
    /// Raises what customers are ready to spend on it.
    int upgradeLevel = 0;
    /// The price of one play.
    float cost = 1;
    /// The largest bet, as a multiple of `cost`.
    float maxUseDeposit = 1;
    bool canUse = false;
    /// Where a customer stands to play.
    Ref<Transform> interactionPos;

    /// Takes a bet, and returns the prize: 0 for a loss.
    virtual float Use(float bet) = 0;
    /// The customer is done with it, whether or not it played.
    virtual void StopUsing() = 0;
    virtual void WithdrawPrize(float amount) = 0;
};

}  // namespace sl
