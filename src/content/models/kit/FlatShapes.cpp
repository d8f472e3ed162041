/*
 * Adds flat-faced shapes to a mesh: triangles, quads, grids, boxes, bevelled boxes and extruded
 * outlines, and works out rounded outlines. The shapes create vertices through AddVertex, which
 * applies the current frame and finish, and join them with AddTriangle, AddQuad or AddStrip.
 * Corners are listed so that the cross product of (b - a) and (c - a) points out of the face, and
 * normals follow from the same order. Box and BevelBox also record an occluder, which Occlude
 * reads later.
 */
#include <numeric>

#include "content/models/kit/MeshBuilder.h"

namespace sl {
namespace {

Vec3 Facing(Vec3 first, Vec3 second) {
    // With both directions normalized first, the size of the cross product depends on their angle
    // and not on how small the face is.
    return Normalized(glm::cross(Normalized(first), Normalized(second)));
}

/// Positive when the way from `a` through `b` to `c` turns from +X towards +Y.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the signed area of the triangle: (0,0), (1,0), (0,1) gives 1, the reverse
    // order gives -1, and points in a line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Clips the ears off an outline that turns positively.
std::vector<glm::uvec3> Triangulate(const std::vector<Vec2>& points) {
    std::vector<uint32_t> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<glm::uvec3> triangles;
    // `misses` counts the corners refused in a row. When all that are left have been refused, the
    // loop ends with the triangles found so far instead of running for ever. A square gives
    // (3,0,1) and then (3,1,2).
    for (size_t i = 0, misses = 0; left.size() > 2 && misses < left.size(); i %= left.size()) {
        const glm::uvec3 ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        const Vec2 a = points[ear.x], b = points[ear.y], c = points[ear.z];
        const auto inside = [&](uint32_t other) {
            const Vec2 p = points[other];
            // Compares positions, not indices, so a repeated point at one of the ear's corners
            // does not block it.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        // A negative turn is a dent, not an ear. A straight corner passes and leaves a triangle
        // without area.
        if (Turn(a, b, c) < 0 || std::ranges::any_of(left, inside)) {
            ++i, ++misses;
            continue;
        }
        triangles.push_back(ear);
        // The next corner moves into place i, so i stays; the loop's modulo brings it back to 0
        // after the last.
        left.erase(left.begin() + i);
        misses = 0;
    }
    return triangles;
}

// Gives cells + 1 positions centred on 0: two cells make -0.5, 0 and 0.5.
std::vector<float> EvenCuts(int cells) {
    std::vector<float> cuts;
    for (int i = 0; i <= cells; ++i) cuts.push_back(float(i) / cells - 0.5f);
    return cuts;
}

}  // namespace

MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const auto first = uint32_t(Mark());
    for (const Vec3& corner : {a, b, c}) AddVertex(corner, Facing(b - a, c - a));
    AddTriangle(first, first + 1, first + 2);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const auto first = uint32_t(Mark());
    // The diagonals give a normal even when two neighbouring corners coincide; AddTriangle then
    // drops the collapsed half.
    const Vec3 normal = Facing(c - a, d - b);
    for (const Vec3& corner : {a, b, c, d}) AddVertex(corner, normal);
    AddQuad(first, first + 1, first + 2, first + 3);
    return *this;
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, UvRect uv) {
    // Remembers where the quad's vertices begin, as the coordinates from AddVertex are replaced
    // afterwards, in the order a, b, c, d.
    size_t vertex = Mark();
    Quad(a, b, c, d);
    for (const Vec2& corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 1}}) mesh.vertices[vertex++].uv = uv.At(corner);
    return *this;
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size) {
    // Across along -X and down along -Y have +Z as their cross product, so the panel faces
    // forward.
    return Grid(center, {-size.x, 0, 0}, {0, -size.y, 0}, EvenCuts(1), EvenCuts(1));
}

MeshBuilder& MeshBuilder::Panel(Vec3 center, Vec2 size, UvRect uv) {
    const Vec3 x{size.x / 2, 0, 0}, y{0, size.y / 2, 0};
    return Quad(center + x + y, center - x + y, center - x - y, center + x - y, uv);
}

MeshBuilder& MeshBuilder::Plane(Vec3 center, Vec2 size, int columns, int rows) {
    // Across along +X and down along -Z make the plane face up. More cells give more vertices for
    // shading to work on.
    return Grid(center, {size.x, 0, 0}, {0, 0, -size.y}, EvenCuts(columns), EvenCuts(rows));
}

