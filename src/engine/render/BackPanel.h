#pragma once

#include <array>
#include <optional>

#include "engine/render/Listed.h"

namespace sl {

/// A board as one eye sees it: in the board's space, turned so that the eye is on the -Z side of the face it sees.
class Occluder {
public:
    /// Whether every line from the eye to the ball crosses the board. A ball that reaches to the eye's side of the
    /// face is never hidden.
    bool Hides(Vec3 center, float radius) const;
    bool Hides(const Bounds& box) const;

    /// The board's middle, how far it is from the eye, and how far it reaches from its middle.
    Vec3 middle;
    float distance, radius;
    /// The corners of the face that the eye sees, in the world, in order round it.
    std::array<Vec3, 4> face;

private:
    friend class BackPanel;

    Vec3 Local(Vec3 point) const;
    /// For a box in the board's space.
    bool Hides(Vec3 low, Vec3 high) const;

    Vec3 origin;
    /// The board's axes, each divided by its length squared, and the last one turned over where the eye sees the front.
    Vec3 axes[3];
    /// How much a world metre shrinks to at most in the board's space.
    float shrink;
    Vec3 eye;
    Vec2 low, high;
    float depth;
};

/// An opaque board in this object's space, between `low` and `high` across, with its rear face at depth `rear` facing
/// -Z and its front face at `front`. Whatever is seen only through the board is not drawn: what stands before it from
/// behind, such as the units on a shelf, and what stands behind it from before.
class BackPanel final : public Listed<BackPanel> {
public:
    BackPanel(Vec2 from, Vec2 to, float rear, float front) : low(from), high(to), rearDepth(rear), frontDepth(front) {}
    BackPanel(Vec2 from, Vec2 to, float z) : BackPanel(from, to, z, z) {}

    /// None when the eye is too near the board's planes for the near plane to be sure to leave the faces whole.
    std::optional<Occluder> From(Vec3 eye) const;

private:
    Vec2 low, high;
    float rearDepth, frontDepth;
};

}  // namespace sl
