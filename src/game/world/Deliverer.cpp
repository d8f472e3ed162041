/*
 * Works through a queue of orders. Update moves one order at a time from `orders` into
 * `currentOrder`, counts its wait down and then hands it to the IE_DropPackages routine, which
 * drops a package every half second while the next order is already being timed. Unfinished orders
 * are thus spread over `orders`, `currentOrder` and `dropping`, and Undelivered joins the three.
 */
#include "game/world/Deliverer.h"

#include "game/computer/DeliveryPanel.h"
#include "game/core/GameManager.h"
#include "game/core/ItemSO.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/services/TrackerManager.h"
#include "game/world/DropOff.h"
#include "game/world/Pickable.h"
#include "game/world/StoreDecorationManager.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr int kQuickDeliveries = 4, kSlowEvery = 10, kCycle = 50;
constexpr int kQuickestSeconds = 5, kQuickLimit = 15;
constexpr float kSlowSecondsPerDelivery = 5;
constexpr float kFreeDeliverySeconds = 0.1f;
constexpr float kDropInterval = 0.5f;
constexpr int kExpPerLevel = 10, kLeastExp = 50, kMostExp = 10000;

}  // namespace

void Deliverer::AddOders(const std::vector<Order>& oders, bool tracking) {
    for (const Order& order : oders) {
        orders.push_back(order);
        if (!tracking) continue;
        const ItemSO& item = order.GetItemData();
        TrackerManager::instance->TrackOrderProduct(order.itemDataKey, item.type,
                                                    item.packagePrice * float(order.amount), order.amount);
    }
}

std::vector<Order> Deliverer::Undelivered() const {
    std::vector<Order> pending;
    // An entry stays in `dropping` through the pause after its last package, with nothing left to
    // drop, so zero amounts are filtered out.
    std::ranges::copy_if(dropping, std::back_inserter(pending), [](const Order& order) { return order.amount > 0; });
    if (currentOrder) pending.push_back(*currentOrder);
    pending.insert(pending.end(), orders.begin(), orders.end());
    return pending;
}

void Deliverer::Update() {
    DeliveryPanel& panel = *Refs().uiManager->deliveryPanel;
    if (currentOrder) {
        panel.gameObject->SetActive(true);
        deliverTime -= Time::Delta();
        if (deliverTime < 0) {
            // The exchange empties `currentOrder`, so that the next frame can take another order.
            // The flags go along as copies, because taking that order resets them while this one's
            // packages may still be dropping.
            StartRoutine(IE_DropPackages(*std::exchange(currentOrder, std::nullopt), skipped, skippedRW));
            ShowInfo(Strings().packageDelivered);
            panel.ShowEffect();
        }
        panel.UpdateDeliveryTime(deliverTime);
    } else if (orders.empty()) {
        panel.gameObject->SetActive(false);
    } else {
        currentOrder = orders.front();
        orders.pop_front();
        skipped = skippedRW = false;
        deliverTime = NextDeliveryTime(currentOrder->GetItemData());
        // Replaces the time only after NextDeliveryTime has run, so free deliveries still advance
        // the count.
        if (Refs().gameManager->freeDelivery) deliverTime = kFreeDeliverySeconds;
    }
}

float Deliverer::NextDeliveryTime(const ItemSO& item) {
    // The count comes from the save, and may be anything.
    const int n = std::clamp(orderIndex, 0, kCycle - 1) + 1;
    // The stored count stays within 0 to 49. A stored 9 gives n = 10, which adds 5 * 10 = 50
    // seconds before the random ten percent either way.
    orderIndex = n % kCycle;
    if (orderIndex <= kQuickDeliveries) return float(Random().Range(kQuickestSeconds, kQuickLimit));
    const float delay = n % kSlowEvery == 0 ? kSlowSecondsPerDelivery * float(n) : 0;
    return (item.deliveryTime + delay) * Random().Range(0.9f, 1.1f);
}

Routine Deliverer::IE_DropPackages(Order order, bool hurried, bool byAd) {
    // A list keeps this iterator valid while the routines of other orders add and erase their own
    // entries.
    const auto left = dropping.insert(dropping.end(), order);
    while (left->amount > 0) {
        DropPackage(order.GetItemData());
        --left->amount;
        co_await Seconds(kDropInterval);
    }
    dropping.erase(left);
    TrackerManager::instance->TrackDelivery(order.itemDataKey, hurried, byAd);
}

void Deliverer::DropPackage(const ItemSO& item) {
    Pickable& package = DropOff(item, spawnPoint->Position(), spawnPoint->Rotation());
    Refs().storeProperties->storeDecorationManager->shelvesDecoration->ChangeSkinContainer(*package.gameObject);
    StoreDatabase& database = *Refs().storeDatabase;
    // Level 3 would earn 30 and is raised to 50, level 8 earns 80, and from level 1000 on it stays
    // at 10000.
    database.AddExp(std::clamp(kExpPerLevel * database.storeLevel, kLeastExp, kMostExp));
    Refs().saveManager->SaveWorldThisFrame();
    delivered.Raise(item.type);
}

}  // namespace sl
