#pragma once

#include "engine/text/TextStyle.h"

namespace sl {

/// Distances from the four sides of a box: {all}, {sides, top and bottom} or {left, bottom, right, top}.
struct Insets {
    Vec2 low, high;

    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float x, float y) : Insets(x, y, x, y) {}
    constexpr Insets(float left, float bottom, float right, float top) : low(left, bottom), high(right, top) {}
    constexpr Vec2 Sum() const { return low + high; }
    bool operator==(const Insets&) const = default;
};

/// An upright box on a canvas.
struct Area {
    Vec2 min, max;

    static Area Everywhere() { return {Vec2(-1e9f), Vec2(1e9f)}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const { return !Empty() && glm::clamp(point, min, max) == point; }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area Joined(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Area Grown(Vec2 by) const { return {min - by, max + by}; }
    Area Moved(Vec2 by) const { return {min + by, max + by}; }
    Area Inset(const Insets& by) const { return {min + by.low, max - by.high}; }
    bool operator==(const Area&) const = default;
};

/// Where a Rect goes, in canvas units with y upward. As it comes, it takes its turn in its parent's row, column or
/// grid, and fills a parent that has none.
struct RectPlace {
    /// Lengths that are worked out. kFit: what the content needs. kStretch: all between the anchors, or across a row
    /// or column. kAuto: as kStretch, unless a widget has a size of its own.
    static constexpr float kAuto = -1, kFit = -2, kStretch = -3;

    Vec2 anchorMin{0}, anchorMax{1};
    /// The point that is put on the anchors, and that the Transform turns and scales about.
    Vec2 pivot{0.5f};
    Vec2 position;
    Vec2 size{kAuto};
    Vec2 minSize;
    Vec2 maxSize{1e9f};
    Insets margin;
    /// Its share of the room that is left along a row or column.
    float grow = 0;
    /// Placed by its anchors even in a row, column or grid.
    bool floats = false;
    /// Covers the whole screen, safe insets and all, wherever its parent is.
    bool fullScreen = false;

    /// Puts its own `anchor` point on the parent's, then moves it. It fits its content until it is given a size.
    RectPlace At(Anchor anchor, Vec2 offset = {}) const;
    /// Spans the parent between two fractions of its size.
    RectPlace Between(Vec2 from, Vec2 to) const;
    RectPlace Pivot(Anchor point) const;
    RectPlace Size(float width, float height) const;
    RectPlace Size(float side) const { return Size(side, side); }
    RectPlace Width(float width) const { return Size(width, size.y); }
    RectPlace Height(float height) const { return Size(size.x, height); }
    RectPlace Fit() const { return Size(kFit); }
    /// As wide as the parent.
    RectPlace Wide() const;
    RectPlace Tall() const;
    RectPlace AtLeast(float width, float height = 0) const;
    RectPlace AtMost(float width, float height = 1e9f) const;
    RectPlace Margin(Insets insets) const;
    RectPlace Grow(float share = 1) const;
    /// Settles the lengths that are still kAuto.
    RectPlace OrSize(float width, float height) const;

    bool operator==(const RectPlace&) const = default;
};

}  // namespace sl
