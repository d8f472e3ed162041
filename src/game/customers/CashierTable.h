#pragma once

#include <vector>

#include "game/world/Placeable.h"

namespace sl {

class NPC;

/// The checkout counter, and the queue at it.
class CashierTable final : public Placeable {
public:
    Event<> paymentSuccess;
    /// Slot 0 is at the counter.
    std::vector<Ref<Transform>> queuePos;
    /// Where the cashier stands, and customers look.
    Ref<Transform> playerPos;

    /// The basket of the head of the queue is on the counter.
    bool customerReady = false;
    /// Successful payments since the launch.
    int checkoutCount = 0;
    Event<> onCustomerReady;

    /// Head first.
    const std::vector<Ref<NPC>>& Queue() const { return npcQueue; }
    /// A queue that outgrows its slots shares the last.
    const Transform& QueueSlot(int index) const;
    /// Returns the customer's place.
    int AddCustomerToQueue(NPC& npc);
    /// Lets a customer go from any place, paid or not, and moves the rest up. Ignores one who is not queued.
    void RemoveCustomerFromQueue(NPC& npc);
    /// The head of the queue has paid, and goes.
    void DeQueueCustomer();

    /// The head of the queue has stepped up. Once for each customer.
    void CustomerReady(NPC& customer);
    /// The customer takes the change from the counter.
    void CustomerGrabCash();

private:
    std::vector<Ref<NPC>> npcQueue;
    /// The change on the counter.
    std::vector<Ref<GameObject>> cashes;
};

}  // namespace sl
