/*
 * Drives one customer's visit by running a single current state and choosing the next when that
 * state reports back. Start draws the wishes, prepares the states and enters the first. After a
 * shelf or a machine, OnCollectingDone or OnUsingDone picks between more searching, the queue and
 * the exit, and a fire can break in from Update. The exit always goes through MoveToDespawn, which
 * gives up the places held before walking.
 */
#include "game/customers/NPC.h"

#include "engine/core/Log.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/DaynightManager.h"
#include "game/core/GameManager.h"
#include "game/core/ItemSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/customers/CustomerInteractableMachine.h"
#include "game/customers/CustomerSkin.h"
#include "game/customers/MoneyReceiveMethod.h"
#include "game/customers/WishList.h"
#include "game/customers/states/BasicStates.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/StoreProperties.h"
#include "game/world/Trash.h"

namespace sl {
namespace {

constexpr float kSkinScale = 0.94f;
constexpr float kTurnSeconds = 1;
constexpr float kSpeechSeconds = 3;
constexpr float kTrashDropHeight = 0.1f;

bool Rolls(int percentChance) {
    return percentChance >= Random().Range(0, 100);
}

void PutInSocket(Transform& object, const Transform& socket) {
    object.gameObject->SetParent(socket.gameObject, Keep::LocalPose);
    object.SetLocalPosition({});
    object.SetLocalRotation({});
}

}  // namespace

// Must run before anything uses `animationPlayer`, which is taken from the spawned skin. The bag
// and the payment parent move into the skin's sockets, so they follow its hands.
void NPC::SetupSkin(int skinIndex) {
    skin = Spawn(skinTemplate, gameObject)->Get<CustomerSkin>();
    skin->InitSkin(skinIndex);
    skin->transform->SetLocalScale(skin->transform->LocalScale() * kSkinScale);
    animationPlayer = skin->animator;
    PutInSocket(*bag, *skin->bag);
    PutInSocket(*paymentMethodParent, *skin->handSocket);
}

void NPC::Start() {
    speechBubble->gameObject->SetActive(false);
    const bool hasWishes = targetType == TargetType::Machines ? RandomizeWantedMachine() : RandomizeWantedItem();
    // Prepares the states before either branch below, since both enter one: even a customer
    // without wishes needs its walk to the exit.
    gameObject->ForEach<NPCStateBase>([this](NPCStateBase& state) { state.InitState(*this); });
    if (hasWishes) {
        // Room for the whole basket now, rather than a little more on the way.
        size_t basket = 0;
        for (const WantedItem& wish : wantedItems) basket += size_t(wish.amount);
        collectedItems.reserve(basket);
        bag->gameObject->Children().at(0)->ReserveChildren(basket);
        ChangeState(*startingState);
    } else {
        MoveToDespawn();
    }
    store->onStoreOpen.Subscribe(*this, &NPC::OnStoreOpen);
    RollHabits();
    updateQueue.Subscribe(*this, [this](int index) { queueIndex = index; });
}

void NPC::Update() {
    currentState->UpdateState();
    // Reads `currentState` afresh, as UpdateState may have changed it; the new state's `canPanic`
    // then decides.
    if (currentState->canPanic && InDanger()) FirePanic();
}

void NPC::OnDestroy() {
    LeaveQueue();
    // Both are destroyed by hand because SendMethod unparents a payment that is taken, so it would
    // otherwise outlive the customer.
    Destroy(card);
    Destroy(cash);
}

bool NPC::RandomizeWantedItem() {
    wantedItems = DrawWantedItems(store->GetDisplayedItemDictionary());
    if (wantedItems.empty()) Log::Error("No items in store");
    return !wantedItems.empty();
}

bool NPC::RandomizeWantedMachine() {
    wantedMachines = DrawWantedMachines(store->GetInteractableMachines());
    if (wantedMachines.empty()) Log::Error("No machines in store");
    return !wantedMachines.empty();
}

void NPC::RollHabits() {
    const int day = Refs().daynightManager->days;
    willThrowTrash = day >= Tuning().minDayToGetTrash && Rolls(Tuning().trashSpawnRate);
    // A guaranteed fire skips only the roll. The minimum day and the limit set by `fireToday`
    // still hold.
    willSmoke = !store->fireToday && day >= Tuning().minDayToGetFire &&
                (store->ShouldGuranteedFire() || Rolls(Tuning().fireRate));
}

void NPC::OnStoreOpen(bool isOpen) {
    if (!isOpen) storeClosed.Raise();
}

void NPC::ChangeState(NPCStateBase& newState) {
    if (currentState) currentState->ExitState();
    // Set before EnterState, so that a state which changes state again while entering is itself
    // the one to be exited. The first change has nothing to exit.
    currentState = newState;
    newState.EnterState();
}

void NPC::MoveToPos(const Transform& destination, NPCMove& moveState) {
    // The destination comes first because ChangeState enters the move state at once.
    moveState.SetDestination(destination.Position());
    ChangeState(moveState);
}

void NPC::MoveToDespawn() {
    Refs().gameManager->RemoveCustomer(*this);
    LeaveQueue();
    MoveToPos(*store->despawnPos, *moveToDespawnState);
}

void NPC::Speak(std::string text) {
    StartRoutine(IE_Speak(std::move(text)));
}

Routine NPC::IE_Speak(std::string text) {
    speechText->SetText(text);
    speechBubble->Open();
    co_await Seconds(kSpeechSeconds);
    speechBubble->Close();
}

void NPC::TurnTo(Vec3 point) {
    TweenRotate(*transform, LookRotation(Flat(point - transform->Position())), kTurnSeconds);
}

bool NPC::InDanger() const {
    return !store->burning.empty() && store->IsInBoundary(transform->Position());
}

void NPC::FirePanic() {
    MoveToPos(*store->GetClosestPanicPoint(transform->Position()), *runFromFireState);
}

void NPC::CheckForStoreCleanPoint() {
    if (!canLeave || !store->IsInBoundary(transform->Position())) return;
    // Spent only once inside the store, so calls made on the way in do not use up the check.
    canLeave = false;
    // The chance of staying is the clean score's share of kSpotless: at a quarter of it, about
    // three customers in four leave, and at the full score none do.
    if (Random().Range(0.f, StoreProperties::kSpotless) <= store->storeCleanPoint.Value()) return;
    Speak("Store is dirty, I'm leaving");
    MoveToDespawn();
}

void NPC::UpdateWantedItems(const ProductSO& item, int amount) {
    const auto wish = std::ranges::find(wantedItems, &item, &WantedItem::product);
    // A wish for 3 lowered by 2 stays with 1 left; lowered by 3 or more it is erased, which
    // invalidates iterators into `wantedItems`. A product that was not wished for is ignored.
    if (wish != wantedItems.end() && (wish->amount -= amount) <= 0) wantedItems.erase(wish);
}

void NPC::OnCollectingDone() {
    // The wish to smoke is cleared even when a fire today rules it out. Leaving here skips the
    // trash below, but `willThrowTrash` stays set for the next call.
    if (std::exchange(willSmoke, false) && !store->fireToday) return ChangeState(*smokeState);
    if (!wantedItems.empty()) {
        ChangeState(*searchItemState);
    } else if (collectedItems.empty()) {
        MoveToDespawn();
    } else {
        JoinQueue();
    }
    if (willThrowTrash) StartRoutine(IE_ThrowTrash());
}

void NPC::OnUsingDone() {
    if (wantedMachines.empty()) {
        MoveToDespawn();
    } else {
        ChangeState(*searchMachineState);
    }
    if (willThrowTrash) StartRoutine(IE_ThrowTrash());
}

Routine NPC::IE_ThrowTrash() {
    // Cleared before the wait, so that finishing another shelf or machine meanwhile does not start
    // a second throw.
    willThrowTrash = false;
    co_await Seconds(Random().Range(1.f, 3.f));
    const auto& kinds = Refs().storeDatabase->allTrashData;
    // Checked after the wait, as the customer keeps walking during it and may be outside by now.
    if (kinds.empty() || !store->IsInBoundary(transform->Position())) co_return;
    const ItemSO& kind = *Random().Pick(kinds);
    const Vec3 tumble{Random().Range(0, 360), Random().Range(0, 360), Random().Range(0, 360)};
    Trash& trash = *kind.Spawn(transform->Position() + kUp * kTrashDropHeight, Euler(tumble))->Get<Trash>();
    trash.GiveBody();
    trash.store = store;
}

Ref<CashierTable> NPC::SearchCashierTable() const {
    // Ties go to the table listed first: queues of 2, 1 and 1 give the second table. With no
    // tables the result is null, and JoinQueue sends the customer away.
    const auto shortest = std::ranges::min_element(store->cashierTables, {},
                                                   [](Ref<CashierTable> table) { return table->Queue().size(); });
    return shortest == store->cashierTables.end() ? nullptr : *shortest;
}

void NPC::JoinQueue() {
    cashierTable = SearchCashierTable();
    if (!cashierTable) return MoveToDespawn();
    queueIndex = cashierTable->AddCustomerToQueue(*this);
    MoveToQueueSlot();
}

void NPC::MoveToQueueSlot() {
    if (!cashierTable) return MoveToDespawn();
    MoveToPos(cashierTable->QueueSlot(queueIndex), *moveToQueueState);
}

// `cashierTable` is kept, so a customer who walked out asks the table for removal again in
// OnDestroy. RemoveCustomerFromQueue has to accept one that is no longer queued.
void NPC::LeaveQueue() {
    if (cashierTable) cashierTable->RemoveCustomerFromQueue(*this);
    queueIndex = kNotQueued;
}

bool NPC::OffersPayment() const {
    const auto offered = [](Ref<GameObject> tender) {
        // Being active is not enough: a card stays active on the counter after it is taken, and
        // only `checkingOut` tells the two apart.
        return tender && tender->ActiveSelf() && tender->Get<MoneyReceiveMethod>()->checkingOut;
    };
    return offered(cash) || offered(card);
}

}  // namespace sl
