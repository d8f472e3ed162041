#include "game/customers/CashierTable.h"
#include "game/customers/NPC.h"
#include "game/world/Item.h"

namespace sl {
namespace {

constexpr float kPackSeconds = 0.5f;

void PackAway(const std::vector<Ref<Item>>& basket) {
    for (Ref<Item> item : basket) {
        if (!item) continue;
        TweenScale(*item->transform, {}, kPackSeconds).OnComplete({*item, [item] { Destroy(item->gameObject); }});
    }
}

}  // namespace

const Transform& CashierTable::QueueSlot(int index) const {
    return *queuePos.at(std::min<size_t>(index, queuePos.size() - 1));
}

int CashierTable::AddCustomerToQueue(NPC& npc) {
    npcQueue.push_back(npc);
    return int(npcQueue.size()) - 1;
}

void CashierTable::RemoveCustomerFromQueue(NPC& npc) {
    const auto place = std::find(npcQueue.begin(), npcQueue.end(), &npc);
    if (place == npcQueue.end()) return;
    const int vacated = int(place - npcQueue.begin());
    npcQueue.erase(place);
    PackAway(npc.collectedItems);
    if (vacated == 0) customerReady = false;
    // When the whole scene ends, there is nobody left to move up.
    for (int i = vacated; i < std::ssize(npcQueue); ++i) {
        if (!npcQueue[i]->gameObject->Doomed()) npcQueue[i]->updateQueue.Raise(i);
    }
}

void CashierTable::DeQueueCustomer() {
    if (!npcQueue.empty()) RemoveCustomerFromQueue(*npcQueue.front());
}

void CashierTable::CustomerReady(NPC&) {
    customerReady = true;
    onCustomerReady.Raise();
}

void CashierTable::CustomerGrabCash() {
    for (Ref<GameObject> money : std::exchange(cashes, {})) Destroy(money);
}

}  // namespace sl
