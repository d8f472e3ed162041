/*
 * Moves an object between rest, the player's hands, flight and a gliding set-down, and can save it
 * in each of these states. Picked and Dropped bracket the carrying; between them PickableUpdate
 * tracks the bin aimed at, which decides whether a throw glides to that bin or gets an impulse.
 * `isPicking` and `settingDown` tell RestingPose which pose to save.
 */
#include "game/world/Pickable.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/AudioManager.h"
#include "game/core/ItemSO.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/FireObject.h"
#include "game/world/Player.h"
#include "game/world/Pointer.h"
#include "game/world/StoreProperties.h"
#include "game/world/TrashBin.h"
#include "game/world/WorldRecords.h"

namespace sl {

namespace {

constexpr float kSetDownSeconds = 0.5f;
constexpr float kThrowImpulse = 5;
constexpr float kThrowLift = 2;
constexpr float kBinThrowSeconds = 0.5f;
/// Where furniture regains its size when it leaves the hands, from the player's feet.
constexpr float kUnshrinkAhead = 1.1f;
constexpr float kUnshrinkHeight = 0.25f;
constexpr float kWallClearance = 0.3f;

}  // namespace

Rigidbody& Pickable::GiveBody(bool isKinematic) {
    // An existing body is reused, so a second call just sets its properties again.
    rb = gameObject->GetOrAdd<Rigidbody>();
    rb->mass = mass;
    rb->centerOfMass = centerOfMass;
    rb->SetKinematic(isKinematic);
    return *rb;
}

void Pickable::RemoveBody() {
    RemoveRigidbody(*gameObject);
    rb = nullptr;
}

void Pickable::SetMaterial(const PhysicsMaterial& material) {
    for (Component* component : gameObject->Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component)) collider->SetMaterial(material);
    }
}

void Pickable::SetLoose(bool isLoose) {
    loose = isLoose;
    auto& listed = Refs().storeDatabase->spawnedPickables;
    // Erasing first keeps a single entry, even when OnStart repeats an earlier call with true.
    std::erase(listed, this);
    if (loose) listed.push_back(this);
}

void Pickable::SetDown(Vec3 position, Quat rotation, Ref<GameObject> parent) {
    gameObject->SetParent(parent);
    // The target is kept in the parent's frame, so the glide follows a parent that moves
    // meanwhile. Under an unrotated, unscaled parent at (10, 0, 0), a world target of (12, 1, 0)
    // becomes (2, 1, 0).
    destination = {position, rotation};
    if (parent) {
        const Transform& frame = *parent->transform;
        destination = {frame.InverseTransformPoint(position), glm::inverse(frame.Rotation()) * rotation};
    }
    SetSolidLayer(layer::kNoCollision);
    TweenScale(*transform, Vec3(1), kSetDownSeconds);
    TweenLocalMove(*transform, destination.position, kSetDownSeconds);
    // The three tweens last equally long, so the end of this one stands for the end of the glide.
    settingDown = TweenLocalRotate(*transform, destination.rotation, kSetDownSeconds);
    settingDown.OnComplete({*this, &Pickable::OnSetDown});
}

void Pickable::Vanish(Callback<> last) {
    canSave = false;
    // With its colliders off, a falling body would drop through the floor while it shrinks.
    RemoveBody();
    gameObject->ForEach<Collider>([](Collider& collider) { collider.SetEnabled(false); });
    TweenScale(*transform, {}, kVanishSeconds);
    // Not at the end of that tween, which a throw would replace.
    CallAfter(*this, kVanishSeconds, [this, last] {
        last();
        Destroy(gameObject);
    });
}

void Pickable::OnSetDown() {
    // Its holder may have been lifted meanwhile.
    const Ref<GameObject> parent = gameObject->Parent();
    const Ref<Pickable> holder = parent ? parent->GetInParent<Pickable>() : nullptr;
    // A carried holder gives FirstPerson. One that is itself still gliding gives NoCollision,
    // until its own OnSetDown changes the layer of its parts too.
    SetSolidLayer(holder ? holder->gameObject->GetLayer() : layer::kPickable);
}

bool Pickable::VerifyPick() {
    const auto addOn = gameObject->Get<PickableAddOn>();
    return !addOn || addOn->VerifyPick();
}

void Pickable::Picked(Player& player) {
    SetSolidLayer(layer::kFirstPerson);
    picker = player;
    // Dropped looks the body up again, if there is one by then.
    rb = nullptr;
    isPicking = true;
    picked.Raise();
}

void Pickable::PickableUpdate() {
    ShiftHighlight(trashBin, UnderPointer<TrashBin>(kReach, {layer::kPickable, layer::kInteractable}));
}

void Pickable::OnThrow() {
    ThrowAlong(Scene::Get<MainCamera>().Forward());
}

void Pickable::Dropped() {
    ShiftHighlight(trashBin, {});
    SetSolidLayer(layer::kPickable);
    picker = nullptr;
    isPicking = false;
    if (!rb) rb = gameObject->Get<Rigidbody>();
    dropped.Raise();
}

void Pickable::OnTapped() {
    Interactable::OnTapped();
    if (pickUpOnTap) PickUpIfAllowed();
}

void Pickable::OnHeld() {
    Interactable::OnHeld();
    if (!pickUpOnTap) PickUpIfAllowed();
}

// With `maxHealth` 100 and one call a frame, health runs out after 100 seconds. In the hands it
// can sink below zero without effect; the first call after the object is let go then destroys it,
// unless Extinguish has restored its health.
void Pickable::Burn() {
    if (canBurn) health -= Time::Delta();
    if (health <= 0 && destroyable && !isPicking) Destroy(gameObject);
}

