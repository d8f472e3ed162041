/*
 * Builds the desk and its computer as one DetailedMesh, made on the first call and kept.
 * ComputerMesh gives Joinery::Make the desk, the monitor and the clutter in that order, and the
 * desk has to come first because AddDesk ends by shading everything built so far. The distant
 * version drops the small pieces but keeps the desk, the monitor, the keyboard's slab and the
 * cards on the page.
 */
#include "content/models/furniture/ComputerModel.h"

namespace sl {

namespace {

constexpr Color kOak = Color::Hex(0xE2B77E);
constexpr Color kCream = Color::Hex(0xF6F0E4);
constexpr Color kTeal = Color::Hex(0x12877A);
constexpr Color kCharcoal = Color::Hex(0x26323F);
constexpr Color kAmber = Color::Hex(0xFFB020);
constexpr float kTop = 0.92f, kHalfWidth = 0.65f, kHalfDepth = 0.33f;

void AddDesk(Joinery& m) {
    m.Gloss(0.25f);
    m.Block(kOak, {-kHalfWidth, kTop - 0.05f, -kHalfDepth}, {kHalfWidth, kTop, kHalfDepth});
    m.Block(kCream, {0.58f, 0, -0.3f}, {0.62f, kTop - 0.05f, 0.3f});
    m.Block(kCream, {-0.62f, 0, -0.3f}, {-0.2f, kTop - 0.05f, 0.28f});
    m.Paint(kCream.Shaded(0.8f)).Span({-0.2f, 0.4f, -0.29f}, {0.58f, kTop - 0.05f, -0.27f});
    // The fronts are 0.25 high and start 0.27 apart, which leaves gaps of 0.02; the top one ends
    // at 0.85, just below the desktop's underside at 0.87.
    for (const float y : {0.06f, 0.33f, 0.6f}) {
        m.Block(kTeal, {-0.6f, y, 0.28f}, {-0.22f, y + 0.25f, 0.3f}, 0.008f);
        if (m.detailed) m.Paint(kCream).Box({-0.41f, y + 0.19f, 0.31f}, {0.14f, 0.018f, 0.02f});
    }
    m.Block(kCharcoal, {0.33f, 0, -0.22f}, {0.54f, 0.46f, 0.22f});
    m.Push().Glow(1);
    m.Dot(Color::Hex(0x6BE58F), {0.435f, 0.38f, 0.221f}, 0.014f, 8).Pop();
    m.ShadeByHeight(0, 0.6f, 0.75f);
}

/// The ordering page in miniature, in a frame whose origin is the middle of the glass.
void AddPicture(Joinery& m) {
    m.Push().Glow(1).Gloss(0);
    m.Paint(0x17A08E).Panel({}, {0.64f, 0.36f});
    m.Paint(0x14202C).Panel({0, 0.158f, 0.001f}, {0.64f, 0.044f});
    const uint32_t goods[] = {0xE5484D, 0xFFB020, 0x3D8BFD, 0x7C5CD6, 0x27A85B, 0xF58A1F};
    for (int i = 0; i < 6; ++i) {
        // Three columns, counted from +X, and two rows. Card 4 has 4 % 3 = 1, so x = 0.15 - 0.185
        // = -0.035, and it falls in the lower row at y = -0.095. The colour list is indexed by the
        // same i, so it needs an entry for each card.
        const Vec3 card(0.15f - float(i % 3) * 0.185f, i < 3 ? 0.055f : -0.095f, 0.001f);
        m.Paint(0x1D2B3A).Panel(card, {0.172f, 0.135f});
        if (!m.detailed) continue;
        m.Paint(kCream).Panel(card + Vec3(0.048f, 0.022f, 0.001f), {0.058f, 0.07f});
        m.Panel(card + Vec3(-0.03f, 0.042f, 0.001f), {0.075f, 0.012f});
        m.Paint(goods[i]).Panel(card + Vec3(0.048f, 0.022f, 0.002f), {0.028f, 0.046f});
        m.Paint(kAmber).Panel(card + Vec3(-0.04f, -0.042f, 0.001f), {0.072f, 0.028f});
    }
    m.Paint(kAmber).Panel({0.28f, -0.13f, 0.001f}, {0.055f, 0.06f});
    m.Pop();
}

void AddMonitor(Joinery& m) {
    m.Gloss(0.5f);
    m.Block(kCream, {-0.13f, kTop, -0.24f}, {0.13f, kTop + 0.018f, -0.06f}, 0.006f);
    m.Block(kCream, {-0.035f, kTop, -0.2f}, {0.035f, kTop + 0.3f, -0.17f}, 0.008f);
    // This frame's origin is the middle of the glass, tilted by 7 degrees. The case ends 1 mm
    // behind it, so the picture is not buried.
    m.Push({0, kTop + 0.34f, -0.13f}, {-7, 0, 0});
    m.Block(kCream, {-0.345f, -0.225f, -0.04f}, {0.345f, 0.205f, -0.001f});
    AddPicture(m);
    m.Pop();
}

void AddClutter(Joinery& m) {
    m.Block(kCharcoal, {-0.2f, kTop, 0.08f}, {0.24f, kTop + 0.02f, 0.24f}, 0.006f);
    if (!m.detailed) return;
    m.Paint(kCream);
    for (int key = 0; key < 30; ++key) {
        // Three rows of ten: key 17 is column 7 of row 1, at x = 0.12 and z = 0.14. The long bar
        // after the loop lies about where a fourth row would.
        m.Plane({-0.16f + float(key % 10) * 0.04f, kTop + 0.021f, 0.105f + float(key / 10) * 0.035f}, {0.032f, 0.027f});
    }
    m.Plane({0.02f, kTop + 0.021f, 0.213f}, {0.2f, 0.027f});
    m.Ellipsoid({-0.34f, kTop + 0.012f, 0.16f}, {0.032f, 0.022f, 0.05f}, 8);
    m.Paint(kTeal).Plane({-0.34f, kTop + 0.001f, 0.16f}, {0.2f, 0.22f});
    m.Paint(kAmber).Cylinder({0.42f, kTop, 0.14f}, 0.042f, 0.095f, 10);
    m.Pipe({{0.46f, kTop + 0.075f, 0.14f},
            {0.49f, kTop + 0.065f, 0.14f},
            {0.49f, kTop + 0.035f, 0.14f},
            {0.46f, kTop + 0.022f, 0.14f}},
           0.007f, 4);
    m.Paint(0x5B3A24).Disc({0.42f, kTop + 0.096f, 0.14f}, 0.035f, 10);
    m.Gloss(0).Paint(0xD9774B).Cone({-0.51f, kTop, -0.17f}, 0.05f, 0.07f, 0.11f, 8);
    m.Paint(0x4CAF5E).Ellipsoid({-0.51f, kTop + 0.2f, -0.17f}, {0.05f, 0.11f, 0.05f}, 7);
    m.Ellipsoid({-0.56f, kTop + 0.2f, -0.17f}, {0.025f, 0.05f, 0.025f}, 6);
}

}  // namespace

const DetailedMesh& ComputerMesh() {
    static const DetailedMesh mesh = Joinery::Make([](Joinery& m) {
        AddDesk(m);
        AddMonitor(m);
        AddClutter(m);
    });
    return mesh;
}

}  // namespace sl
