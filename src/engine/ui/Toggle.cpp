/*
 * Keeps an on or off state and leaves its look to a virtual Show, which a Switch overrides to
 * slide and tint. A change animates if the widget is live, while OnShown sets the look at once.
 */
#include "engine/ui/Toggle.h"

namespace sl {

namespace {

constexpr float kSlideSeconds = 0.16f;

}  // namespace

void Toggle::SetOn(bool value) {
    if (value == on) return;
    SetOnSilently(value);
    changed.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
    if (std::exchange(on, value) != value) Show(Live());
}

void Toggle::Show(bool) {
    if (shownWhenOn) shownWhenOn->SetActive(on);
    if (shownWhenOff) shownWhenOff->SetActive(!on);
}

void Switch::Show(bool animated) {
    const Vec3 side = kRight * (IsOn() ? travel : -travel);
    const Color color = IsOn() ? onColor : offColor;
    if (animated) {
        TweenLocalMove(*knob, side, kSlideSeconds).SetEase(ease::OutBack).Unscaled();
        TweenColor(*track, color, kSlideSeconds).Unscaled();
        return;
    }
    // Tweens still under way would go on writing over the values set below.
    KillTweens(*knob, Property::Position);
    KillTweens(*track, Property::Color);
    knob->SetLocalPosition(side);
    track->SetColor(color);
}

}  // namespace sl
