/*
 * Finds what the player points at with a ray through the middle of the screen, and moves one
 * object at a time into and out of the hands. Update takes one of two ways: with something in hand
 * it drives that object and the full-hands reminder, otherwise it refreshes pointingObject. PickUp
 * takes the holds that go with carrying; Throw, Release and PlaceObject all end in EmptyHands,
 * which gives them back.
 */
#include "game/world/Player.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "game/core/AudioManager.h"
#include "game/core/InputManager.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/core/TimeManager.h"
#include "game/hud/Notification.h"
#include "game/world/Pickable.h"
#include "game/world/Pointer.h"

namespace sl {

namespace {

constexpr float kPointerLength = 100;
constexpr float kPickUpSeconds = 0.2f;
constexpr float kChestHeight = 1.4f;
constexpr LayerMask kObstacles{layer::kWall, layer::kDefault};
// The room that a throw needs: around the object, ahead of the player and to the left.
constexpr float kThrowRadius = 0.13f;
constexpr float kThrowRoomAhead = 0.8f;
constexpr float kThrowRoomLeft = 1.5f;
/// Pixels: a finger that travels further than this is turning the view, not tapping.
constexpr float kTapTravel = 24;

void PlayPickUpSound(Vec3 position) {
    Refs().audioManager->PlayOneShot(Refs().audioManager->pickUpSound, position);
}

}  // namespace

void Player::PickUp(Pickable& object) {
    if (pickupObject) return;
    pickupObject = object;
    // The object is the holder, so both lapse should it be destroyed in the hands.
    Refs().uiManager->DisableShopBtn(object, true);
    interacting.Set(object, true);
    // Without a body the object follows the hand and the tweens below instead of being moved by
    // physics.
    object.RemoveBody();
    object.gameObject->SetParent(holdTransform->gameObject);
    throwBtn.Show(Strings().throwString, *this, &Player::Throw);
    object.Picked(*this);

    // The tweens are local, so they must come after SetParent: offsetPos and offsetRot are
    // measured from holdTransform.
    Transform& pose = *object.transform;
    TweenLocalMove(pose, object.offsetPos, kPickUpSeconds);
    TweenLocalRotate(pose, Euler(object.offsetRot), kPickUpSeconds);
    TweenScale(pose, Vec3(object.carriedScale), kPickUpSeconds);
    Refs().uiManager->HideInteractHint();
    PlayPickUpSound(pose.Position());
}

void Player::Throw() {
    if (!pickupObject) return;
    if (!HasRoomToThrow()) return ShowWarning(Strings().cantThrowHere);
    // OnThrow runs while pickupObject is still set; Release then forgets it.
    pickupObject->OnThrow();
    Release();
}

void Player::Release() {
    EmptyHands();
    PlayPickUpSound(transform->Position());
}

Ref<StoreProperties> Player::PlaceObject(Vec3 pos, Vec3 rot, bool isKinematic, bool addRb, Ref<GameObject> parent) {
    if (!pickupObject) return nullptr;
    // The reference is taken first because EmptyHands clears pickupObject.
    Pickable& object = *pickupObject;
    if (addRb) object.GiveBody(isKinematic);
    object.Dropped();
    object.SetDown(pos, Euler(rot), parent);
    EmptyHands();
    return Refs().storeDatabase->GetCurrentStore();
}

void Player::DisableFirstPersonCamera(const Object& holder, bool isDisable) {
    handsHidden.Set(holder, isDisable);
    LayerMask& hidden = Scene::Get<MainCamera>().hiddenLayers;
    // The last term clears one bit: ~(~a | b) equals a & ~b. The layer shows again only when no
    // holder is left, so one holder letting go does not undo another's request.
    hidden = handsHidden ? hidden | layer::kFirstPerson : ~(~hidden | layer::kFirstPerson);
}

Vec3 Player::ShortOfWalls(Vec3 position, float clearance) const {
    const Vec3 way = position - Chest(), direction = Normalized(way);
    // The ray runs on by the clearance, so a wall just behind the position counts too. With the
    // position 2 away, a clearance of 0.5 and a wall at 2.3, the result lies 1.8 from the chest; a
    // wall at 0.3 gives the chest itself.
    const auto hit = Physics::Raycast(Chest(), direction, glm::length(way) + clearance, kObstacles, Triggers::Ignore);
    return hit ? Chest() + direction * std::max(hit->distance - clearance, 0.f) : position;
}

void Player::Update() {
    if (pickupObject) {
        PointAt(nullptr);
        pickupObject->PickableUpdate();
        RemindOfFullHands();
        return;
    }
    // An object destroyed in the hands may not pass through EmptyHands, so the button is put away
    // here as well.
    throwBtn.Hide();
    if (interacting || TimeManager::instance->pause) return PointAt(nullptr);
    const Ref<Interactable> pointed = FindPointed();
    if (!pointed) Refs().uiManager->HideInteractHint();
    PointAt(pointed);
}

Ref<Interactable> Player::FindPointed() const {
    return Reached(CastFromPointer(kPointerLength, interactableLayers, Triggers::Ignore));
}

Ref<Interactable> Player::FindTouched(const Touch& touch) const {
    const ViewRay ray = Scene::Get<MainCamera>().ScreenPointToRay(touch.position);
    return Reached(Physics::Raycast(ray, kPointerLength, interactableLayers, Triggers::Ignore));
}

Ref<Interactable> Player::Reached(const std::optional<RaycastHit>& hit) {
    const Ref<Interactable> object = hit ? hit->gameObject->Get<Interactable>() : nullptr;
    // The ray reaches further than most uses need, so each object sets its own limit: a hit at 5
    // on one with a range of 3 gives null. A first hit without an Interactable also gives null,
    // and nothing behind it is tried.
    return object && !object->IsDestroyed() && hit->distance <= object->PointingRange() ? object : nullptr;
}

void Player::PointAt(Ref<Interactable> object) {
    // OnPointed is called on every frame the object stays under the pointer, OnStopPointing once,
    // when it changes.
    if (object) object->OnPointed();
    if (pointingObject && pointingObject != object) pointingObject->OnStopPointing();
    pointingObject = object;
}

void Player::RemindOfFullHands() {
    if (InputManager::instance->disableInput) return;
    const auto needsThem = [](Ref<Interactable> object) { return object && object->NeedsEmptyHands(); };
    Input& input = Scene::Get<Input>();
    bool tried = input.WentDown(Key::F) && needsThem(FindPointed());
    for (const Touch& touch : input.Touches()) {
        if (touch.overUi) continue;
        if (touch.phase == TouchPhase::Began) {
            if (needsThem(FindTouched(touch))) reminding = {touch.id, 0};
        } else if (reminding && reminding->finger == touch.id) {
            // Travel adds up the length of the path, so a finger that returns to its start has
            // still moved. Steps of 10 and 8 make 18, which counts as a tap when the finger lifts;
            // another 10 makes 28, which does not.
            reminding->travel += glm::length(touch.delta);
            if (touch.phase == TouchPhase::Ended) tried |= std::exchange(reminding, std::nullopt)->travel < kTapTravel;
        }
    }
    if (tried) ShowWarning(Strings().putDownFirst);
}

bool Player::HasRoomToThrow() const {
    const Quat view = Scene::Get<MainCamera>().Rotation();
    const auto blocked = [&](Vec3 direction, float room) {
        return Physics::Raycast(Chest(), direction, room, kObstacles, Triggers::Ignore).has_value();
    };
    // All three tests must pass. The forward direction is flattened, so looking down at the floor
    // does not block a throw.
    return Physics::OverlapSphere(pickupObject->transform->Position(), kThrowRadius, kObstacles, Triggers::Ignore)
               .empty() &&
           !blocked(Normalized(Flat(view * kForward)), kThrowRoomAhead) && !blocked(view * -kRight, kThrowRoomLeft);
}

Vec3 Player::Chest() const {
    return transform->Position() + kUp * kChestHeight;
}

void Player::EmptyHands() {
    // The object may already be gone, and its holds with it. Otherwise they are given back under
    // the same holder PickUp used, before the reference is cleared.
    if (pickupObject) {
        Refs().uiManager->DisableShopBtn(*pickupObject, false);
        interacting.Set(*pickupObject, false);
    }
    pickupObject = nullptr;
    throwBtn.Hide();
}

}  // namespace sl
