/*
 * Answers a control's press and release with scale tweens on one of its parts, and adds the click
 * sound and the tracking to the control itself.
 */
#include "content/screens/kit/PressMotion.h"

#include "game/hud/effects/ButtonEffects.h"

namespace sl::ui {

namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kSpringSeconds = 0.22f;

}  // namespace

void AnswerPresses(PointerArea& control, Node part, float pressedScale) {
    Transform& moved = *part->transform;
    control.pressed.Subscribe(
        moved, [&moved, pressedScale] { TweenScale(moved, Vec3(pressedScale), kSinkSeconds).Unscaled(); });
    // Returns to a scale of 1, not to the scale before the press, so `part` should rest at 1.
    control.released.Subscribe(
        moved, [&moved] { TweenScale(moved, Vec3(1), kSpringSeconds).SetEase(ease::OutBack).Unscaled(); });
    control.gameObject->Add<ButtonClickSound>().ignoreLoading = true;
    control.gameObject->Add<UITrackedButton>();
}

}  // namespace sl::ui