bool Pickable::IsBurning() const {
    return bool(gameObject->GetInChildren<FireObject>());
}

void Pickable::OnFireAlert(bool alert) {
    for (const Ref<StoreProperties>& store : Refs().storeDatabase->allStores) {
        if (!alert) {
            // Every store is cleared, not just the one around it now, because it may have moved
            // since it was listed.
            std::erase(store->burning, this);
        } else if (store->IsInBoundary(transform->Position())) {
            store->OnFire(*this);
        }
    }
}

std::shared_ptr<InteractableData> Pickable::Serialize() const {
    return NewRecord<PickableData>();
}

void Pickable::Serialize(InteractableData& data) const {
    auto& record = dynamic_cast<PickableData&>(data);
    const Pose pose = RestingPose();
    const auto body = gameObject->Get<Rigidbody>();
    record.itemDataKey = itemData->serializationKey;
    record.position = pose.position;
    record.rotation = EulerAngles(pose.rotation);
    // A carried object is saved as if just let go, so it falls once loaded. A kinematic body
    // counts as none.
    record.hasRigidbody = isPicking || (body && !body->IsKinematic());
}

void Pickable::Deserialize(const InteractableData& data) {
    const auto& record = dynamic_cast<const PickableData&>(data);
    // Still out of bounds, so it is fetched back, but no longer too far for the physics to count with.
    constexpr float kFarthest = 2000;
    transform->SetPose(glm::clamp(record.position, -kFarthest, kFarthest), Euler(record.rotation));
    if (record.hasRigidbody) {
        GiveBody();
    } else {
        RemoveBody();
    }
}

void Pickable::OnStart() {
    health = maxHealth;
    SetLoose(loose);
}

void Pickable::OnOnDestroy() {
    // The tidying below reaches into the database, its stores and the bin, so it needs a scene
    // that still stands.
    if (!SceneStands()) return;
    Log::Info("{} is destroyed", gameObject->name);
    ShiftHighlight(trashBin, {});
    SetLoose(false);
    OnFireAlert(false);
}

void Pickable::ShowHint() {
    Refs().uiManager->ShowInteractHint(Strings().pickableString);
}

void Pickable::LeaveHands() {
    // Read this first: it depends on where the object hangs in the hands, which the steps below
    // change.
    const Pose pose = PoseOutOfHands();
    for (const Property moving : {Property::Position, Property::Rotation, Property::Scale}) {
        // A tween still running would overwrite the pose and scale set below.
        KillTweens(*transform, moving);
    }
    gameObject->SetParent(nullptr);
    transform->SetLocalScale(1);
    transform->SetPose(pose.position, pose.rotation);
}

void Pickable::ThrowAlong(Vec3 forward) {
    LeaveHands();
    GiveBody();
    if (trashBin) {
        TweenMove(*transform, trashBin->cap->Position(), kBinThrowSeconds);
    } else {
        rb->AddImpulse(forward * kThrowImpulse + kUp * kThrowLift);
    }
    // This comes last because it clears `picker` and `trashBin`, which the steps above read.
    Dropped();
}

void Pickable::PutInto(Transform& slot) {
    picker->PlaceObject(slot.Position(), EulerAngles(slot.Rotation()), true, false, slot.gameObject);
    Refs().audioManager->PlayOneShot(Refs().audioManager->putDownSound, transform->Position());
}

// The third store in the list gives 2; null, or a store that is not listed, gives kNoStore.
int Pickable::StoreID(Ref<StoreProperties> store) {
    const auto& stores = Refs().storeDatabase->allStores;
    const auto entry = std::find(stores.begin(), stores.end(), store);
    return store && entry != stores.end() ? int(entry - stores.begin()) : PlaceableData::kNoStore;
}

void Pickable::PickUpIfAllowed() {
    if (VerifyPick()) Refs().player->PickUp(*this);
}

void Pickable::SetSolidLayer(Layer solidLayer) {
    // Pickables held beneath this one are included, each with its own footing.
    gameObject->ForEach<Pickable>([&](Pickable& part) {
        part.gameObject->SetLayer(solidLayer);
        if (part.footing) part.footing->SetActive(solidLayer != layer::kFirstPerson);
    });
}

// Needs `picker`, so it is valid only while carried. Shrunken furniture ignores its place in the
// hands and stands ahead of the player, facing back. For feet at (0, 0, 0) and a view along +z,
// that is (0, 0.25, 1.1), before walls pull it closer.
Pickable::Pose Pickable::PoseOutOfHands() const {
    Pose pose{transform->Position(), transform->Rotation()};
    if (carriedScale < 1) {
        const Vec3 ahead = Normalized(Flat(picker->holdTransform->Forward()));
        pose = {picker->transform->Position() + ahead * kUnshrinkAhead + kUp * kUnshrinkHeight, LookRotation(-ahead)};
    }
    pose.position = picker->ShortOfWalls(pose.position, kWallClearance);
    return pose;
}

Pickable::Pose Pickable::RestingPose() const {
    if (isPicking) return PoseOutOfHands();
    // During a glide the end pose is saved instead, so that loading does not leave the object
    // hanging halfway.
    if (!settingDown.Running()) return {transform->Position(), transform->Rotation()};
    const Ref<GameObject> parent = gameObject->Parent();
    if (!parent) return destination;
    const Transform& frame = *parent->transform;
    // Uses the parent's present pose: a stored (2, 1, 0) under an unrotated, unscaled parent now
    // at (11, 0, 0) gives (13, 1, 0).
    return {frame.TransformPoint(destination.position), frame.Rotation() * destination.rotation};
}

}  // namespace sl
