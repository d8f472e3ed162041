/*
 * Brings the basket of the head of the queue onto the counter and scans it unit by unit.
 * CustomerReady resets the total and starts the laying out; taps and the automatic routine then
 * both go through CheckOutItem, so the same checks and cooldown hold for the player and for a
 * cashier. The scan that brings the count to zero tells the customer the total, which leads on to
 * payment.
 */
#include "engine/render/Outline.h"
#include "game/core/AudioManager.h"
#include "game/core/ProductSO.h"
#include "game/core/SceneReferences.h"
#include "game/customers/CashierTable.h"
#include "game/customers/CounterTouch.h"
#include "game/customers/TillScreen.h"
#include "game/world/Item.h"

namespace sl {
namespace {

constexpr float kLayOutInterval = 0.2f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kScanCooldown = 0.2f;
// Longer than the scan cooldown, so the routine's own scans do not get each other refused.
constexpr float kAutoScanInterval = 0.4f;
constexpr float kAmountHeight = 0.2f;

/// Where the centre of a unit is when it stands on `spot`.
Vec3 StandingOn(const Transform& spot, const Item& item) {
    return spot.Position() + kUp * (item.productData->unitSize.y / 2);
}

}  // namespace

void CashierTable::CustomerReady(NPC& customer) {
    customerReady = exchangeMoneyPhase = true;
    // The whole basket is counted before any of it is laid out, so quick scans cannot bring the
    // count to zero while units are still to come.
    checkOutItemCount = int(customer.collectedItems.size());
    totalPrice = 0;
    layingOut = StartRoutine(IE_ReadyItems(customer));
    onCustomerReady.Raise();
}

Routine CashierTable::IE_ReadyItems(Ref<NPC> customer) {
    for (size_t i = 0; i < customer->collectedItems.size(); ++i) {
        // Slots are reused in turn: with four of them, the sixth unit goes to the second slot.
        // There must be at least one.
        LayOut(*customer->collectedItems[i], *itemPos[i % itemPos.size()]);
        co_await Seconds(kLayOutInterval);
    }
}

void CashierTable::LayOut(Item& item, const Transform& slot) {
    item.StopMove();
    // CheckOutItem accepts only units under this table, so the parent decides which counter may
    // scan them.
    item.gameObject->SetParent(slot.gameObject);
    item.graphic->gameObject->SetActive(true);
    item.SetAwaitingScan(true);
    item.OnMove(StandingOn(slot, item));
    const auto comeToRest = [this, unit = Ref(item)] {
        // The automatic routine does not wait for units to settle. One scanned while still turning
        // must not enter the list after its scan.
        if (unit->checkingOut) readiedItem.push_back(unit);
        OutlineReadiedItems();
    };
    TweenRotate(*item.transform, Euler(0, Random().Range(0.f, 360.f), 0), kMoveSeconds).OnComplete({*this, comeToRest});
}

void CashierTable::OutlineReadiedItems() {
    for (Ref<Item> item : readiedItem) item->outline->SetEnabled(InCheckoutView());
}

void CashierTable::ScanTappedItem() {
    if (HaveCashierNPC()) return;
    if (const Ref<Item> item = TouchedAtCounter<Item>(TouchPhase::Began)) CheckOutItem(*item);
}

bool CashierTable::CheckOutItem(Item& item) {
    if (!item.checkingOut || !item.gameObject->IsUnder(*gameObject)) return false;
    if (Time::Now() < checkoutCooldown || (!InCheckoutView() && !HaveCashierNPC())) return false;
    checkoutCooldown = Time::Now() + kScanCooldown;
    // The first scan by the player takes away the leave button until the payment ends.
    committed = !HaveCashierNPC();
    UpdateLeaveButton();

    totalPrice += item.priceWhenPicked;
    screen->ShowTotal(totalPrice);
    item.SetAwaitingScan(false);
    std::erase(readiedItem, &item);
    // Taken before the count goes down: in a basket of five, the first scan gives 5 - 5 = 0 and
    // the second 5 - 4 = 1, so the places fill from the first.
    const size_t scanned = npcQueue.front()->collectedItems.size() - checkOutItemCount;
    const Transform& place = *itemPosDone[scanned % itemPosDone.size()];
    TweenMove(*item.transform, StandingOn(place, item), kMoveSeconds);
    TweenRotate(*item.transform, place.Rotation(), kMoveSeconds);
    Refs().audioManager->PlayOneShot(Refs().audioManager->itemScanSound, transform->Position());
    if (!HaveCashierNPC()) {
        Refs().uiManager->SpawnCheckoutCashEffect(item.transform->Position() + kUp * kAmountHeight,
                                                  item.priceWhenPicked, item.productData->marketPrice);
    }

    // The events come last, when the total, the list and the count already include this unit.
    if (--checkOutItemCount == 0) {
        npcQueue.front()->onItemCheckoutDone.Raise(totalPrice);
        onItemCheckoutDone.Raise();
    }
    return true;
}

void CashierTable::AutoCheckout() {
    if (!checkingOut.Running()) checkingOut = StartRoutine(IE_CheckOut());
}

Routine CashierTable::IE_CheckOut() {
    // If the player leaves and no cashier is hired, the loop ends, and the remaining units wait
    // for a tap or another call.
    while (checkOutItemCount > 0 && (InCheckoutView() || HaveCashierNPC())) {
        const auto& basket = npcQueue.front()->collectedItems;
        const auto next = std::ranges::find_if(basket, [](Ref<Item> item) { return item->checkingOut; });
        // Nothing may be waiting yet while the basket is still being laid out; the pass is then
        // skipped and tried again.
        if (next != basket.end()) CheckOutItem(**next);
        co_await Seconds(kAutoScanInterval);
    }
}

}  // namespace sl
