/*
 * Builds a shopping bag at two levels of detail and a bank card. Each public function builds its
 * mesh on the first call, keeps it in a static local and hands out that same mesh from then on.
 */
#include "content/models/people/PersonProps.h"

#include "content/models/kit/MeshBuilder.h"

namespace sl {

namespace {

MeshPtr ShoppingBag(bool near) {
    // Heights below the origin, which is where the hand holds the handles.
    constexpr float kRim = -0.11f, kBottom = -0.39f;
    MeshBuilder m;
    const size_t sack = m.Mark();
    m.Span({-0.06f, kBottom, -0.15f}, {0.06f, kRim, 0.15f}, face::kTop);
    // A dark sheet 0.002 under the rim fills the opening and passes for the inside.
    m.Paint(0x5A5450).Plane({0, kRim - 0.002f, 0}, {0.12f, 0.3f});
    // Narrows the bottom only: its corners move from 0.15 to 0.129 along Z, while those at the rim
    // keep their place.
    m.Edit([](Vertex& v) { v.position.z *= v.position.y > kBottom + 0.01f ? 1 : 0.86f; }, sack);
    m.ShadeByHeight(kBottom, kRim, 0.82f);
    if (!near) return m.Build();
    m.Mirror([&] {
        m.Paint(0x9A9088).Pipe(
            {{0.058f, kRim - 0.02f, -0.07f}, {0.01f, 0, -0.03f}, {0.01f, 0, 0.03f}, {0.058f, kRim - 0.02f, 0.07f}},
            0.009f, 3);
        // Sits 0.001 outside the wall at 0.06, so that the two surfaces do not flicker through
        // each other.
        m.Paint(0xA8A8A8).Push({0.061f, -0.25f, 0}, {0, 0, -90}).Disc({}, 0.062f, 8).Pop();
    });
    return m.Build();
}

}  // namespace

const MeshPtr& ShoppingBagMesh() {
    static const MeshPtr mesh = ShoppingBag(true);
    return mesh;
}

const MeshPtr& FarShoppingBagMesh() {
    static const MeshPtr mesh = ShoppingBag(false);
    return mesh;
}

const MeshPtr& BankCardMesh() {
    static const MeshPtr mesh = [] {
        constexpr float kFace = 0.003f;
        MeshBuilder m;
        m.Paint(0x3D6BE0)
            .Gloss(0.6f)
            .Push({}, {90, 0, 0})
            .Extrude({}, RoundedOutline({0.095f, 0.15f}, 0.012f), 0.004f)
            .Pop();
        m.Paint(0xFFD25E).Plane({0, kFace, 0.045f}, {0.028f, 0.024f});
        m.Paint(kWhite);
        // The groups are centred at -0.048, -0.016, 0.016 and 0.048, with gaps of 0.008 between
        // them.
        for (int group = 0; group < 4; ++group) m.Plane({-0.031f, kFace, -0.048f + group * 0.032f}, {0.008f, 0.024f});
        m.Paint(0x86DBC0).Plane({0.024f, kFace, -0.025f}, {0.016f, 0.07f});
        // Half a turn about Z puts this stripe on the back: a height of 0.003 becomes -0.003, and
        // x goes from 0.025 to -0.025.
        m.Paint(0x1D2B3A).Push({}, {0, 0, 180}).Plane({0.025f, kFace, 0}, {0.02f, 0.15f}).Pop();
        return m.Build();
    }();
    return mesh;
}

}  // namespace sl
