/*
 * Shows a fraction by moving the fill's upper anchor across the bar, and lets a tween drive the
 * same setter.
 */
#include "engine/ui/ProgressBar.h"

namespace sl {

void ProgressBar::SetValue(float fraction) {
    // Written this way round, the test also turns NaN into 0.
    value = fraction > 0 ? std::min(fraction, 1.f) : 0;
    if (!fill) return;
    fill->SetEnabled(value > 0);
    Rect& box = fill->GetRect();
    box.SetPlace(box.Place().Between({0, 0}, {value, 1}));
}

Tween TweenFill(ProgressBar& target, float to, float seconds) {
    return TweenValue(
        target, Property::Value, [&] { return target.Value(); }, [&](float value) { target.SetValue(value); }, to,
        seconds);
}

}  // namespace sl
