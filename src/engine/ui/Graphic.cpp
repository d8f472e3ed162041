/*
 * Stores a widget's colour and animates it, with each tween step going through a setter that
 * redraws only on change.
 */
#include "engine/ui/Graphic.h"

namespace sl {

void Graphic::SetColor(Color value) {
    if (std::exchange(color, value) != value) Redraw();
}

Tween TweenColor(Graphic& target, Color to, float seconds) {
    return TweenValue(
        target, Property::Color, [&] { return target.GetColor(); }, [&](Color color) { target.SetColor(color); }, to,
        seconds);
}

Tween TweenAlpha(Graphic& target, float to, float seconds) {
    // Shares Property::Alpha with the CanvasGroup tween, but here the value is the colour's own
    // alpha.
    return TweenValue(
        target, Property::Alpha, [&] { return target.GetColor().a; }, [&](float alpha) { target.SetAlpha(alpha); }, to,
        seconds);
}

}  // namespace sl
