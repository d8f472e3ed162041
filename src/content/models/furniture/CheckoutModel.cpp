/*
 * Builds the checkout as two meshes, each made on first use and kept. CheckoutMesh passes the
 * parts through Joinery::Make, which runs them twice, and parts with small trimmings check
 * m.detailed before adding them. CheckoutPanelsMesh makes the sides apart from the rest, with
 * texture coordinates and one level of detail. Screen, card reader, dish and drawer are placed by
 * the constants in counter, so a change there moves the geometry too.
 */
#include "content/models/furniture/CheckoutModel.h"

namespace sl {
namespace {

using namespace counter;

constexpr Color kSteel = Color::Hex(0xD3DAE0), kWorktop = Color::Hex(0xD2A872), kCase = Color::Hex(0x2E3A48),
                kRubber = Color::Hex(0x3B424C);
constexpr float kInset = 0.04f, kSlab = 0.06f, kPanelRepeat = 0.9f;
constexpr float kBeltFrom = 0.2f, kBeltTo = 1.04f, kBeltHalfWidth = 0.3f;

void Belt(Joinery& m) {
    m.Paint(kRubber).Span({kBeltFrom, kTop, -kBeltHalfWidth}, {kBeltTo, kBeltTop, kBeltHalfWidth}, face::kBottom);
    for (const float side : {-1.f, 1.f}) {
        m.Gloss(0.5f);
        m.Block(kSteel, {kBeltFrom - 0.02f, kTop, side * kBeltHalfWidth},
                {kBeltTo + 0.02f, kTop + 0.035f, side * (kBeltHalfWidth + 0.035f)}, 0.008f)
            .Gloss(0);
    }
    if (!m.detailed) return;
    m.Paint(kRubber.Shaded(1.25f));
    // Eight ribs, from x = 0.27 to 0.97, lifted a millimetre off the belt so that they show.
    for (float x = kBeltFrom + 0.07f; x < kBeltTo; x += 0.1f)
        m.Plane({x, kBeltTop + 0.001f, 0}, {0.008f, 2 * kBeltHalfWidth});
    m.Block(Color::Hex(0xFFB020), {kBeltTo - 0.08f, kBeltTop, -0.22f}, {kBeltTo - 0.04f, kBeltTop + 0.04f, 0.22f},
            0.008f);
}

void Scanner(Joinery& m) {
    // The plate, the glass on it and the red lines lie 8, 9 and 10 mm above the worktop; at equal
    // heights they would flicker.
    m.Block(kSteel, {-0.1f, kTop - 0.01f, -0.3f}, {0.16f, kTop + 0.008f, -0.05f}, 0.005f);
    m.Paint(0x1B232D).Gloss(1).Plane({0.03f, kTop + 0.009f, -0.175f}, {0.19f, 0.18f}).Gloss(0);
    if (!m.detailed) return;
    m.Paint(0xFF4040).Glow(1);
    for (const float yaw : {0.f, 55.f, -55.f})
        m.Push({0.03f, kTop + 0.01f, -0.175f}, {0, yaw, 0}).Plane({}, {0.004f, 0.16f}).Pop();
    m.Glow(0).Paint(0x12877A).Lathe({kDish.x, kTop, kDish.z},
                                    {{0.16f, 0}, {0.175f, 0.022f}, {0.16f, 0.01f}, {0, 0.01f}}, 16);
}

void Till(Joinery& m) {
    m.Block(kCase, {kMonitor.x - 0.11f, kTop, kMonitor.z - 0.04f},
            {kMonitor.x + 0.09f, kTop + 0.025f, kMonitor.z + 0.13f});
    m.Paint(kSteel).Tube({kMonitor.x - 0.015f, kTop, kMonitor.z + 0.05f}, kMonitor + Vec3(-0.015f, 0, 0.05f), 0.022f);
    const Vec2 half = kScreenSize / 2.f + 0.018f;
    // From here to the double Pop everything is in the monitor's frame, where the screen faces +Z.
    // The case stops 2 mm behind the origin and the screen sits 1 mm behind it, just clear of the
    // case.
    m.Push(kMonitor, kMonitorTurn);
    m.Block(kCase, {-half, -0.035f}, {half, -0.002f});
    m.Paint(0x0F1720).Glow(1).Panel({0, 0, -0.001f}, kScreenSize);
    // The customer's side.
    m.Push({0, 0.07f, -0.036f}, {0, 180, 0}).Paint(0x6BE58F).Panel({}, {0.3f, 0.06f}).Pop().Pop();

    m.Block(kCase, {kDrawer.x - 0.24f, kTop - 0.21f, -kHalfDepth - 0.01f}, {kDrawer.x + 0.24f, kTop - kSlab, -0.2f});
    if (m.detailed)
        m.Block(kSteel, {kDrawer.x - 0.08f, kTop - 0.15f, -kHalfDepth - 0.025f},
                {kDrawer.x + 0.08f, kTop - 0.13f, -kHalfDepth}, 0.005f);
}

void CardReader(Joinery& m) {
    m.Push(kCardReader, kCardReaderTurn);
    m.Block(kCase, {-0.06f, -0.035f, -0.09f}, {0.06f, 0.015f, 0.1f});
    m.Paint(0x8FE0D2).Glow(1).Plane({0, 0.016f, 0.06f}, {0.09f, 0.045f}).Glow(0);
    constexpr uint32_t kActionKeys[] = {0xE5484D, 0xFFB020, 0x3FA35F};
    for (int key = 0; key < (m.detailed ? 12 : 0); ++key) {
        // Keys 0 to 8 are grey and the last row takes the three colours. Key 10 has 10 % 3 = 1, so
        // the middle column and the second colour, and 10 / 3 = 3, so z = 0.015 - 0.078 = -0.063.
        m.Paint(key < 9 ? 0xDDE3EA : kActionKeys[key % 3]);
        m.Plane({(key % 3 - 1) * 0.032f, 0.016f, 0.015f - key / 3 * 0.026f}, {0.025f, 0.018f});
    }
    m.Pop();
}

void PackingWell(Joinery& m) {
    m.Paint(kSteel.Shaded(0.8f)).Gloss(0.5f).Plane({-0.86f, kTop + 0.002f, 0}, {0.4f, 0.74f});
    m.Block(kSteel, {-1.08f, kTop, -0.36f}, {-1.05f, kTop + 0.06f, 0.36f}, 0.008f).Gloss(0);
}

}  // namespace

const DetailedMesh& CheckoutMesh() {
    static const DetailedMesh mesh = Joinery::Make([](Joinery& m) {
        m.Block(kWorktop, {-kHalfLength, kTop - kSlab, -kHalfDepth}, {kHalfLength, kTop, kHalfDepth}, 0.018f);
        m.Block(kCase, {0.03f - kHalfLength, 0, 0.03f - kHalfDepth}, {kHalfLength - 0.03f, 0.07f, kHalfDepth - 0.03f});
        Belt(m);
        Scanner(m);
        Till(m);
        CardReader(m);
        PackingWell(m);
    });
    return mesh;
}

const MeshPtr& CheckoutPanelsMesh() {
    static const MeshPtr mesh = [] {
        constexpr float kHeight = kTop - kSlab;
        MeshBuilder m;
        for (int side = 0; side < 4; ++side) {
            // Odd sides are the short ends, so length and depth trade places. A long side is 2 *
            // 1.06 = 2.12 wide and repeats the texture round(2.36) = 2 times; an end is 0.72 wide
            // and takes it once. A whole count keeps the pattern from being cut off at a corner.
            const float out = (side % 2 ? kHalfLength : kHalfDepth) - kInset;
            const float width = 2 * ((side % 2 ? kHalfDepth : kHalfLength) - kInset);
            m.Push({}, {0, side * 90.f, 0});
            m.Panel({0, kHeight / 2, out}, {width, kHeight}, {{0, 0}, {std::round(width / kPanelRepeat), 1}}).Pop();
        }
        return m.ShadeByHeight(0, kHeight, 0.85f).Build();
    }();
    return mesh;
}

}  // namespace sl
