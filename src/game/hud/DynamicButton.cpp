/*
 * Shrinks the button to nine tenths while it is pressed and keeps the flag that other code polls.
 */
#include "game/hud/DynamicButton.h"

#include "engine/scene/Tween.h"

namespace sl {
namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.13f;

}  // namespace

void DynamicButton::PointerDown() {
    isPressing = true;
    transform->SetLocalScale(1);
    TweenScale(*transform, Vec3(kPressedScale), kPressSeconds).SetEase(ease::Linear);
}

void DynamicButton::PointerUp() {
    isPressing = false;
    TweenScale(*transform, Vec3(1), kPressSeconds).SetEase(ease::Linear);
}

void DynamicButton::OnDisable() {
    // A button hidden in mid-press would otherwise come back still marked as held.
    isPressing = false;
}

}  // namespace sl
