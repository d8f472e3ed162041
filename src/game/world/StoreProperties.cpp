/*
 * Keeps the registries of one store and derives its state from them: the clean score from the
 * trash list, staffing from the cashier tables, and buyers and forced fires from timers that run
 * only while the store is open. The start routine waits, scans the spawned pickables for
 * containers, installs missing fixtures and only then sets `isStartDone`. Later, items, tables,
 * machines and trash come and go through the add, display and remove methods. The trigger box at
 * the end tells the store database which store the player has entered.
 */
#include "game/world/StoreProperties.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/ItemSO.h"
#include "game/core/Layers.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Container.h"
#include "game/world/DropOff.h"
#include "game/world/FireExtinguisherRack.h"
#include "game/world/Item.h"
#include "game/world/Shipper.h"
#include "game/world/StoreBoard.h"
#include "game/world/TrashBin.h"

namespace sl {

namespace {

/// Long enough for everything in the save to have listed itself.
constexpr float kScanDelay = 1;
constexpr float kPointsPerTrash = 2;
/// The forced fire comes within this fraction of its tuned time, either way.
constexpr float kFireTimeSpread = 0.2f;

// True only when the entry was new, so that a caller can raise an event for real changes alone.
template <class T>
bool AddOnce(std::vector<Ref<T>>& list, Ref<T> entry) {
    if (std::find(list.begin(), list.end(), entry) != list.end()) return false;
    list.push_back(entry);
    return true;
}

// Buyers come from this day on, after the first hour and up to the second.
constexpr int kDayActiveShipper = 3;
constexpr int kMorningActiveShipper = 6, kNightInactiveShipper = 20;
// Seconds of opening between buyers, and before the very first.
constexpr int kShortestShipperWait = 30, kLongestShipperWait = 39;
constexpr float kHeldShipperWait = 10;

}  // namespace

void StoreProperties::SetStoreOpen(bool isOpen) {
    storeBoard->SetStoreOpen(isOpen);
}

// `displayedIn` is the guard: a unit shown in any store, this one or another, must be removed
// before it can be entered here. The list and the tally change together, so the counts add up to
// the length of the list. Two units of one product and one of another give counts of 2 and 1.
void StoreProperties::DisplayItem(Item& item) {
    if (item.displayedIn) return;
    item.displayedIn = this;
    displayedItems.push_back(item);
    const auto entry = std::ranges::find(displayedItemDictionary, item.productData, &DisplayedProduct::product);
    if (entry == displayedItemDictionary.end()) {
        displayedItemDictionary.push_back({item.productData, 1});
    } else {
        ++entry->count;
    }
}

void StoreProperties::RemoveItem(Item& item) {
    // Past this guard the unit is known to be in both the list and the tally, so neither search
    // below is checked for a miss. This holds only while a unit's `productData` stays the same on
    // display.
    if (item.displayedIn != this) return;
    item.displayedIn = nullptr;
    displayedItems.erase(std::find(displayedItems.begin(), displayedItems.end(), &item));
    const auto entry = std::ranges::find(displayedItemDictionary, item.productData, &DisplayedProduct::product);
    // No entry stays at 0. A product that sells out loses its place and goes to the end when it is
    // displayed again.
    if (--entry->count == 0) displayedItemDictionary.erase(entry);
}

int StoreProperties::DisplayedCount(const ProductSO& product) const {
    const auto entry = std::ranges::find(displayedItemDictionary, &product, &DisplayedProduct::product);
    return entry == displayedItemDictionary.end() ? 0 : entry->count;
}

void StoreProperties::AddContainer(Ref<Container> container) {
    AddOnce(containersList, container);
}

void StoreProperties::AddCashierTable(Ref<CashierTable> table) {
    if (AddOnce(cashierTables, table)) cashierTableUpdate.Raise();
}

void StoreProperties::RemoveCashierTable(Ref<CashierTable> table) {
    if (std::erase(cashierTables, table) > 0) cashierTableUpdate.Raise();
}

void StoreProperties::AddInteractableMachine(Ref<CustomerInteractableMachine> machine) {
    AddOnce(interactableMachines, machine);
}

void StoreProperties::RemoveInteractableMachine(Ref<CustomerInteractableMachine> machine) {
    std::erase(interactableMachines, machine);
}

void StoreProperties::AddTrash(Ref<Trash> trash) {
    AddOnce(trashes, trash);
    UpdateCleanPoint();
}

void StoreProperties::RemoveTrash(Ref<Trash> trash) {
    std::erase(trashes, trash);
    UpdateCleanPoint();
}

bool StoreProperties::CheckForCashier() const {
    // False for a store without tables, since `all_of` is true of an empty list.
    return !std::ranges::all_of(cashierTables, &CashierTable::HaveCashierNPC);
}

void StoreProperties::RegisterCashier(float time, int cashierSkin) {
    const auto table = std::ranges::find_if_not(cashierTables, &CashierTable::HaveCashierNPC);
    // With every table staffed, nothing is raised, changed or saved.
    if (table == cashierTables.end()) return;
    Refs().globalEvent->onUsingHireCashier.Raise();
    (*table)->EnableCashier(time, cashierSkin);
    // What the shift has cost is saved at once, so the shift must be too.
    Refs().saveManager->SaveWorldThisFrame();
}

bool StoreProperties::IsInBoundary(Vec3 position) const {
    return boundary->WorldBounds().Contains(position);
}

Ref<Transform> StoreProperties::GetClosestPanicPoint(Vec3 currentPos) const {
    const auto distance = [&](const Ref<Transform>& point) { return glm::distance(point->Position(), currentPos); };
    // The position becomes an index so that `at` throws on an empty list, where the end iterator
    // would otherwise be dereferenced.
    return panicPoints.at(std::ranges::min_element(panicPoints, {}, distance) - panicPoints.begin());
}

void StoreProperties::OnFire(Pickable& alight) {
    AddOnce(burning, Ref<Pickable>(alight));
    fireToday = true;
    // Redrawn on every frame of an alarm, so the countdown to the next forced fire effectively
    // starts when the alarm ends.
    SetUpHardPointForFire();
}

void StoreProperties::SearchPC(const Pickable& destroyedPC) {
    pc = FindOrDeliver(*pcData, destroyedPC);
}

void StoreProperties::SearchCashierTable(const Pickable& destroyedTable) {
    // The result is not kept, unlike the PC's, because tables enter `cashierTables` by themselves.
    FindOrDeliver(*cashierTableData, destroyedTable);
}

void StoreProperties::SetUpShipper() {
    // Clearing this lets Update count the timer down again.
    haveShipper = false;
    shipperTimer = float(Random().Range(kShortestShipperWait, kLongestShipperWait + 1));
}

void StoreProperties::Update() {
    // A closed store freezes both countdowns; they resume where they stopped.
    if (!isOpened) return;
    hardPointForFire -= Time::Delta();
    if (!haveShipper) UpdateShipper();
}

void StoreProperties::UpdateShipper() {
    const DaynightManager& clock = *Refs().daynightManager;
    const bool tooEarly = clock.Days() < kDayActiveShipper;
    shipperTimer -= Time::Delta();
    // On early days a tuning value of 0 holds the wait at 10 seconds or more, and 1 lets buyers
    // come regardless. With any other value the timer runs out but no buyer comes yet. For
    // example, with 0 on day 2 a wait of 35 falls to 10 and stays there, so on day 3 the buyer is
    // still 10 seconds of opening away.
    if (tooEarly && Tuning().activeShipper == 0) shipperTimer = std::max(shipperTimer, kHeldShipperWait);
    if (shipperTimer > 0 || (tooEarly && Tuning().activeShipper != 1)) return;
    // Hour 6 is still too early and hour 20 still in time. The expired timer is not reset here, so
    // a buyer held back by the hour, or by the lack of products below, comes as soon as the
    // condition allows.
    if (clock.hours <= kMorningActiveShipper || clock.hours > kNightInactiveShipper) return;
    if (Refs().storeDatabase->OwnedProducts().empty()) return;
    // Stays set until SetUpShipper, so there is one buyer at a time.
    haveShipper = true;
    // The buyer takes the current index and the saved counter moves on, so the next one gets a
    // different number.
    Spawn(shipperTemplate)->Get<Shipper>()->SetUp(*this, Refs().saveManager->shipmentOrderIndex++);
}

Routine StoreProperties::IE_Start() {
    co_await Seconds(kScanDelay);
    SetUpHardPointForFire();
    Refs().daynightManager->dayNightCycleVipPro->dayChange.Subscribe(*this, &StoreProperties::OnDayChange);
    fireToday = false;
    for (const Ref<Pickable>& object : Refs().storeDatabase->spawnedPickables) {
        if (const auto container = object.As<Container>()) AddContainer(container);
    }
    pc = FindOrInstall(pcData, pcSpawnPos);
    trashBin = FindOrInstall(trashBinData, trashBinSpawnPos).As<TrashBin>();
    // Within one version, a kit that the player has thrown away stays gone.
    const auto isRack = [](const Ref<Pickable>& object) { return bool(object.As<FireExtinguisherRack>()); };
    // Looks for a rack by type and not by item data, so any rack in the world prevents the
    // installation.
    if (Refs().saveManager->isFirstSessionThisVersion &&
        std::ranges::none_of(Refs().storeDatabase->spawnedPickables, isRack)) {
        FindOrInstall(fireExtinguisherKitData, fireExtinguisherKitSpawnPos);
    }
    FindOrInstall(cashierTableData, cashierTableSpawnPos);
    // Last, because readers take it to mean that the steps above are done.
    isStartDone = true;
}

void StoreProperties::SetUpHardPointForFire() {
    const float seconds = float(Tuning().guranteedFireTime);
    // A tuned time of 600 gives between 480 and 720 seconds.
    hardPointForFire = Random().Range(seconds * (1 - kFireTimeSpread), seconds * (1 + kFireTimeSpread));
}

void StoreProperties::UpdateCleanPoint() {
    // Worked out afresh from the list, so adding or removing a piece twice cannot skew it. Three
    // pieces give 94, and 51 give -2.
    storeCleanPoint.SetValue(kSpotless - kPointsPerTrash * float(trashes.size()));
}

Ref<Placeable> StoreProperties::FindOrInstall(const ItemSO* fixture, Ref<Transform> spawnPos) {
    if (!fixture) return nullptr;
    const auto& loose = Refs().storeDatabase->spawnedPickables;
    // Searched from the back, so of several matches the one listed last is taken.
    const auto found = std::find_if(loose.rbegin(), loose.rend(),
                                    [&](const Ref<Pickable>& object) { return object->itemData == fixture; });
    if (found != loose.rend()) return found->As<Placeable>();
    const auto installed = fixture->Spawn(spawnPos->Position(), spawnPos->Rotation())->Get<Placeable>();
    installed->StandIn(this);
    return installed;
}

Ref<Placeable> StoreProperties::FindOrDeliver(const ItemSO& fixture, const Pickable& destroyed) const {
    for (const Ref<Pickable>& object : Refs().storeDatabase->spawnedPickables) {
        // The fixture being recycled may still be listed, so it is skipped by identity; otherwise
        // it would be found as its own replacement.
        if (object->itemData == &fixture && object != &destroyed) return object.As<Placeable>();
    }
    return DropOff(fixture, deliveryPoint->Position(), deliveryPoint->Rotation()).gameObject->Get<Placeable>();
}

void StoreActiveBox::Start() {
    gameObject->Get<Collider>()->triggerEntered.Subscribe(*this, &StoreActiveBox::OnTriggerEnter);
}

void StoreActiveBox::OnTriggerEnter(Collider& other) {
    if (other.gameObject->tag != tag::kPlayer) return;
    StoreDatabase& database = *Refs().storeDatabase;
    const auto& stores = database.allStores;
    // Set before the event is raised, so that listeners already read the new index.
    database.currentActiveStore = int(std::find(stores.begin(), stores.end(), store) - stores.begin());
    database.storeChanged.Raise(*store);
}

}  // namespace sl
