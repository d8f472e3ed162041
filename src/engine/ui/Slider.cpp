/*
 * Snaps and clamps a value, then places the fill and handle at its fraction of the range.
 */
#include "engine/ui/Slider.h"

namespace sl {

void Slider::SetRange(float least, float most) {
    min = least;
    max = std::max(least, most);
    SetValueSilently(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) changed.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    // Steps count from min, not from 0: with min 1 and step 2, 4.5 becomes 1 + 2 * 2 = 5.
    if (step > 0) newValue = min + std::round((newValue - min) / step) * step;
    // Clamping after the snap lets max be reached even when it lies between steps.
    value = newValue > min ? std::min(newValue, max) : min;
    const float along = InverseLerp(min, max, value);
    if (fill) fill->SetPlace(fill->Place().Between({0, 0}, {along, 1}));
    if (handle) handle->SetPlace(handle->Place().Between({along, 0.5f}, {along, 0.5f}));
}

void Slider::OnDrag(const PointerEvent& event) {
    SetValue(Lerp(min, max, InverseLerp(0, track->Size().x, track->ToLocal(event.position).x)));
}

}  // namespace sl
