/*
 * Turns one description into a near and a far mesh, and adds the shapes that the furniture shares.
 * The shapes are built from MeshBuilder's primitives in whatever frame is current, and return the
 * builder so that calls can be chained.
 */
#include "content/models/furniture/Joinery.h"

namespace sl {

namespace {

/// Nobody sees the underside of what is lower than this.
constexpr float kEyeHeight = 1.5f;

}  // namespace

DetailedMesh Joinery::Make(const std::function<void(Joinery&)>& describe) {
    Joinery near, far;
    // Has to be cleared before the description runs, because descriptions read it while they
    // build.
    far.detailed = false;
    describe(near);
    describe(far);
    return {near.Build(), far.Build()};
}

Joinery& Joinery::Block(Color color, Vec3 from, Vec3 to, float bevel) {
    Paint(color);
    if (detailed) {
        // Taking the middle and the absolute size lets the corners come in any order, as callers
        // that loop over both sides pass them.
        BevelBox((from + to) / 2.f, glm::abs(to - from), bevel);
    } else {
        Span(from, to, std::min(from.y, to.y) < kEyeHeight ? face::kBottom : 0);
    }
    return *this;
}

Joinery& Joinery::Deck(Color color, float halfWidth, float y, float back, float front, float shade) {
    const size_t since = Mark();
    Paint(color).Plane({0, y, (back + front) / 2}, {2 * halfWidth, front - back});
    // With a shade of 0.8 a vertex at the back gets 0.8, one halfway 0.9 and one at the front 1.
    // The mark keeps earlier vertices out of it.
    Shade([&](const Vertex& v) { return Lerp(shade, 1.f, InverseLerp(back, front, v.position.z)); }, since);
    return *this;
}

Joinery& Joinery::Backdrop(Color color, Vec2 from, Vec2 to, float z, float shade) {
    const size_t since = Mark();
    Paint(color).Panel({(from + to) / 2.f, z}, to - from);
    Shade([&](const Vertex& v) { return Lerp(1.f, shade, InverseLerp(from.y, to.y, v.position.y)); }, since);
    return *this;
}

Joinery& Joinery::Dot(Color color, Vec3 center, float radius, int sides) {
    Push(center, {90, 0, 0}).Paint(color).Disc({}, radius, sides).Pop();
    return *this;
}

Joinery& Joinery::Snowflake(Vec3 center, float radius) {
    const float stroke = radius * 0.16f;
    for (int arm = 0; arm < 6; ++arm) {
        Push(center, {0, 0, arm * 60.f}).Panel({0, radius / 2, 0}, {stroke, radius});
        if (detailed) {
            for (const float lean : {-50.f, 50.f}) {
                // Nested in the arm's frame, so the two twigs turn with their arm. They start at
                // 0.58 of the radius, and each is popped before the next, which leaves the arm's
                // own frame for the last Pop.
                Push({0, radius * 0.58f, 0}, {0, 0, lean})
                    .Panel({0, radius * 0.18f, 0}, {stroke, radius * 0.36f})
                    .Pop();
            }
        }
        Pop();
    }
    return *this;
}

}  // namespace sl
