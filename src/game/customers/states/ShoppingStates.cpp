/*
 * Leads a shopper round the shelves: pick a wish, walk to its face, take units one by one, then
 * search again until the list is empty and the basket goes to the queue. An Errand carries the
 * face, product and amount from the search to the walk and on to the collecting. Shoppers share
 * the floor through shelfSpot, which a walk claims when it comes near and the next walk gives up.
 * Collecting is paced by animation cues, so a unit passes from shelf to hand to bag in step with
 * the clip. A smoking break, with its risk of fire, sits beside this loop.
 */
#include "game/customers/states/ShoppingStates.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/core/Layers.h"
#include "game/core/SceneReferences.h"
#include "game/customers/CustomerCues.h"
#include "game/customers/CustomerSkin.h"
#include "game/customers/StandingRoom.h"
#include "game/hud/UIManager.h"
#include "game/services/Tracker.h"
#include "game/world/Container.h"
#include "game/world/Item.h"
#include "game/world/ItemArea.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr float kHandOverSeconds = 0.1f;
/// One who waits for another to leave a spot keeps this far off.
constexpr float kWaitingDistance = 1.3f;
constexpr float kSideReach = 0.9f;
/// One who reaches from beside another stands this far along the face.
constexpr float kBeside = 0.6f;
/// How far a shopper steps aside from the face's spot when a carton or furniture stands there.
constexpr float kStepAside = 0.6f;
/// After waiting this long a shopper squeezes in, so that no crowd holds anyone up for good.
constexpr float kPatienceSeconds = 12;
constexpr float kFlickReach = 3;
constexpr size_t kMostFlickTargets = 5;
constexpr float kSmokeWarningLingers = 5;

/// Another shopper holds it, or a queue does.
bool IsTaken(const StoreProperties& store, Vec3 spot) {
    return HeldByAShopper(spot) || HeldByAQueue(store, spot);
}

void MoveInto(Item& item, GameObject& holder) {
    item.StopMove();
    item.gameObject->SetParent(holder);
    // The tween runs in the holder's own space, so the unit follows a hand or bag that is moving.
    TweenLocalMove(*item.transform, {}, kHandOverSeconds);
}

}  // namespace

bool Errand::CanBeReached() const {
    return itemArea && itemArea->container->isStationary;
}

Vec3 Errand::StandingSpot() const {
    const Transform& spot = *itemArea->container->getItemPosition;
    // Only the sideways offset of the face is used; depth and height stay those of the standing
    // spot. For an unturned, unscaled spot at (2, 0, 5) and a face at (3.5, 1, 6), x is 1.5 and
    // the result is (3.5, 0, 5).
    return spot.Position() + spot.Rotation() * kRight * spot.InverseTransformPoint(itemArea->transform->Position()).x;
}

void NPCSearchItems::Search() {
    std::erase_if(npc->wantedItems, [this](const NPC::WantedItem& wish) {
        const bool missing = npc->store->DisplayedCount(*wish.product) == 0;
        if (missing) Complain(*wish.product);
        return missing;
    });
    if (!npc->wantedItems.empty()) {
        // Wishes are served in random order, and one wish is handled per search; the state is
        // entered again for the next.
        const NPC::WantedItem& wish = Random().Pick(npc->wantedItems);
        moveToCollect->SetCollectData(*wish.product, wish.amount);
        npc->ChangeState(*moveToCollect);
    } else if (npc->collectedItems.empty()) {
        GiveUp();
    } else {
        npc->JoinQueue();
    }
}

void NPCSearchItems::Complain(const ProductSO& missing) {
    // A wish can be partly served before the shelf runs out, which decides between "enough" and
    // plain absence. Basket entries are tested for null before use.
    const bool hasSome =
        std::ranges::any_of(npc->collectedItems, [&](Ref<Item> item) { return item && item->productData == &missing; });
    const std::string name = missing.itemName + " " + missing.itemBrand;
    npc->Speak(hasSome ? "I can't find enough " + name + "!" : "I can't find " + name + " here.");
}

void NPCMoveToCollect::SetCollectData(ProductSO& product, int amount) {
    errand = {nullptr, &product, amount};
    const auto& units = npc->store->GetDisplayedItems();
    // Searching from the back finds the newest unit. Search has made sure that at least one is
    // displayed, and entry relies on that when it asks the face for a standing spot.
    const auto last =
        std::find_if(units.rbegin(), units.rend(), [&](Ref<Item> item) { return item->productData == &product; });
    if (last != units.rend()) errand.itemArea = (*last)->area;
}

