/*
 * Lets carried furniture be placed where a ghost of it stands. Each carried frame moves the ghost
 * toward the aimed point and then sets `canPlace`, which Place checks before it passes the ghost's
 * pose to the player. The store that PlaceObject returns becomes its home, until the next pick-up
 * clears it.
 */
#include "game/world/Placeable.h"

#include <algorithm>

#include "game/core/AudioManager.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/Dummy.h"
#include "game/world/Player.h"
#include "game/world/Pointer.h"
#include "game/world/StoreProperties.h"
#include "game/world/WorldRecords.h"

namespace sl {

namespace {

constexpr float kPlacingRange = 7;
constexpr float kGhostLagSeconds = 0.2f;
constexpr Color kFits{0, 1, 0, 0.5f};
constexpr Color kBlocked{1, 0, 0, 0.5f};
constexpr Color kOutOfRange{1, 0, 0, 1};

}  // namespace

void Placeable::Place() {
    if (!canPlace) return;
    const Transform& ghost = *dummy->transform;
    StandIn(picker->PlaceObject(ghost.Position(), EulerAngles(ghost.Rotation()), true, true));
    Refs().audioManager->PlayOneShot(Refs().audioManager->putDownSound, transform->Position());
}

void Placeable::StandIn(Ref<StoreProperties> home) {
    store = home;
    isStationary = true;
}

void Placeable::Picked(Player& player) {
    Pickable::Picked(player);
    store = nullptr;
    isStationary = canPlace = false;
    placeBtn.Show(Strings().placeString, *this, &Placeable::Place);
    rotate45Btn.Show(Strings().rotate45String, *this, &Placeable::Rotate45);
    rotate5Btn.Show(Strings().rotate5String, *this, &Placeable::Rotate5);
}

void Placeable::PickableUpdate() {
    Pickable::PickableUpdate();
    const MainCamera& view = Scene::Get<MainCamera>();
    const auto hit = CastFromPointer(kPlacingRange, raycastLayer, Triggers::Ignore);
    // With nothing in range, the ghost floats at the full range along the view. It must move
    // before the checks below, which need it spawned and at its new pose.
    MoveGhost(hit ? hit->point : view.Position() + view.Forward() * kPlacingRange);
    // Placing needs a surface that is not tagged unplaceable, a ghost that hits nothing in the
    // colliding layers, and an overlap with a placing area, whose triggers count here.
    canPlace = hit && !dummy->CheckForHit(collisionCheckingLayer, Triggers::Ignore) &&
               hit->gameObject->tag != tag::kUnplaceable && dummy->CheckForHit(placingAreaLayer, Triggers::Include);
    dummy->SetColor(canPlace ? kFits : hit ? kBlocked : kOutOfRange);
}

void Placeable::MoveGhost(Vec3 target) {
    const Quat heading = Euler(0, rotation, 0);
    if (!dummy) dummy = Spawn(dummyObject, target, heading)->Get<Dummy>();
    Transform& ghost = *dummy->transform;
    // A frame of 0.05 s gives 0.05 / 0.2 = 0.25, which eases to about 0.44 of the remaining way.
    // Frames of 0.2 s or more arrive at once.
    const float step = ease::OutQuad(Clamp01(Time::Delta() / kGhostLagSeconds));
    Vec3 position = Lerp(ghost.Position(), target, step);
    // A ghost that lagged in height could be placed in mid-air.
    position.y = target.y;
    ghost.SetPose(position, Lerp(ghost.Rotation(), heading, step));
}

void Placeable::Dropped() {
    Pickable::Dropped();
    RemoveGhost();
    placeBtn.Hide();
    rotate45Btn.Hide();
    rotate5Btn.Hide();
}

std::shared_ptr<InteractableData> Placeable::Serialize() const {
    return NewRecord<PlaceableData>();
}

void Placeable::Serialize(InteractableData& data) const {
    Pickable::Serialize(data);
    auto& record = dynamic_cast<PlaceableData&>(data);
    record.storeID = StoreID(store);
    record.isStationary = isStationary;
}

void Placeable::Deserialize(const InteractableData& data) {
    Pickable::Deserialize(data);
    const auto& record = dynamic_cast<const PlaceableData&>(data);
    // What was saved with a falling body may lie tilted, so its angle is no heading for the ghost.
    if (!record.hasRigidbody) rotation = record.rotation.y;
    isStationary = record.isStationary;
    if (record.storeID >= 0) store = Refs().storeDatabase->allStores.at(record.storeID);
    // A store belongs to standing furniture alone, whatever index was saved.
    if (!isStationary) store = nullptr;
}

void Placeable::OnOnDestroy() {
    Pickable::OnOnDestroy();
    RemoveGhost();
}

void Placeable::ShowHint() {
    Refs().uiManager->ShowInteractHint(Strings().placeableString);
}

// Can be called without a ghost, as when furniture is destroyed that was not being carried.
void Placeable::RemoveGhost() {
    if (dummy) Destroy(dummy->gameObject);
    dummy = nullptr;
    canPlace = false;
}

}  // namespace sl
