#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sl {

class Animator;
class CashierTable;
class CustomerInteractableMachine;
class CustomerSkin;
class Item;
class ItemSO;
class NavMeshAgent;
class NPCMove;
class NPCStateBase;
class ProductSO;
class StoreProperties;
class Text;
class UIFadeZoomIn;

enum class TargetType { Products, Machines };
enum class PaymentType { Cash, Card };
enum class PaymentResultType { Correct, Wrong, Overpay };

/// A customer: a shopper or a machine player. Its states are components beside it; this holds what they share, and the
/// decisions between them.
class NPC final : public Component {
public:
    static constexpr int kNotQueued = -1;
    static constexpr float kWalkingSpeed = 1.5f;

    struct WantedItem {
        ProductSO* product;
        int amount;
    };
    struct WantedMachine {
        Ref<CustomerInteractableMachine> machine;
        /// Names the machine even when it is gone.
        const ItemSO* itemData;
        int plays;
    };

    TargetType targetType = TargetType::Products;
    Ref<NPCStateBase> startingState, searchItemState, searchMachineState, smokeState;
    Ref<NPCMove> moveToDespawnState, runFromFireState, moveToQueueState;
    /// Terrified.
    Ref<NPCStateBase> idleState;
    /// Builds an object with a CustomerSkin.
    Template skinTemplate;
    Ref<NavMeshAgent> agent;
    /// Its first child receives the units.
    Ref<Transform> bag;
    Ref<Transform> paymentMethodParent;
    /// Each has a MoneyReceiveMethod, and is inactive until it is held out. They go with the customer wherever they
    /// are.
    Ref<GameObject> card, cash;
    Ref<UIFadeZoomIn> speechBubble;
    Ref<Text> speechText;
    /// The sums of cash that it can hand over, ascending.
    std::vector<float> cashAmountToGive;

    Ref<StoreProperties> store;
    Ref<Animator> animationPlayer;
    /// In the order first wished for.
    std::vector<WantedItem> wantedItems;
    std::vector<WantedMachine> wantedMachines;
    /// The basket, in the order taken.
    std::vector<Ref<Item>> collectedItems;
    /// The place before a shelf that is its own until it next walks off.
    std::optional<Vec3> shelfSpot;
    Ref<CashierTable> cashierTable;
    int queueIndex = kNotQueued;
    /// Rolled on the first frame, and cleared when acted on.
    bool willThrowTrash = false, willSmoke = false;

    // The table raises these. What it raises while the customer is away from a fire is acted on when that is back.
    Event<int> updateQueue;
    /// With the basket's total.
    Event<float> onItemCheckoutDone;
    /// The cash or card that was held out has been taken.
    Event<> onGiveMoney;
    /// The flag says whether change lies on the counter.
    Event<PaymentResultType, PaymentType, bool> onPlayerMakePayment;
    Event<> storeClosed;

    /// Before the first frame.
    void SetupSkin(int skinIndex);
    Ref<CustomerSkin> GetSkin() const { return skin; }
    Ref<NPCStateBase> GetCurrentState() const { return currentState; }

    /// The current state may be entered again.
    void ChangeState(NPCStateBase& newState);
    void MoveToPos(const Transform& destination, NPCMove& moveState);
    /// Gives up its place with the spawner and in its queue at once, and walks out.
    void MoveToDespawn();
    void Speak(std::string text);
    /// Turns to face a point, over a second.
    void TurnTo(Vec3 point);

    /// The store burns, and the customer is in it.
    bool InDanger() const;
    /// Once a visit, on coming in: a dirty store may put the customer off.
    void CheckForStoreCleanPoint();

    /// Lowers a wish, and drops it when nothing is left of it.
    void UpdateWantedItems(const ProductSO& item, int amount);
    /// Decides what a shopper does after a shelf.
    void OnCollectingDone();
    /// The same for a machine player, after a machine.
    void OnUsingDone();
    /// Joins the shortest queue, or leaves when the store has no table.
    void JoinQueue();
    void MoveToQueueSlot();
    /// Its cash or card is out and has not been taken. A cashier waits for this, as a fire may call the customer away.
    bool OffersPayment() const;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// False when the store has nothing to wish for.
    bool RandomizeWantedItem();
    bool RandomizeWantedMachine();
    void RollHabits();
    void OnStoreOpen(bool isOpen);
    void FirePanic();
    Ref<CashierTable> SearchCashierTable() const;
    void LeaveQueue();
    Routine IE_Speak(std::string text);
    Routine IE_ThrowTrash();

    Ref<NPCStateBase> currentState;
    Ref<CustomerSkin> skin;
    /// The dirtiness check is still to come.
    bool canLeave = true;
};

}  // namespace sl
