/*
 * Builds the mesh of a storage rack on the first call and returns that same mesh from then on.
 * DescribeRack draws into a Joinery, whose `detailed` flag chooses between bevelled beams with
 * bracing and plain boxes. One end frame is described at +X and mirrored to the other end; its
 * size and the beams' follow from the constants in namespace rack.
 */
#include "content/models/furniture/RackModel.h"

namespace sl {

namespace {

using namespace rack;

constexpr Color kUpright = Color::Hex(0x2F66B8);
constexpr Color kSafetyOrange = Color::Hex(0xF58A1F);
constexpr Color kPlywood = Color::Hex(0xE6CFA3);
constexpr Color kZinc = Color::Hex(0xB4BFC9);

void AddEndFrame(Joinery& m) {
    const float x = kExtent.max.x - kPost / 2, z = kExtent.max.z - kPost / 2, height = kExtent.max.y;
    for (const float side : {-z, z}) {
        m.Block(kUpright, {x - kPost / 2, 0, side - kPost / 2}, {x + kPost / 2, height, side + kPost / 2}, 0.008f);
        if (m.detailed) m.Paint(kZinc).Box({x, 0.006f, side}, {0.085f, 0.012f, 0.085f}, face::kBottom);
    }
    if (!m.detailed) return;
    m.Paint(kZinc).Tube({x, height - 0.06f, -z}, {x, height - 0.06f, z}, 0.011f, 4);
    for (size_t level = 0; level < kBoards.size(); ++level) {
        // Odd levels start from the other post, so the braces zigzag: level 0 climbs from -z at
        // 0.14 to z at 0.55, level 1 from z at 0.62 back to -z at 1.03.
        const float from = level % 2 ? z : -z;
        m.Tube({x, kBoards[level], from}, {x, kBoards[level] + 0.41f, -from}, 0.011f, 4);
    }
    m.Paint(kUpright.Shaded(0.4f));
    // The post's front face lies at kExtent.max.z, so the marks stand 0.001 before it to stay
    // visible.
    for (float y = 0.1f; y < height; y += 0.12f) m.Panel({x, y, kExtent.max.z + 0.001f}, {0.012f, 0.03f});
}

void DescribeRack(Joinery& m) {
    // The inner faces of the posts, 0.74 - 0.05 = 0.69; the beams span between them.
    const float half = kExtent.max.x - kPost, depth = kExtent.max.z;
    m.Gloss(0.35f).Mirror([&] { AddEndFrame(m); });
    for (const float y : kBoards) {
        m.Gloss(0.35f).Paint(kSafetyOrange);
        if (m.detailed) {
            m.Block(kSafetyOrange, {-half, y - kBeam, depth - 0.035f}, {half, y, depth - 0.003f}, 0.007f);
            m.Span({-half, y - kBeam, 0.003f - depth}, {half, y, 0.035f - depth}, face::kLeft | face::kRight);
            m.Gloss(0).Paint(kPlywood).Span({-half - 0.03f, y - 0.02f, 0.035f - depth},
                                            {half + 0.03f, y, depth - 0.035f});
        } else {
            m.Span({-half, y - kBeam, -depth}, {half, y, depth}, face::kTop | face::kBottom);
            m.Deck(kPlywood, half, y, -depth, depth, 1);
        }
    }
    const float top = kExtent.max.y - 0.08f;
    m.Paint(kZinc).Mirror([&] { m.Tube({half, kBoards[0], -depth + 0.01f}, {-half, top, -depth + 0.01f}, 0.008f, 3); });
    // Shading changes vertices that already exist, so it follows all the shapes.
    m.ShadeByHeight(0, 0.6f, 0.8f);
}

}  // namespace

const DetailedMesh& RackMesh() {
    static const DetailedMesh mesh = Joinery::Make(DescribeRack);
    return mesh;
}

}  // namespace sl
