/*
 * Holds settings that Canvas folds into the state inherited by an object and its children, and
 * asks for a redraw only when one changes.
 */
#include "engine/ui/CanvasGroup.h"

namespace sl {

void CanvasGroup::SetAlpha(float value) {
    if (std::exchange(alpha, value) != value) Redraw();
}

void CanvasGroup::SetBlocksTouches(bool value) {
    if (std::exchange(blocksTouches, value) != value) Redraw();
}

void CanvasGroup::SetInteractable(bool value) {
    if (std::exchange(interactable, value) != value) Redraw();
}

void CanvasGroup::PassDown(Inherited& state, const Area&) const {
    // Nested groups combine: 0.5 inside 0.5 shows at 0.25, and a false flag cannot be undone
    // further down.
    state.alpha *= alpha;
    state.blocksTouches &= blocksTouches;
    state.interactable &= interactable;
}

Tween TweenAlpha(CanvasGroup& target, float to, float seconds) {
    return TweenValue(
        target, Property::Alpha, [&] { return target.Alpha(); }, [&](float alpha) { target.SetAlpha(alpha); }, to,
        seconds);
}

}  // namespace sl
