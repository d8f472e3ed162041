/*
 * Each frame works out four separate offsets, for look sway, walking bob, jump and landing, adds
 * their positions, multiplies their rotations and eases the local transform towards the result.
 * The character's event starts the jump curve, while the landing curve starts when LandMotion
 * finds ground after enough time in the air. Bob, JumpMotion and LandMotion advance their own
 * clocks, so each must be called just once a frame.
 */
#include "game/world/SwayNBobScript.h"

#include "engine/physics/FirstPersonCharacter.h"
#include "engine/scene/Input.h"
#include "game/core/InputManager.h"

namespace sl {
namespace {

/// Radians a second of the bob's phase; at rest and in the air it only breathes.
constexpr float kWalkingBob = 9, kBreathing = 1;
constexpr float kSlowestWalk = 1;
constexpr float kGroundRocking = 1, kAirRocking = 2;
/// Seconds for each unit of curve time.
constexpr float kJumpStretch = 5, kLandStretch = 3;
constexpr float kShortestFall = 0.1f;
constexpr float kFallingPitch = -5;

// A null curve adds no offset.
Vec3 Evaluate(SwayNBobScript::Curve curve, float time) {
    return curve ? curve(time) : Vec3();
}

float KeyboardVertical() {
    const Input& input = Scene::Get<Input>();
    return float(input.Held(Key::W) || input.Held(Key::Up)) - float(input.Held(Key::S) || input.Held(Key::Down));
}

}  // namespace

void SwayNBobScript::Start() {
    character->jumped.Subscribe(*this, &SwayNBobScript::OnJump);
}

void SwayNBobScript::Update() {
    const InputManager& input = *InputManager::instance;
    const Offset jump = JumpMotion(), land = LandMotion();
    // Both inputs are passed with their axes swapped: the x that Sway and Bob see is the input's
    // y.
    const Offset sway = Sway({input.look.y, input.look.x}), bob = Bob(Normalized(Vec2(input.move.y, input.move.x)));

    const Vec3 position = sway.position + bob.position + jump.position + land.position;
    Quat rotation = Euler(sway.euler) * Euler(bob.euler) * Euler(jump.euler) * Euler(land.euler);
    if (character->IsFalling()) rotation *= Euler(kFallingPitch, 0, 0);
    // A frame of 0.02 s at a rate of 10 closes a fifth of the gap. The clamp stops a frame longer
    // than 0.1 s from overshooting.
    transform->SetLocalPosition(Lerp(transform->LocalPosition(), position, Clamp01(Time::Delta() * smooth)));
    transform->SetLocalRotation(Lerp(transform->LocalRotation(), rotation, Clamp01(Time::Delta() * smoothRot)));
}

void SwayNBobScript::OnJump() {
    jumped = true;
    jumpCurveTime = 0;
}

void SwayNBobScript::OnLand() {
    jumped = false;
    landing = true;
    landCurveTime = 0;
}

SwayNBobScript::Offset SwayNBobScript::Sway(Vec2 lookInput) const {
    // The minus sign makes the object trail the look. With the default values an input of 10 gives
    // -0.1, which is held at -0.06.
    const Vec2 shift = glm::clamp(lookInput * -step, -maxStepDistance, maxStepDistance);
    const Vec2 turn = glm::clamp(lookInput * -rotationStep, -maxRotationStep, maxRotationStep);
    return {Vec3(shift, 0), {turn.y, turn.x, turn.x}};
}

SwayNBobScript::Offset SwayNBobScript::Bob(Vec2 walkInput) {
    const bool grounded = character->IsGrounded();
    const bool walking = grounded && character->Speed() >= kSlowestWalk && character->MovementDirection() != Vec3();
    // The phase may wrap at a full turn without a visible jump, because it is used only through
    // sines and cosines of itself and its double.
    speedCurve = std::fmod(speedCurve + Time::Delta() * (walking ? kWalkingBob : kBreathing), 2 * kPi);

    const float side = std::cos(speedCurve), nod = std::sin(2 * speedCurve);
    // The middle axis answers to the keyboard alone.
    const Vec3 travel(walkInput.x, KeyboardVertical(), walkInput.y);
    const Vec3 rocking = walkInput == Vec2() ? Vec3(nod / 2, 0, 0) : Vec3(nod, side, side * walkInput.x);
    // In the air the sideways bob stops and the rocking doubles.
    return {Vec3(grounded ? side : 0, std::sin(speedCurve), 0) * bobLimit - travel * travelLimit,
            rocking * (grounded ? kGroundRocking : kAirRocking)};
}

SwayNBobScript::Offset SwayNBobScript::JumpMotion() {
    // On the ground the clock waits, so the curve begins at 0 on the first airborne frame.
    if (!jumped || character->IsGrounded()) return {};
    const Offset offset{Evaluate(jumpPos, jumpCurveTime), Evaluate(jumpRot, jumpCurveTime) * jumpRotExageration};
    // At 5 seconds per unit, a curve that ends at 0.3 lasts 1.5 seconds.
    jumpCurveTime += Time::Delta() / kJumpStretch;
    jumped = jumpCurveTime <= kCurveEnd;
    return offset;
}

SwayNBobScript::Offset SwayNBobScript::LandMotion() {
    if (!character->IsGrounded()) {
        fallTimer += Time::Delta();
        return {};
    }
    Offset offset;
    if (landing) {
        offset = {Evaluate(landPos, landCurveTime), Evaluate(landRot, landCurveTime) * landRotExageration};
        landCurveTime += Time::Delta() / kLandStretch;
        landing = landCurveTime <= kCurveEnd;
    }
    // Taking the timer resets it on every grounded frame, so only one unbroken fall counts. A drop
    // of 0.1 s or less gives no dip, and a longer one starts the curve on the next frame.
    if (std::exchange(fallTimer, 0) > kShortestFall) OnLand();
    return offset;
}

}  // namespace sl
