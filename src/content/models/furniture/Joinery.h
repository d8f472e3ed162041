#pragma once

#include <functional>

#include "content/models/kit/MeshBuilder.h"

namespace sl {

/// A model at two levels of detail.
struct DetailedMesh {
    MeshPtr near, far;
};

/// Models furniture. The same description is run twice: once with bevels and trimmings, once plain for the distance.
class Joinery : public MeshBuilder {
public:
    static DetailedMesh Make(const std::function<void(Joinery&)>& describe);

    /// Trimmings are left out unless this is set.
    bool detailed = true;

    /// A box between two corners, bevelled when seen from close by.
    Joinery& Block(Color color, Vec3 from, Vec3 to, float bevel = 0.012f);
    /// A board's top from `back` to `front`, which darkens to `shade` at the back.
    Joinery& Deck(Color color, float halfWidth, float y, float back, float front, float shade);
    /// An upright sheet that faces +Z, and darkens to `shade` at the top.
    Joinery& Backdrop(Color color, Vec2 from, Vec2 to, float z, float shade);
    /// A flat shape that faces +Z, for signs.
    Joinery& Dot(Color color, Vec3 center, float radius, int sides = 12);
    Joinery& Snowflake(Vec3 center, float radius);
};

}  // namespace sl
