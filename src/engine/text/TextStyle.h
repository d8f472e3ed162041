#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace sl {

enum class Weight : uint8_t { Medium, Bold, Black };

/// A point of a box, row by row from the bottom.
enum class Anchor : uint8_t { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// From (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 Fraction(Anchor anchor) {
    return {int(anchor) % 3 * 0.5f, int(anchor) / 3 * 0.5f};
}

/// How a text is set. Lengths are canvas units.
struct TextStyle {
    float size = 32;
    /// A text too big for its box shrinks as far as this.
    float minSize = 28;
    Weight weight = Weight::Bold;
    Color color = kWhite;
    Anchor align = Anchor::Center;
    bool wraps = false;
    /// Reads <#RRGGBB>, <color=...>, </color>, <b> and </b>. Off for whatever the player typed.
    bool rich = true;
    /// Up to a tenth of the size.
    float outline = 0;
    Color outlineColor = kClear;
    /// How far the shadow drops.
    float shadow = 0;
    Color shadowColor = kClear;

    constexpr TextStyle Sized(float units) const { return Sized(units, std::min(minSize, units)); }
    constexpr TextStyle Sized(float units, float least) const {
        return Set(&TextStyle::size, units).Set(&TextStyle::minSize, least);
    }
    constexpr TextStyle Weighted(Weight value) const { return Set(&TextStyle::weight, value); }
    constexpr TextStyle Colored(Color value) const { return Set(&TextStyle::color, value); }
    constexpr TextStyle Aligned(Anchor value) const { return Set(&TextStyle::align, value); }
    constexpr TextStyle Left() const { return Aligned(Anchor::Left); }
    constexpr TextStyle Right() const { return Aligned(Anchor::Right); }
    constexpr TextStyle Wrapped() const { return Set(&TextStyle::wraps, true); }
    constexpr TextStyle Verbatim() const { return Set(&TextStyle::rich, false); }
    constexpr TextStyle Outlined(float width, Color value) const {
        return Set(&TextStyle::outline, width).Set(&TextStyle::outlineColor, value);
    }
    constexpr TextStyle Shadowed(float drop, Color value) const {
        return Set(&TextStyle::shadow, drop).Set(&TextStyle::shadowColor, value);
    }

private:
    template <class T>
    constexpr TextStyle Set(T TextStyle::*field, T value) const {
        TextStyle copy = *this;
        copy.*field = value;
        return copy;
    }
};

}  // namespace sl
