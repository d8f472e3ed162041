#pragma once

#include <vector>

#include "game/customers/NPC.h"
#include "game/world/Placeable.h"
#include "game/world/WorldRecords.h"

namespace sl {

class CashierNPC;
class ChangeTray;
class TillScreen;

struct CashierTableData : PlaceableData {
    float cashierTimeLeft = 0;
    int cashierSkin = 0;

    const char* Kind() const override { return "CashierTableData"; }
    void Fields(Archive& archive) override {
        PlaceableData::Fields(archive);
        archive("cashierTimeLeft", cashierTimeLeft)("cashierSkin", cashierSkin);
    }
};

/// The checkout counter and its queue. A sale runs: the basket is laid out, its units are scanned, the customer's cash
/// or card is taken, the payment is settled, and the customer goes. The cashier looks along the table's -X.
class CashierTable final : public Placeable {
public:
    /// Slot 0 is at the counter, and faces the way the queue forms. The others are put down as they are needed.
    std::vector<Ref<Transform>> queuePos;
    /// On the counter: where the units wait, where they go when scanned, and the card reader.
    std::vector<Ref<Transform>> itemPos, itemPosDone;
    Ref<Transform> cardPos;
    /// Where the cashier stands, and customers look.
    Ref<Transform> playerPos;
    /// Active exactly while the player is in the checkout view.
    Ref<GameObject> cashierCam;
    Ref<TillScreen> screen;
    Ref<ChangeTray> tray;
    /// Its object is active while a cashier is hired.
    Ref<CashierNPC> cashierNPC;

    /// The basket of the head of the queue is on the counter.
    bool customerReady = false;
    /// From the laying out until the payment is settled.
    bool exchangeMoneyPhase = false;
    /// The player has a board to fill in.
    bool paymentPhase = false;
    PaymentType paymentType = PaymentType::Cash;
    float totalPrice = 0;
    /// The cash tendered, or the total for a card.
    float receivedMoney = 0;
    /// The units still to scan, and those of them that have come to rest on the counter.
    int checkOutItemCount = 0;
    RecycledVector<Ref<Item>> readiedItem;
    /// Successful payments since the launch.
    int checkoutCount = 0;
    float cashierTimeLeft = 0;

    Event<> onCustomerReady, onItemCheckoutDone, paymentSuccess;
    /// The head of the queue has gone, paid or not.
    Event<> counterCleared;

    /// Head first.
    const RecycledVector<Ref<NPC>>& Queue() const { return npcQueue; }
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
    /// Scans a unit that waits on this counter; refuses just after another, and when nobody is behind the counter.
    bool CheckOutItem(Item& item);
    /// Scans all that is left, one unit after the other.
    void AutoCheckout();

    void ReceiveCash(float amount);
    void ReceiveCard();
    /// The cash or card has been taken, and the payment is still to be settled.
    bool HoldsTender() const { return holdsTender; }
    float ChangeDue() const;
    void ProcessPayment();

    bool InCheckoutView() const { return cashierCam->ActiveSelf(); }
    void LeaveCheckout();

    bool HaveCashierNPC() const;
    /// Staffs the table for `time` seconds of opening.
    void EnableCashier(float time, int cashierSkin);
    void SetCashierVisual(int index);

    void OnTapped() override;
    bool NeedsEmptyHands() const override { return true; }
    bool VerifyPick() override;
    void Picked(Player& player) override;
    void StandIn(Ref<StoreProperties> home) override;
    void OnRecyled() override;

    std::shared_ptr<InteractableData> Serialize() const override;
    void Serialize(InteractableData& data) const override;
    void Deserialize(const InteractableData& data) override;

private:
    void Update() override;
    void OnOnDisable() override;
    void ShowHint() override;

    void SetCheckoutView(bool isOn);
    void UpdateLeaveButton();
    void ShowBoard();
    Routine IE_MovePlayer();
    Routine IE_DisableCashier();

    void PutDownQueueSlot(size_t index);
    /// Free, and a step on from the place ahead.
    bool CanQueueAt(Vec3 spot, size_t index) const;
    /// Clear of the cashiers, of the places taken (here, those ahead of `index`), of the walls and of whatever stands
    /// on the floor.
    bool HasRoomToQueueAt(Vec3 spot, size_t index) const;
    void ClearCounter();

    Routine IE_ReadyItems(Ref<NPC> customer);
    void LayOut(Item& item, const Transform& slot);
    void OutlineReadiedItems();
    void ScanTappedItem();
    Routine IE_CheckOut();

    void Receive(PaymentType type, float amount);
    void TellCustomer(PaymentResultType result);
    void EndPayment();

    RecycledVector<Ref<NPC>> npcQueue;
    bool holdsTender = false;
    /// The game time from which the next scan is accepted.
    double checkoutCooldown = 0;
    RoutineHandle layingOut, checkingOut, movingPlayer, cashierCountdown;

    ContextButton leave;
    /// The player has begun a sale, and sees it through.
    bool committed = false;
    /// The leave button warns of an ad only until the first sale of a stay.
    bool leaveHasAdBadge = false;
};

}  // namespace sl