// The cuts are multiples of `across` and `down` from the origin and need not be evenly spaced. The
// rows share their vertices, so inner ones are not doubled.
MeshBuilder& MeshBuilder::Grid(Vec3 origin, Vec3 across, Vec3 down, const std::vector<float>& acrossCuts,
                               const std::vector<float>& downCuts) {
    const Vec3 normal = Facing(across, down);
    const int count = int(acrossCuts.size());
    for (size_t row = 0; row < downCuts.size(); ++row) {
        const auto first = uint32_t(Mark());
        for (const float cut : acrossCuts) AddVertex(origin + across * cut + down * downCuts[row], normal);
        // The row before starts `count` vertices earlier; the first row has nothing to join.
        if (row > 0) AddStrip(first - count, first, count);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, int omit) {
    // Sides go by axis, negative before positive: 0 is -X, 1 is +X, 3 is +Y. Bit `side` of `omit`
    // leaves that side out.
    for (int side = 0; side < 6; ++side) {
        if (omit >> side & 1) continue;
        const int axis = side / 2;
        const float sign = side % 2 ? 1 : -1;
        Vec3 middle = center, u, v;
        middle[axis] += sign * size[axis] / 2;
        // One of the two directions flips with the sign, so that the cross product of u and v
        // points outwards on both sides of an axis.
        u[(axis + 1) % 3] = sign * size[(axis + 1) % 3] / 2;
        v[(axis + 2) % 3] = size[(axis + 2) % 3] / 2;
        Quad(middle - u - v, middle + u - v, middle + u + v, middle - u + v);
    }
    // Covers the whole box, whatever faces were left out.
    AddOccluder(center, size);
    return *this;
}

MeshBuilder& MeshBuilder::Span(Vec3 from, Vec3 to, int omit) {
    // Thanks to abs the two corners may come in any order.
    return Box((from + to) / 2.f, glm::abs(to - from), omit);
}

MeshBuilder& MeshBuilder::BevelBox(Vec3 center, Vec3 size, float bevel) {
    const size_t firstVertex = Mark(), firstIndex = mesh.indices.size();
    // More than half the thinnest side would push the inner corners past each other.
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) / 2);
    // Each corner (a bit for each axis) has one vertex on each of its three faces.
    const auto at = [&](int corner, int axis) { return uint32_t(firstVertex + corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        // Bit 0 stands for X, bit 1 for Y and bit 2 for Z: corner 5 is +X, -Y, +Z.
        const Vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = sign[axis];
            AddVertex(center + sign * (size / 2.f - bevel) + normal * bevel, normal);
        }
        // Corners with an odd number of negative signs are mirror images, so their triangle must
        // run the other way round.
        const bool flip = sign.x * sign.y * sign.z < 0;
        AddTriangle(at(corner, 0), at(corner, flip ? 2 : 1), at(corner, flip ? 1 : 2));
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int uAxis = (axis + 1) % 3, vAxis = (axis + 2) % 3, w = 1 << axis, u = 1 << uAxis, v = 1 << vAxis;
        // The face on the positive side of the axis, then the one on the negative side in reverse
        // order.
        AddQuad(at(w, axis), at(w | u, axis), at(w | u | v, axis), at(w | v, axis));
        AddQuad(at(0, axis), at(v, axis), at(u | v, axis), at(u, axis));
        // The four bevels that run along this axis. Each joins the vertices of its two
        // neighbouring faces at both ends, and the order flips where just one of the two other
        // signs is positive.
        for (const int edge : {0, u, v, u | v}) {
            const bool flip = edge == u || edge == v;
            const int from = flip ? vAxis : uAxis, to = flip ? uAxis : vAxis;
            AddQuad(at(edge, from), at(edge, to), at(edge | w, to), at(edge | w, from));
        }
    }
    AddOccluder(center, size);
    // Gives the triangles their own flat normals, unless smoothing is on; then the face normals
    // blend across the bevels.
    return Facet(firstVertex, firstIndex);
}

MeshBuilder& MeshBuilder::Extrude(Vec3 center, std::vector<Vec2> outline, float depth) {
    float area = 0;
    // A fan of signed areas from the first point gives the right total for dented outlines too.
    // Triangulate needs a positive turn, so a negative outline is reversed.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);

    const auto front = uint32_t(Mark()), back = uint32_t(front + outline.size());
    const auto at = [&](Vec2 point, float side) { return center + Vec3(point, side * depth / 2); };
    for (const float side : {1.f, -1.f}) {
        for (const Vec2& point : outline) AddVertex(at(point, side), kForward * side);
    }
    for (const glm::uvec3& ear : Triangulate(outline)) {
        AddTriangle(front + ear.x, front + ear.y, front + ear.z);
        // The back face swaps two corners so that it faces away from the front.
        AddTriangle(back + ear.x, back + ear.z, back + ear.y);
    }
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // The walls get vertices of their own, which keeps the edges to the front and back hard.
        Quad(at(from, -1), at(to, -1), at(to, 1), at(from, 1));
    }
    return *this;
}

// Four quarter circles, starting at the +X, +Y corner and turning positively. `steps` must be at
// least 1, and the radius at most half the shorter side, or the corners would cross.
std::vector<Vec2> RoundedOutline(Vec2 size, float radius, int steps) {
    std::vector<Vec2> outline;
    float start = 0;
    for (const Vec2& corner : {Vec2{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
        for (int i = 0; i <= steps; ++i) {
            const float angle = start + kPi / 2 * i / steps;
            const Vec2 point = corner * (size / 2.f - radius) + radius * Vec2{std::cos(angle), std::sin(angle)};
            const auto repeats = [&](Vec2 other) { return glm::distance(point, other) < 1e-5f; };
            // With radius 0 all points of a corner coincide, and with a radius of half a side
            // neighbouring arcs meet; the repeats are dropped, so radius 0 gives four points.
            if (std::ranges::none_of(outline, repeats)) outline.push_back(point);
        }
        start += kPi / 2;
    }
    return outline;
}

}  // namespace sl
