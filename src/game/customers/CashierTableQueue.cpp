#include "engine/navigation/Navigation.h"
#include "game/customers/CashierTable.h"
#include "game/customers/ChangeTray.h"
#include "game/customers/StandingRoom.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Item.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr float kPackSeconds = 0.5f;
constexpr float kQueueStep = 0.8f;
constexpr float kElbowRoom = 0.7f;
/// Nobody queues this close to where a cashier stands.
constexpr float kCashierRoom = 1.2f;
/// How much longer than straight the way to a slot may be.
constexpr float kSlack = 0.1f;
/// In the order tried. A queue goes straight on while it can, and would rather bend away from the counter.
constexpr float kQueueTurns[] = {0, -90, 90, -45, 45, -135, 135, 180};
/// Where no place beside the one ahead is free, the next waits at the nearest free spot on these rings around it.
constexpr int kFarthestRing = 6, kSpotsOnARing = 16;

void PackAway(const std::vector<Ref<Item>>& basket) {
    for (Ref<Item> item : basket) {
        if (!item) continue;
        item->SetAwaitingScan(false);
        TweenScale(*item->transform, {}, kPackSeconds).OnComplete({*item, [item] { Destroy(item->gameObject); }});
    }
}

}  // namespace

const Transform& CashierTable::QueueSlot(int index) const {
    return *queuePos.at(std::min<size_t>(index, queuePos.size() - 1));
}

int CashierTable::AddCustomerToQueue(NPC& npc) {
    const size_t place = npcQueue.size();
    if (place > 0 && place < queuePos.size()) PutDownQueueSlot(place);
    npcQueue.push_back(npc);
    return int(place);
}

void CashierTable::PutDownQueueSlot(size_t index) {
    const Transform& ahead = *queuePos[index - 1];
    for (const float turn : kQueueTurns) {
        const Quat heading = ahead.Rotation() * Euler(0, turn, 0);
        const Vec3 spot = ahead.Position() + heading * kForward * kQueueStep;
        if (CanQueueAt(spot, index)) return queuePos[index]->SetPose(spot, heading);
    }
    // Hemmed in: rather than stand inside the one ahead, wait a little way off, where the customers can walk to.
    for (int ring = 1; ring <= kFarthestRing; ++ring) {
        for (int turn = 0; turn < kSpotsOnARing; ++turn) {
            const Quat heading = ahead.Rotation() * Euler(0, 360.f * float(turn) / kSpotsOnARing, 0);
            const Vec3 spot = ahead.Position() + heading * kForward * (kQueueStep * float(ring));
            if (HasRoomToQueueAt(spot, index) && Navigation::PathLength(spot, store->despawnPos->Position()))
                return queuePos[index]->SetPose(spot, heading);
        }
    }
    queuePos[index]->SetPose(ahead.Position(), ahead.Rotation());
}

bool CashierTable::CanQueueAt(Vec3 spot, size_t index) const {
    if (!HasRoomToQueueAt(spot, index)) return false;
    const std::optional<float> way = Navigation::PathLength(queuePos[index - 1]->Position(), spot);
    return way && *way < kQueueStep + kSlack;
}

bool CashierTable::HasRoomToQueueAt(Vec3 spot, size_t index) const {
    const auto within = [&](float distance, const Transform& place) {
        return glm::distance(place.Position(), spot) < distance;
    };
    for (const Ref<CashierTable>& table : store->cashierTables) {
        if (within(kCashierRoom, *table->playerPos)) return false;
        const size_t queued = table == this ? index : table->npcQueue.size();
        const size_t taken = std::clamp<size_t>(queued, 1, table->queuePos.size());
        for (size_t i = 0; i < taken; ++i) {
            if (within(kElbowRoom, *table->queuePos[i])) return false;
        }
    }
    // Nor before a shelf where a shopper stands.
    return store->IsInBoundary(spot) && CanStandAt(spot) && !HeldByAShopper(spot);
}

void CashierTable::RemoveCustomerFromQueue(NPC& npc) {
    const auto place = std::find(npcQueue.begin(), npcQueue.end(), &npc);
    if (place == npcQueue.end()) return;
    const int vacated = int(place - npcQueue.begin());
    npcQueue.erase(place);
    if (!SceneStands()) return;
    PackAway(npc.collectedItems);
    if (vacated == 0) ClearCounter();
    // Something put down on a place since it was planned sends the queue round it from there on.
    const size_t planned = std::min(npcQueue.size(), queuePos.size());
    size_t next = std::max<size_t>(vacated, 1);
    while (next < planned && CanStandAt(queuePos[next]->Position())) ++next;
    for (; next < planned; ++next) PutDownQueueSlot(next);
    for (int i = vacated; i < std::ssize(npcQueue); ++i) npcQueue[i]->updateQueue.Raise(i);
}

void CashierTable::DeQueueCustomer() {
    if (npcQueue.empty()) return;
    RemoveCustomerFromQueue(*npcQueue.front());
    const int interval = Tuning().checkout_inter_interval;
    if (interval > 0 && checkoutCount >= interval && checkoutCount % interval == 0) {
        AdsManagerAdmob::instance->ShowInterstitialAd({}, Constants::FA_CompleteCheckout);
    }
}

void CashierTable::ClearCounter() {
    layingOut.Stop();
    checkingOut.Stop();
    readiedItem.clear();
    checkOutItemCount = 0;
    customerReady = false;
    if (exchangeMoneyPhase) EndPayment();
    tray->Clear();
    counterCleared.Raise();
}

}  // namespace sl
