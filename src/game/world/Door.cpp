/*
 * Keeps one flag, `opened`, and has each kind of door move its leaves to match it in Move. An
 * automatic door follows the list of colliders in its sensor, compared every frame; a manual one
 * changes when its DoorMesh is tapped or a customer stays in the sensor. Open is where a lock is
 * enforced, while Close ignores it.
 */
#include "game/world/Door.h"

#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"

namespace sl {
namespace {

constexpr float kMoveSeconds = 1;
constexpr float kStepSeconds = 0.2f;
constexpr float kStepOut = 0.05f;

void Swing(Transform& leaf, float yaw) {
    TweenRotate(leaf, Euler(0, yaw, 0), kMoveSeconds);
}

}  // namespace

void Door::Open() {
    if (locked) return ShowWarning(Strings().doorIsLocked);
    opened = true;
    Move();
}

void Door::Close() {
    opened = false;
    Move();
}

void Door::ToggleDoor() {
    if (automatic) return;
    opened ? Close() : Open();
}

void Door::Awake() {
    Collider& sensor = *gameObject->Get<Collider>();
    sensor.triggerEntered.Subscribe(*this, &Door::OnTriggerEnter);
    sensor.triggerStayed.Subscribe(*this, &Door::OnTriggerStay);
    sensor.triggerExited.Subscribe(*this, [this](Collider& other) { std::erase(colliders, &other); });
}

void Door::Update() {
    // Acts only when flag and sensor disagree: open with nobody there closes it, shut with
    // somebody there opens it. If `opened` is left at its initial true, an empty doorway closes on
    // the first frame.
    if (!automatic || opened != colliders.empty()) return;
    opened ? Close() : Open();
}

bool Door::IsCustomer(const Collider& other) const {
    return std::ranges::find(npcTags, other.gameObject->tag) != npcTags.end();
}

void Door::OnTriggerEnter(Collider& other) {
    // Of the player's colliders only a solid one counts; a customer's counts even if it is a
    // trigger.
    if (IsCustomer(other) || (other.gameObject->tag == tag::kPlayer && !other.IsTrigger())) colliders.push_back(other);
}

void Door::OnTriggerStay(Collider& other) {
    // The lock is tested here as well, so that a waiting customer doesn't set off the warning in
    // Open.
    if (!opened && !locked && IsCustomer(other)) Open();
}

void DoubleDoor::Move() {
    Swing(*leftDoor, opened ? maxAngle : 0);
    Swing(*rightDoor, opened ? -maxAngle : 0);
    collider->SetActive(!opened);
}

void SingleDoor::Move() {
    Swing(*leftDoor, opened ? maxAngle : 0);
    collider->SetActive(!opened);
    colliderThrowBlock->SetActive(!opened);
}

void AutomaticDoubleDoor::Move() {
    // A step back into the frame that is still waiting its turn would pull an opening leaf through the glass.
    for (const Tween& step : steps) step.Kill();
    steps.clear();
    const float slide = opened ? maxPos : minPos;
    for (const Ref<Transform>& leaf : {leftDoor, rightDoor}) {
        TweenLocalMove(*leaf, Property::Z, leaf == leftDoor ? slide : -slide, kMoveSeconds);
        const Tween step = TweenLocalMove(*leaf, Property::X, opened ? kStepOut : 0, kStepSeconds);
        // Opening steps out at once. Closing waits 1 - 0.2 = 0.8 seconds, so the leaf slides most
        // of the way back before it steps in.
        steps.push_back(step.Delay(opened ? 0 : kMoveSeconds - kStepSeconds));
    }
}

void DoorMesh::OnTapped() {
    Interactable::OnTapped();
    door->ToggleDoor();
}

void DoorMesh::ShowHint() {
    Refs().uiManager->ShowInteractHint(door->opened ? Strings().doorCloseString : Strings().doorOpenString);
}

void DoorLockedLabel::Update() {
    if (!door->locked) Destroy(gameObject);
}

}  // namespace sl
