/*
 * Assembles a person's mesh and holds the geometry that the other parts are built with. Shapes are
 * stacks of level rings: Column skins them, Section finds the ring at any height, and OnFront uses
 * that to place flat outlines on the curved front for Decal and Oval.
 */
#include "content/models/people/Sculptor.h"

#include "content/models/people/Rig.h"

namespace sl {

MeshPtr Sculptor::Sculpt(const PersonLook& look, MeshDetail detail) {
    Sculptor sculptor(look, detail);
    sculptor.Torso();
    for (float side : {-1.f, 1.f}) {
        sculptor.Arm(side);
        sculptor.Leg(side);
    }
    // Head leaves the builder on the head joint, which Hairdo and Headwear depend on.
    sculptor.Head();
    sculptor.Hairdo();
    sculptor.Headwear();
    // Darkens by up to a tenth: a normal straight down gives 0.9, while level and upward ones give
    // 1.
    const auto undersides = [](const Vertex& vertex) { return 1 + 0.1f * std::min(vertex.normal.y, 0.f); };
    return sculptor.m.Shade(undersides).ShadeByHeight(0, 1.1f, 0.88f).Build();
}

Vec3 Sculptor::Around(const Ring& ring, float turns) {
    const float angle = turns * 2 * kPi;
    return {-std::sin(angle) * ring.halfWidth, ring.y, ring.z + std::cos(angle) * ring.halfDepth};
}

// Needs at least two rings. A height beyond either end uses the nearest pair. For the skull at
// 1.6375, halfway between 1.685 and 1.59, the half width is 0.178 plus `grow`.
Sculptor::Ring Sculptor::Section(const Rings& shape, float y, float grow) {
    size_t i = 0;
    while (i + 2 < shape.size() && shape[i + 1].y > y) ++i;
    const Ring &upper = shape[i], &lower = shape[i + 1];
    const float t = InverseLerp(upper.y, lower.y, y);
    return {y, Lerp(upper.halfWidth, lower.halfWidth, t) + grow, Lerp(upper.halfDepth, lower.halfDepth, t) + grow,
            Lerp(upper.z, lower.z, t)};
}

Vec3 Sculptor::OnFront(const Rings& shape, Vec2 at, float lift) {
    const Ring ring = Section(shape, at.y, lift);
    const float across = at.x / ring.halfWidth;
    // Past the shape's side the root would be of a negative number, so it is held at zero.
    return {at, ring.z + ring.halfDepth * std::sqrt(std::max(0.f, 1 - across * across))};
}

void Sculptor::Column(const Rings& rings, int sides, float x) {
    m.Loft(int(rings.size()), sides, true,
           [&](int row, int column) { return Around(rings[row], float(column) / sides) + kRight * x; });
}

void Sculptor::Decal(const Rings& shape, const std::vector<Vec2>& clockwise, float lift) {
    const size_t mark = m.Mark();
    const auto corner = [&](size_t i) { return OnFront(shape, clockwise[i], lift); };
    // Zigzags across, so that no triangle is long enough to sink into the curve.
    for (size_t low = 0, high = clockwise.size() - 1; low + 1 < high;) {
        if ((low + high) % 2) {
            m.Triangle(corner(low), corner(low + 1), corner(high));
            ++low;
        } else {
            m.Triangle(corner(low), corner(high - 1), corner(high));
            --high;
        }
    }
    // Normals point level and outwards, so the patch is lit like a rounded surface and not as flat
    // facets.
    m.Edit([](Vertex& vertex) { vertex.normal = Normalized(Flat(vertex.position)); }, mark);
}

void Sculptor::Oval(const Rings& shape, Vec2 center, Vec2 radii, float lift, int sides) {
    std::vector<Vec2> outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * i / sides;
        // Starts at the top and goes clockwise as seen from in front, as Decal expects; four sides
        // make a diamond.
        outline.push_back(center + radii * Vec2(-std::sin(angle), std::cos(angle)));
    }
    Decal(shape, outline, lift);
}

void Sculptor::JointBelow(float y, int joint, size_t mark) {
    m.Edit([=](Vertex& vertex) { vertex.joint = vertex.position.y < y ? uint8_t(joint) : vertex.joint; }, mark);
}

}  // namespace sl