void NPCMoveToCollect::EnterState() {
    const StoreProperties& store = *npc->store;
    Vec3 spot = RoomToStandNear(errand.StandingSpot(), kStepAside,
                                [&](Vec3 near) { return CanStandAt(near) && !HeldByAQueue(store, near); });
    // Whoever already stands beside the next face does not step back to wait, but reaches across if need be.
    const std::optional<Vec3> held = std::exchange(npc->shelfSpot, std::nullopt);
    // The earlier spot had to be read before NPCMove::EnterState clears it. If it lies within 0.9
    // of the new one and that one is taken, the shopper works from where it stands.
    const bool staysPut = held && glm::distance(*held, spot) < kSideReach;
    if (staysPut && IsTaken(store, spot)) spot = *held;
    SetDestination(spot);
    waited = 0;
    npc->storeClosed.Subscribe(*this, &NPCMoveToCollect::OnStoreClosed);
    NPCMove::EnterState();
    // Claimed again after the base entry has cleared it. With a spot in hand, MustWait lets the
    // shopper through at once.
    if (staysPut) npc->shelfSpot = spot;
}

void NPCMoveToCollect::UpdateState() {
    if (!errand.CanBeReached()) return npc->ChangeState(*npc->searchItemState);
    const bool waits = MustWait();
    // The exchange compares this frame with the last, so the clip changes when waiting starts or
    // ends and is not restarted every frame.
    if (waits != std::exchange(npc->agent->isStopped, waits)) Play(waits ? waitingForTurn : animation);
    if (waits) {
        // The base update is skipped while waiting, so time spent here counts towards patience and
        // not towards the walk's time limit.
        waited += Time::Delta();
    } else {
        NPCMove::UpdateState();
    }
    // Arriving or running out of time above may already have changed the state.
    if (IsCurrent()) npc->CheckForStoreCleanPoint();
}

bool NPCMoveToCollect::MustWait() {
    const Vec3 spot = npc->agent->Destination();
    // One who has stopped counts as near, so coming to rest slightly outside the distance does not
    // set it walking again.
    const bool near = npc->agent->isStopped || glm::distance(spot, transform->Position()) < kWaitingDistance;
    if (npc->shelfSpot || !near) return false;
    if (!IsTaken(*npc->store, spot)) {
        // The claim is made on approach, before arrival, and lasts until the next walk begins.
        npc->shelfSpot = spot;
        return false;
    }
    if (waited < kPatienceSeconds) return true;
    // Out of patience, it reaches from beside whoever holds the spot, or failing that squeezes in; but it waits for a
    // queue to move up rather than push into it.
    const Vec3 beside = SpotBeside(spot);
    // SpotBeside may hand back the original spot, so this also covers a queue standing right
    // across the face.
    if (HeldByAQueue(*npc->store, beside)) return true;
    npc->shelfSpot = beside;
    npc->agent->SetDestination(*npc->shelfSpot);
    return false;
}

Vec3 NPCMoveToCollect::SpotBeside(Vec3 spot) const {
    const Vec3 along = errand.itemArea->container->getItemPosition->Rotation() * kRight * kBeside;
    // The side along the container's right is tried first, then the other, each 0.6 from the spot.
    // If neither will do, the shopper shares the spot itself.
    for (const Vec3& beside : {spot + along, spot - along}) {
        if (!IsTaken(*npc->store, beside) && CanStandAt(beside)) return beside;
    }
    return spot;
}

void NPCMoveToCollect::OnMoveSuccess() {
    // The errand goes over before the state changes, because collecting starts on entry.
    nextState.As<NPCCollect>()->SetCollectData(errand);
    NPCMove::OnMoveSuccess();
}

void NPCMoveToCollect::OnStoreClosed() {
    // A shopper who already has something in the basket carries on after closing.
    if (npc->collectedItems.empty()) npc->MoveToDespawn();
}

void NPCCollect::InitState(NPC& owner) {
    NPCStateBase::InitState(owner);
    // Both handlers are registered once for the customer's lifetime; collectedItem tells them
    // which unit is meant.
    owner.animationPlayer->On(cue::kCollect, {*this, &NPCCollect::Collect});
    owner.animationPlayer->On(cue::kPutInBag, {*this, &NPCCollect::PutInBag});
}

void NPCCollect::EnterState() {
    NPCStateBase::EnterState();
    collectedCount = 0;
    InitiateCollect();
    Refs().gameManager->firstCustomerInteracted = true;
}

void NPCCollect::ExitState() {
    // A fire may break a reach off half way.
    if (collectedItem) StowUnit();
}

