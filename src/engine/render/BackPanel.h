#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// An opaque sheet in this object's space, at depth `z` and facing -Z, that stands behind everything beneath the
/// object. Whatever beneath it is seen from behind only through the sheet is not drawn.
class BackPanel final : public Component {
public:
    BackPanel(Vec2 from, Vec2 to, float z) : low(from), high(to), depth(z) {}

    /// Whether every line from `eye` to the ball crosses the sheet. A ball that reaches behind the sheet is never
    /// hidden.
    bool Hides(Vec3 center, float radius, Vec3 eye) const;

private:
    Vec2 low, high;
    float depth;
};

}  // namespace sl
