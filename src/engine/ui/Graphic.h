#pragma once

#include "engine/ui/Widget.h"

namespace sl {

/// A widget that shows something in a colour.
class Graphic : public Widget {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

private:
    Color color;
};

Tween TweenColor(Graphic& target, Color to, float seconds);
Tween TweenAlpha(Graphic& target, float to, float seconds);

}  // namespace sl
