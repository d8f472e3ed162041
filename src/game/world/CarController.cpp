/*
 * Drives a car in a straight line to its target and parks it there for reuse. SetTarget has to
 * come before the first Update, which reads the target unchecked. Each Update adjusts the speed,
 * moves the body and rolls the wheels; on arrival it raises OnCarDestroyed and switches the object
 * off.
 */
#include "game/world/CarController.h"

#include "engine/core/Approach.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"

namespace sl {
namespace {

constexpr float kSlowest = 10, kFastest = 30;
constexpr float kAcceleration = 100;
constexpr float kWheelDegreesPerMetre = 100;
constexpr float kArrived = 0.1f;
constexpr LayerMask kBrakeFor{layer::kPlayer, layer::kNPC, layer::kInteractable, layer::kPickable, layer::kCar};

}  // namespace

void CarController::Awake() {
    wheelsAtRest.reserve(wheels.size());
    for (const Ref<Transform>& wheel : wheels) wheelsAtRest.push_back(wheel->LocalRotation());
}

void CarController::SetTarget(Transform& targetPos) {
    speed = Random().Range(kSlowest, kFastest);
    target = targetPos;
    transform->SetRotation(LookRotation(target->Position() - transform->Position()));
}

void CarController::Update() {
    // Braking and pulling away share one rate: from 30 metres a second a car needs 0.3 seconds to
    // stop.
    currentSpeed = MoveTowards(currentSpeed, CheckForHit(kBrakeFor) ? 0 : speed, kAcceleration * Time::Delta());
    const float distance = currentSpeed * Time::Delta();
    transform->SetPosition(MoveTowards(transform->Position(), target->Position(), distance));
    // Half a metre of travel turns a wheel by 50 degrees.
    const Quat roll = Euler(distance * kWheelDegreesPerMetre, 0, 0);
    for (const Ref<Transform>& wheel : wheels) wheel->SetLocalRotation(wheel->LocalRotation() * roll);

    if (glm::distance(transform->Position(), target->Position()) < kArrived) {
        OnCarDestroyed.Raise();
        Park();
    }
}

void CarController::Park() {
    currentSpeed = 0;
    // Rolls pile up on the wheels frame after frame, so the pose is restored from the copies that
    // Awake took.
    for (size_t i = 0; i < wheels.size(); ++i) wheels[i]->SetLocalRotation(wheelsAtRest[i]);
    gameObject->SetActive(false);
}

bool CarController::CheckForHit(LayerMask checkLayer) const {
    return !Physics::OverlapBox(*checkBox, checkLayer, Triggers::Ignore).empty();
}

}  // namespace sl
