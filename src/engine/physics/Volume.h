#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace sl {

/// Everything within `radius` of a box: a box has no radius, a sphere no extents, a capsule extents along Y alone.
///
/// Queries use these closed forms and not Bullet's iterative ones, which are off by up to a centimetre against
/// something as large as a street: enough to sink furniture into the floor and to make a walker tremble.
struct Volume {
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
    float radius = 0;

    static Volume Sphere(Vec3 center, float radius) { return {center, {}, {}, radius}; }
    /// Upright, with its lowest point at `bottom`.
    static Volume Capsule(Vec3 bottom, float height, float radius);

    /// A point, a sphere or a capsule.
    bool IsRound() const { return halfExtents.x == 0 && halfExtents.z == 0; }
    Bounds Extent() const;
};

/// How one volume stands to another.
struct Gap {
    /// Negative when they overlap.
    float distance = 0;
    /// Out of the other volume, at `point` on its surface.
    Vec3 normal;
    Vec3 point;
};

Gap GapBetween(const Volume& round, const Volume& other);
/// Volumes that only touch do not overlap.
bool Overlap(const Volume& a, const Volume& b);
/// Moves `round` along a unit direction until it meets `other`; the gap's distance is how far it went. One that
/// overlaps already meets it at once if it is going further in, and not at all otherwise.
std::optional<Gap> Sweep(Volume round, Vec3 direction, float maxDistance, const Volume& other);

}  // namespace sl
