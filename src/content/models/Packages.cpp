#include "content/models/Packages.h"

#include <array>

namespace sl {
namespace {

constexpr Color kTin = Color::Hex(0xD5DBE1);

/// How finely a package is modelled: rims, caps and crimps only near, and fewer sides to a round one further off.
struct Detail {
    bool near;
    int sides;
};
constexpr Detail kNear{true, 8}, kFar{false, 6}, kDistant{false, 4};

/// A part of the label, from `top` to `bottom` and `left` to `right` as fractions of it.
UvRect Strip(float top, float bottom, float left = 0, float right = 1) {
    return {label::kFront.At({left, top}), label::kFront.At({right, bottom})};
}

/// Runs `shapes` for the front and again for the back.
void BothSides(MeshBuilder& m, const std::function<void()>& shapes) {
    for (float yaw : {0.f, 180.f}) {
        m.Push({}, {0, yaw, 0});
        shapes();
        m.Pop();
    }
}

/// A round label. It is projected from the front, not wrapped, so that it reads undistorted across the room.
void RoundLabel(MeshBuilder& m, Vec2 bottom, Vec2 top, int sides) {
    const size_t first = m.Mark();
    const int facets = sides / 2;
    const auto at = [&](Vec2 ring, int edge) {
        const float angle = kPi * float(edge) / float(facets);
        return Vec3(ring.x * std::cos(angle), ring.y, ring.x * std::sin(angle));
    };
    BothSides(m, [&] {
        for (int i = 0; i < facets; ++i) {
            const UvRect uv = Strip(0, 1, 0.5f - at({0.5f, 0}, i).x, 0.5f - at({0.5f, 0}, i + 1).x);
            m.Quad(at(top, i), at(top, i + 1), at(bottom, i + 1), at(bottom, i), uv);
        }
    });
    m.Edit([](Vertex& vertex) { vertex.normal = Normalized(Flat(vertex.position)); }, first);
}

/// A lathe whose corners line up with a RoundLabel's.
void Turn(MeshBuilder& m, const std::vector<Vec2>& profile, int sides) {
    m.Push({}, {0, 90, 0}).Lathe({}, profile, sides).Pop();
}

/// The four walls of a box up to `top`, with the label at the front and the back.
void Walls(MeshBuilder& m, float top) {
    BothSides(m, [&] {
        m.Panel({0, (top - 0.5f) / 2, 0.5f}, {1, top + 0.5f}, label::kFront);
        // The label's edge carries its bands of colour round the corner.
        m.Push({}, {0, 90, 0}).Panel({0, (top - 0.5f) / 2, 0.5f}, {1, top + 0.5f}, Strip(0, 1, 0, 0.02f)).Pop();
    });
}

void Box(MeshBuilder& m, Detail) {
    Walls(m, 0.5f);
    m.Swatch(label::kBase).Plane({0, 0.5f, 0}, {1, 1});
}

void Can(MeshBuilder& m, Detail detail) {
    const auto [near, sides] = detail;
    RoundLabel(m.Gloss(0.4f), {0.5f, -0.5f}, {0.5f, near ? 0.42f : 0.5f}, sides);
    m.Swatch(label::kPlain).Paint(kTin).Gloss(0.8f);
    if (near) return Turn(m, {{0.5f, 0.42f}, {0.45f, 0.5f}, {0.38f, 0.46f}, {0, 0.46f}}, sides);
    Turn(m, {{0.5f, 0.5f}, {0, 0.5f}}, sides);
}

void Jar(MeshBuilder& m, Detail detail) {
    const auto [near, sides] = detail;
    RoundLabel(m.Gloss(0.6f), {0.5f, -0.5f}, {0.5f, 0.24f}, sides);
    if (!near) return Turn(m.Swatch(label::kAccent), {{0.5f, 0.24f}, {0.4f, 0.5f}, {0, 0.5f}}, sides);
    Turn(m.Swatch(label::kBase), {{0.5f, 0.24f}, {0.36f, 0.34f}}, sides);
    Turn(m.Swatch(label::kAccent), {{0.43f, 0.32f}, {0.43f, 0.5f}, {0, 0.5f}}, sides);
}

void Bottle(MeshBuilder& m, Detail detail) {
    const auto [near, sides] = detail;
    RoundLabel(m.Gloss(0.7f), {0.5f, -0.5f}, {0.5f, 0.1f}, sides);
    if (!near) return Turn(m.Swatch(label::kBase), {{0.5f, 0.1f}, {0, 0.5f}}, sides);
    Turn(m.Swatch(label::kBase), {{0.5f, 0.1f}, {0.4f, 0.22f}, {0.17f, 0.39f}}, sides);
    Turn(m.Swatch(label::kAccent), {{0.24f, 0.38f}, {0.24f, 0.5f}, {0, 0.5f}}, 4);
}

void Bag(MeshBuilder& m, Detail detail) {
    const bool near = detail.near;
    // Half width, height and half depth, from the crimp down.
    const std::vector<Vec3> rings =
        near
            ? std::vector<Vec3>{{0.5f, 0.43f, 0.02f}, {0.47f, 0.18f, 0.4f}, {0.46f, -0.25f, 0.5f}, {0.5f, -0.5f, 0.36f}}
            : std::vector<Vec3>{{0.5f, 0.5f, 0}, {0.48f, -0.5f, 0.5f}};
    const auto down = [&](Vec3 ring) { return InverseLerp(rings.front().y, -0.5f, ring.y); };
    const Vec3 mirrorX(-1, 1, 1), mirrorZ(1, 1, -1);
    m.Gloss(0.6f);
    BothSides(m, [&] {
        for (size_t i = 0; i + 1 < rings.size(); ++i) {
            const Vec3 top = rings[i], bottom = rings[i + 1];
            m.Quad(top, top * mirrorX, bottom * mirrorX, bottom, Strip(down(top), down(bottom)));
            m.Quad(top * mirrorZ, top, bottom, bottom * mirrorZ, Strip(down(top), down(bottom), 0, 0.02f));
        }
        if (near) m.Swatch(label::kAccent).Panel({0, 0.465f, 0.02f}, {1, 0.07f});
    });
}

void Tub(MeshBuilder& m, Detail detail) {
    const auto [near, sides] = detail;
    RoundLabel(m.Gloss(0.3f), {0.4f, -0.5f}, {0.48f, near ? 0.36f : 0.5f}, sides);
    if (near) Turn(m.Swatch(label::kAccent), {{0.5f, 0.34f}, {0.5f, 0.5f}}, sides);
    const size_t lid = m.Mark();
    Turn(m, {{near ? 0.5f : 0.48f, 0.5f}, {0, 0.5f}}, sides);
    m.Edit([](Vertex& v) { v.uv = label::kPicture.At({0.5f - v.position.x, 0.5f + v.position.z}); }, lid);
}

void Carton(MeshBuilder& m, Detail detail) {
    const bool near = detail.near;
    const float eaves = 0.28f, ridge = 0.45f;
    Walls(m, eaves);
    BothSides(m, [&] {
        m.Swatch(label::kBase).Quad({0.5f, ridge, 0}, {-0.5f, ridge, 0}, {-0.5f, eaves, 0.5f}, {0.5f, eaves, 0.5f});
        m.Swatch(label::kAccent).Triangle({0.5f, ridge, 0}, {0.5f, eaves, 0.5f}, {0.5f, eaves, -0.5f});
        if (near) m.Panel({0, (ridge + 0.5f) / 2, 0}, {1, 0.5f - ridge});
    });
    if (near) m.Push({0, 0.35f, 0.29f}, {38, 0, 0}).Swatch(label::kPlain).Cylinder({}, 0.14f, 0.05f, 6).Pop();
}

/// Seen from above: a round package keeps its look with fewer sides far off.
enum class Footprint { Square, Round };

PackageModel Model(void (*shape)(MeshBuilder&, Detail), Footprint footprint, float labelHeight) {
    const auto build = [&](Detail detail) {
        MeshBuilder m;
        shape(m.Paint(kWhite), detail);
        return m.ShadeByHeight(-0.5f, 0.1f, 0.88f).Build();
    };
    const bool round = footprint == Footprint::Round;
    return {build(kNear), shape == Box ? nullptr : build(kFar), round ? build(kDistant) : nullptr, labelHeight};
}

}  // namespace

const PackageModel& ModelOf(PackageShape shape) {
    using enum Footprint;
    static const std::array models{Model(Box, Square, 1),       Model(Can, Round, 0.92f),  Model(Jar, Round, 0.74f),
                                   Model(Bottle, Round, 0.6f),  Model(Bag, Square, 0.93f), Model(Tub, Round, 0.86f),
                                   Model(Carton, Square, 0.78f)};
    return models[size_t(shape)];
}

}  // namespace sl
