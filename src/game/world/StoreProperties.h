#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/SharedVariable.h"

namespace sl {

class CashierTable;
class Collider;
class Container;
class CustomerInteractableMachine;
class Item;
class ItemSO;
class MapGeometry;
class Pickable;
class Placeable;
class ProductSO;
class StoreBoard;
class StoreDecorationManager;
class Trash;
class TrashBin;

/// How many units of a product are on display.
struct DisplayedProduct {
    ProductSO* product;
    int count;
};

/// The hub of one store: what is in it, whether it is open and clean, and the fixtures that it cannot do without.
/// The things in its registries enter and leave by themselves.
class StoreProperties final : public Component {
public:
    static constexpr float kSpotless = 100;

    Ref<Collider> boundary;
    /// The fixtures, each of which is made at its spawn pose when the store has none. Null for one it does without.
    const ItemSO *pcData = nullptr, *trashBinData = nullptr, *fireExtinguisherKitData = nullptr;
    const ItemSO* cashierTableData = nullptr;
    Ref<Transform> pcSpawnPos, trashBinSpawnPos, fireExtinguisherKitSpawnPos, cashierTableSpawnPos;
    Ref<Transform> deliveryPoint;
    /// Builds a Shipper, at a place of its own.
    Template shipperTemplate;
    Ref<StoreBoard> storeBoard;
    Ref<MapGeometry> mapGeometry;
    Ref<StoreDecorationManager> storeDecorationManager;
    /// Where customers flee from a fire; at least one.
    std::vector<Ref<Transform>> panicPoints;
    /// Where customers leave the world.
    Ref<Transform> despawnPos;

    /// Change it through AddCashierTable and RemoveCashierTable only.
    std::vector<Ref<CashierTable>> cashierTables;
    Event<> cashierTableUpdate;
    /// The display furniture that takes the shelves' decoration.
    std::vector<Ref<Container>> containersList;
    std::vector<Ref<Trash>> trashes;
    /// What is on fire inside the store and has raised the alarm; each is in it once.
    std::vector<Ref<Pickable>> burning;
    Ref<Placeable> pc;
    Ref<TrashBin> trashBin;
    /// Falls with every piece of trash, and may go below 0.
    FloatVariable storeCleanPoint{kSpotless};

    /// Only the store's board writes these two.
    bool isOpened = false;
    Event<bool> onStoreOpen;
    bool fireToday = false;
    /// Seconds of opening left until a fire is forced.
    float hardPointForFire = 0;
    bool haveShipper = false;
    /// Seconds of opening left until the next buyer.
    float shipperTimer = 0;
    /// The start-up scan is over: the fixtures exist, and `containersList` holds the saved furniture.
    bool isStartDone = false;

    /// Asks the board to open or close the store.
    void SetStoreOpen(bool isOpen);
    /// The buyer has left: starts the wait for the next.
    void SetUpShipper();

    /// Entering a unit twice, or removing one that is not entered, does nothing.
    void DisplayItem(Item& item);
    void RemoveItem(Item& item);
    /// In the order displayed.
    const std::vector<Ref<Item>>& GetDisplayedItems() const { return displayedItems; }
    /// The products with a unit on display, in the order first displayed.
    const std::vector<DisplayedProduct>& GetDisplayedItemDictionary() const { return displayedItemDictionary; }
    int DisplayedCount(const ProductSO& product) const;

    // Each of these lists holds a thing once, however often it is added.
    void AddContainer(Ref<Container> container);
    void AddCashierTable(Ref<CashierTable> table);
    void RemoveCashierTable(Ref<CashierTable> table);
    void AddInteractableMachine(Ref<CustomerInteractableMachine> machine);
    void RemoveInteractableMachine(Ref<CustomerInteractableMachine> machine);
    /// The machines that are free for a customer.
    const std::vector<Ref<CustomerInteractableMachine>>& GetInteractableMachines() const {
        return interactableMachines;
    }
    void AddTrash(Ref<Trash> trash);
    void RemoveTrash(Ref<Trash> trash);

    /// Some table has no cashier.
    bool CheckForCashier() const;
    /// Staffs the first such table, if there is one.
    void RegisterCashier(float time, int cashierSkin);

    bool IsInBoundary(Vec3 position) const;
    /// The earlier of two that are equally close.
    Ref<Transform> GetClosestPanicPoint(Vec3 currentPos) const;

    bool ShouldGuranteedFire() const { return hardPointForFire <= 0; }
    /// On every frame of an alarm.
    void OnFire(Pickable& alight);

    // A fixture is being recycled: finds another, or has one delivered.
    void SearchPC(const Pickable& destroyedPC);
    void SearchCashierTable(const Pickable& destroyedTable);

private:
    void Start() override { StartRoutine(IE_Start()); }
    void Update() override;

    Routine IE_Start();
    void SetUpHardPointForFire();
    void UpdateShipper();
    void OnDayChange() { fireToday = false; }
    void UpdateCleanPoint();
    Ref<Placeable> FindOrInstall(const ItemSO* fixture, Ref<Transform> spawnPos);
    Ref<Placeable> FindOrDeliver(const ItemSO& fixture, const Pickable& destroyed) const;

    std::vector<Ref<Item>> displayedItems;
    std::vector<DisplayedProduct> displayedItemDictionary;
    std::vector<Ref<CustomerInteractableMachine>> interactableMachines;
};

/// Makes its store the current one when the player enters the trigger on its object.
class StoreActiveBox final : public Component {
public:
    Ref<StoreProperties> store;

private:
    void Start() override;
    void OnTriggerEnter(Collider& other);
};

}  // namespace sl