void NPCCollect::InitiateCollect() {
    // This runs again for every unit, as the furniture may have been moved or the face given to
    // another product since the last one.
    if (!errand.CanBeReached() || errand.itemArea->productData != errand.product) return npc->OnCollectingDone();
    ItemArea& area = *errand.itemArea;
    const ProductSO& product = *errand.product;
    npc->TurnTo(area.transform->Position());
    if (FindsTooExpensive()) {
        npc->Speak(product.itemBrand + " " + product.itemName + " is too expensive!");
        npc->UpdateWantedItems(product, errand.amount);
        return Play(productExpensive, {*npc, &NPC::OnCollectingDone});
    }
    Play((collectedCount == 0 ? collectAnims : collectAnimsRepeat)[size_t(area.areaHeight)]);

    collectedItem = Random().Pick(area.itemList);
    if (!collectedItem) return Abandon("NullItemWhenInitCollect");
    collectedItem->OnPicked();
    collectedItem->OnRemove();
    // The shelf may be carried off before the hand gets there.
    collectedItem->gameObject->SetParent(nullptr);
    // The unit joins the basket when it is picked, not when it is bagged. That is why a reach
    // broken off by a fire must still be stowed by ExitState.
    npc->collectedItems.push_back(collectedItem);
    npc->UpdateWantedItems(product, 1);
    ++collectedCount;
}

bool NPCCollect::FindsTooExpensive() const {
    const ProductSO& product = *errand.product;
    // At a price of 12, a market price of 10 and a rate of 2 the chance of refusal is 2 * 2 / 10,
    // or 40 %. At or below the market price the right side is not above zero, so the product is
    // never refused. The market price must not be zero.
    return Random().Range(0.f, 1.f) < (product.price - product.marketPrice) * product.rate / product.marketPrice;
}

void NPCCollect::Collect() {
    if (!collectedItem) return Abandon("NullItemWhenCollect");
    MoveInto(*collectedItem, *npc->GetSkin()->handSocket->gameObject);
}

void NPCCollect::PutInBag() {
    if (!collectedItem) return Abandon("NullItemWhenPutInBag");
    StowUnit();
    // A fire ends the shelf visit once the unit in hand is in the bag, even if more were wanted.
    if (collectedCount >= errand.amount || !npc->store->burning.empty()) {
        npc->OnCollectingDone();
    } else {
        InitiateCollect();
    }
}

void NPCCollect::StowUnit() {
    // The reference is cleared first, so ExitState finds nothing to stow a second time.
    Item& unit = *std::exchange(collectedItem, nullptr);
    // The bag must have at least one child, as the first one is the holder.
    MoveInto(unit, *npc->bag->gameObject->Children().at(0));
    // The picture alone is switched off; the unit stays in the basket for the checkout.
    unit.graphic->gameObject->SetActive(false);
}

void NPCCollect::Abandon(std::string_view diagnostic) {
    Tracker::LogName(std::string(diagnostic));
    // The checkout counts on every unit of a basket.
    std::erase_if(npc->collectedItems, [](Ref<Item> item) { return !item; });
    npc->OnCollectingDone();
}

void NPCSmoke::EnterState() {
    NPCIdle::EnterState();
    Refs().uiManager->smokeWarning->SetActive(true);
    Play(animation, {*this, [this] {
                         // The cigarette is thrown when the clip ends, so a customer who leaves
                         // the state earlier starts no fire.
                         ThrowSmoke();
                         npc->OnCollectingDone();
                     }});
}

void NPCSmoke::ExitState() {
    // The HUD keeps the time, as the customer may be gone before it is up.
    const Ref<GameObject> warning = Refs().uiManager->smokeWarning;
    // The delay counts from leaving the state, however that comes about.
    CallAfter(*warning, kSmokeWarningLingers, [warning] { warning->SetActive(false); });
}

void NPCSmoke::ThrowSmoke() {
    const Vec3 here = transform->Position();
    const auto near = Physics::OverlapSphere(here, kFlickReach, {layer::kPickable, layer::kInteractable});
    if (near.empty()) return;
    // At most the first five hits are compared, in the order the query returns them, and the
    // nearest of those is the single target. The test for an empty result above is needed because
    // a minimum needs at least one element.
    const Collider* nearest =
        std::ranges::min(near.first(std::min(near.size(), kMostFlickTargets)), {},
                         [&](Collider* hit) { return glm::distance(hit->transform->Position(), here); });
    const Ref<Pickable> target = nearest->gameObject->Get<Pickable>();
    // If the nearest thing cannot burn or is already alight, nothing happens; no second target is
    // tried.
    if (target && target->canBurn && !target->IsBurning()) Spawn(fireObject, target->gameObject);
}

}  // namespace sl
