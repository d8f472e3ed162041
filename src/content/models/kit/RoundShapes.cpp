/*
 * Builds round shapes from rings of vertices about an axis, joining each ring to the one before it
 * with a strip. A ring has sides + 1 vertices, the last at the first's position, so a strip closes
 * the circle while the seam can carry two texture coordinates. Cylinder and Taper come down to
 * Cone, which is a Lathe with Discs for ends. Lathe, Sleeve, Ellipsoid and Pipe note the vertex
 * and index counts first and hand them to Facet once their strips are in.
 */
#include "content/models/kit/MeshBuilder.h"

namespace sl {
namespace {

/// A profile that bends by more than about 50 degrees has an edge there.
constexpr float kCreaseCosine = 0.64f;

// A quarter turn clockwise from the profile's direction, which is why profiles must run up the
// outside: (1, 0) to (1, 2) gives (1, 0), away from the axis.
Vec2 Outward(Vec2 from, Vec2 to) {
    return Normalized(Vec2{to.y - from.y, from.x - to.x});
}

Vec3 Radial(int side, int sides) {
    // The remainder makes side `sides` give exactly the numbers of side 0, so rounding can't open
    // a gap at the seam.
    const float angle = 2 * kPi * float(side % sides) / sides;
    return {std::sin(angle), 0, -std::cos(angle)};
}

}  // namespace

uint32_t MeshBuilder::AddRing(Vec3 base, Vec2 point, Vec2 normal, int sides) {
    const auto first = uint32_t(Mark());
    for (int i = 0; i <= sides; ++i) {
        const Vec3 radial = Radial(i, sides);
        AddVertex(base + radial * point.x + kUp * point.y, radial * normal.x + kUp * normal.y);
    }
    return first;
}

MeshBuilder& MeshBuilder::Disc(Vec3 center, float radius, int sides) {
    const uint32_t rim = AddRing(center, {radius, 0}, {0, 1}, sides);
    // A fan from the first rim vertex, with none at the centre: 12 sides take 10 triangles.
    for (int i = 2; i < sides; ++i) AddTriangle(rim, rim + i, rim + i - 1);
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(Vec3 base, const std::vector<Vec2>& profile, int sides) {
    const size_t firstVertex = Mark(), firstIndex = mesh.indices.size();
    uint32_t lower = 0;
    bool creased = true;
    for (size_t i = 1; i < profile.size(); ++i) {
        const Vec2 from = profile[i - 1], to = profile[i], normal = Outward(from, to);
        // After a crease the same point gets a second ring with the new segment's normal;
        // elsewhere both segments share one ring.
        if (creased) lower = AddRing(base, from, normal, sides);
        // Past the last point the reversed normal gives a cosine of -1, so the end counts as a
        // crease and keeps its own segment's normal.
        const Vec2 next = i + 1 < profile.size() ? Outward(to, profile[i + 1]) : -normal;
        creased = glm::dot(normal, next) < kCreaseCosine;
        const uint32_t upper = AddRing(base, to, creased ? normal : normal + next, sides);
        AddStrip(upper, lower, sides + 1);
        lower = upper;
    }
    return Facet(firstVertex, firstIndex);
}

MeshBuilder& MeshBuilder::Cylinder(Vec3 base, float radius, float height, int sides) {
    return Cone(base, radius, radius, height, sides);
}

MeshBuilder& MeshBuilder::Cone(Vec3 base, float bottomRadius, float topRadius, float height, int sides) {
    Lathe(base, {{bottomRadius, 0}, {topRadius, height}}, sides);
    if (topRadius > 0) Disc(base + kUp * height, topRadius, sides);
    // A Disc faces up, so the bottom one is turned over by a frame reflected in Y. An end of
    // radius 0 needs no disc.
    if (bottomRadius > 0) Push(base, {}, {1, -1, 1}).Disc({}, bottomRadius, sides).Pop();
    return *this;
}

MeshBuilder& MeshBuilder::Sleeve(Vec3 base, float bottomRadius, float topRadius, float height, UvRect uv, int sides) {
    const size_t firstVertex = Mark(), firstIndex = mesh.indices.size();
    const Vec2 bottom{bottomRadius, 0}, top{topRadius, height}, normal = Outward(bottom, top);
    const uint32_t lower = AddRing(base, bottom, normal, sides), upper = AddRing(base, top, normal, sides);
    for (int i = 0; i <= sides; ++i) {
        // The seam's two vertices get 0 and 1 across the picture. Halfway round is +Z, where
        // Radial's angle is 180 degrees, so the middle lands there.
        mesh.vertices[upper + i].uv = uv.At({float(i) / sides, 0});
        mesh.vertices[lower + i].uv = uv.At({float(i) / sides, 1});
    }
    AddStrip(upper, lower, sides + 1);
    return Facet(firstVertex, firstIndex);
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides) {
    const size_t firstVertex = Mark(), firstIndex = mesh.indices.size();
    const int bands = std::max(2, sides / 2 + 1);
    // The rings describe a unit sphere, on which a point is its own normal; the frame stretches it
    // to `radii`.
    Push(center, {}, radii);
    uint32_t lower = AddRing({}, {0, -1}, {0, -1}, sides);
    for (int band = 1; band <= bands; ++band) {
        const float angle = kPi * band / bands;
        // The sine of a rounded pi isn't quite 0, so the top pole is set to 0 outright to close in
        // a point.
        const Vec2 point{band == bands ? 0 : std::sin(angle), -std::cos(angle)};
        const uint32_t upper = AddRing({}, point, point, sides);
        AddStrip(upper, lower, sides + 1);
        lower = upper;
    }
    return Pop().Facet(firstVertex, firstIndex);
}

MeshBuilder& MeshBuilder::Taper(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const Vec3 way = to - from;
    // Pitch away from +Y, then heading about Y. A rod along +X gets 90 and 90; one straight up
    // gets 0 and 0.
    const Vec3 tilt = glm::degrees(Vec3{std::atan2(glm::length(Flat(way)), way.y), std::atan2(way.x, way.z), 0});
    return Push(from, tilt).Cone({}, fromRadius, toRadius, glm::length(way), sides).Pop();
}

MeshBuilder& MeshBuilder::Pipe(const std::vector<Vec3>& points, float radius, int sides) {
    const size_t firstVertex = Mark(), firstIndex = mesh.indices.size();
    // Carrying one frame along, by the least turn at each point, keeps the hose from twisting.
    Quat frame;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 before = points[i > 0 ? i - 1 : i], after = points[std::min(i + 1, points.size() - 1)];
        // Adding unit directions makes the ring halve the bend however long the two segments are.
        const Vec3 along = Normalized(Normalized(points[i] - before) + Normalized(after - points[i]));
        frame = Quat(frame * kUp, along) * frame;
        const auto ring = uint32_t(Mark());
        for (int side = 0; side <= sides; ++side) {
            const Vec3 radial = frame * Radial(side, sides);
            AddVertex(points[i] + radial * radius, radial);
        }
        // The previous ring begins sides + 1 vertices back. The first point has none to join.
        if (i > 0) AddStrip(ring, ring - sides - 1, sides + 1);
    }
    return Facet(firstVertex, firstIndex);
}

}  // namespace sl
