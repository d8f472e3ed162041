/*
 * Builds hair and hats as lofted shells fitted around the skull that SculptHead.cpp defines.
 * Hairdo lays a Scalp for most styles, then adds locks or a Curtain; Headwear puts the hat over
 * the result. The hat already matters while the hair is made, because Scalp and Hairdo both ask
 * CoversCrown and leave out parts of the crown. Everything goes into the shared builder `m` on its
 * current joint, so Head must have run first.
 */
#include "content/models/people/Rig.h"
#include "content/models/people/Sculptor.h"

namespace sl {
namespace {

using Edge = std::array<float, 9>;

// Hairlines, from the front at index 0 to the back at index 8, used alike for both sides. A lower
// number brings the hair further down: in front, kBangs stops at 1.655 and kCropped already at
// 1.69.
constexpr Edge kCropped{1.69f, 1.69f, 1.675f, 1.6f, 1.58f, 1.52f, 1.47f, 1.45f, 1.45f};
constexpr Edge kParted{1.70f, 1.675f, 1.65f, 1.58f, 1.57f, 1.49f, 1.45f, 1.44f, 1.44f};
constexpr Edge kBangs{1.655f, 1.655f, 1.645f, 1.55f, 1.5f, 1.5f, 1.5f, 1.5f, 1.5f};
constexpr float kHatLine = 1.665f;

// Names the hats that leave the crown open, so a hat added to the enum counts as covering until it
// is listed here. Scalp then drops its top rows and Hairdo its crown locks.
bool CoversCrown(Hat hat) {
    return hat != Hat::None && hat != Hat::Headphones && hat != Hat::Visor;
}

}  // namespace

// Lofts a shell that follows the skull's rings from the top down, but stops each column at its own
// edge height. Under a covering hat it starts at ring 2, at 1.685, and has no top. The headscarf
// must keep the top rows, since Headwear makes the scarf itself with this method and it would
// otherwise have a hole.
void Sculptor::Scalp(const Edge& edge, float thickness, float parting) {
    const Rings& skull = Skull();
    const int columns = Sides(16),
              firstRow = CoversCrown(look.hat) && look.hat != Hat::Headscarf && look.hat != Hat::Beret ? 2 : 0;
    // Its rows are the skull's own, so that the two never cross. One more tucks the edge in.
    constexpr int kTuck = 6;
    // Only a near mesh gets row 6, the tuck: from ring 0 that is seven rows near and six
    // otherwise.
    m.Loft(kTuck + near - firstRow, columns, true, [&](int row, int column) {
        row += firstRow;
        // Rounded to the nearest, so that the edge is the same on both sides when the columns do not divide 16.
        const int sixteenths = (column * 32 / columns + 1) / 2, fromFront = std::min(sixteenths, 16 - sixteenths);
        const float turns = float(column) / columns;
        // Tilts the front of the edge, up on one side and down on the other. With a parting of
        // 0.03 and 16 columns, column 2 rises by 0.021 and column 14 drops by as much, while the
        // centre stays put.
        const float lowest = edge[fromFront] + (fromFront < 3 ? parting * std::sin(turns * 2 * kPi) : 0);
        if (row == kTuck) return Around(Section(skull, lowest - 0.004f, -0.004f), turns);
        // Every column meets in this one point, which closes the crown.
        if (row == 0) return Vec3(0, skull[0].y + thickness, 0);
        // Rows that would fall below the edge gather on it, so the row count stays the same for
        // all columns. With an edge at 1.69, rings 2 to 5 all end up at 1.69.
        const float y = std::max(skull[row].y, lowest);
        // Under a hat the hair is a flat 0.014, less than the 0.032 by which Dome clears the skull
        // at its rim. Otherwise it thins towards the neck: full at 1.65, 80% at 1.55 and 60% at
        // 1.45.
        const float bulge = firstRow ? 0.014f : thickness * Lerp(0.6f, 1.f, InverseLerp(1.45f, 1.65f, y));
        return Around(Section(skull, y, bulge), turns) + kUp * bulge * InverseLerp(1.66f, 1.78f, y);
    });
}

void Sculptor::Curtain(float bottom) {
    Rings rings{{1.68f, 0.175f, 0.16f, -0.02f}, {1.58f, 0.222f, 0.18f, -0.035f}, {1.44f, 0.228f, 0.165f, -0.045f}};
    if (bottom < 1.3f) rings.push_back({1.32f, 0.2f, 0.11f, -0.1f});
    // A copy, not a reference, because the next push_back may move the rings in memory. For a
    // bottom of 1.39 it is the ring at 1.44, so the hem is 0.182 wide to each side; for 1.17 it is
    // the extra ring at 1.32.
    const Ring last = rings.back();
    rings.push_back({bottom, last.halfWidth * 0.8f, last.halfDepth * 0.7f, last.z - 0.025f});
    // A ring without size closes the underside.
    rings.push_back({bottom, 0, 0, last.z});
    Column(rings, Sides(12));
}

void Sculptor::Hairdo() {
    m.Paint(HairColor()).Gloss(0.15f);
    // Taken before any hair is added, so that the height shading at the end leaves the head and
    // body alone.
    const size_t mark = m.Mark();
    const bool bare = !CoversCrown(look.hat);
    const auto lock = [&](Vec3 center, Vec3 radii, Vec3 tilt, int sides = 7) {
        m.Push(center, tilt).Ellipsoid({}, radii, Sides(sides)).Pop();
    };
    switch (look.hair) {
        case Hair::Bald: break;
        case Hair::Fringe:
            // An open strip round the back, from 0.2 to 0.8 turns. `column % 6` is zero at columns
            // 0 and 6, the two ends, which reach down only to 1.58 while the rest goes to 1.47.
            m.Loft(3, 7, false, [&](int row, int column) {
                const bool puffed = row == 1 && column % 6;
                return Around(Section(Skull(), 1.66f - row * (column % 6 ? 0.095f : 0.04f), puffed ? 0.04f : 0.014f),
                              0.2f + column * 0.1f);
            });
            break;
        case Hair::Buzz: Scalp(kCropped, 0.01f); break;
        case Hair::Short:
            Scalp(kCropped, 0.024f, 0.03f);
            if (bare) lock({0.045f, 1.715f, 0.125f}, {0.125f, 0.048f, 0.06f}, {20, 15, -14});
            break;
        case Hair::Quiff:
            Scalp(kCropped, 0.018f);
            if (bare) lock({0, 1.765f, 0.085f}, {0.115f, 0.065f, 0.125f}, {-22, 0, 8}, 8);
            break;
        case Hair::Mohawk:
            // The spikes share a pivot inside the skull and differ only in pitch, which fans them
            // out over the crown.
            for (float pitch : {40.f, 12.f, -16.f, -44.f, -72.f}) {
                m.Push({0, 1.58f, 0}, {pitch, 0, 0}, {0.6f, 1, 1}).Cone({0, 0.17f, 0}, 0.065f, 0, 0.14f, 5).Pop();
            }
            break;
        case Hair::Curly:
            Scalp(kCropped, 0.035f);
            for (int i = 0; i < (near ? 8 : 0); ++i) {
                m.Sphere(
                    Around({1.66f + 0.055f * std::cos(kPi * (i + 0.5f) / 4), 0.165f, 0.15f, -0.015f}, (i + 0.5f) / 8),
                    0.072f, 5);
            }
            break;
        case Hair::Afro:
            Scalp(kCropped, 0.02f);
            if (bare) lock({0, 1.69f, -0.055f}, {0.265f, 0.22f, 0.225f}, {}, 12);
            break;
        case Hair::Bob:
            Scalp(kBangs, 0.026f);
            Curtain(1.39f);
            break;
        case Hair::Long:
            Scalp(kParted, 0.026f, -0.03f);
            Curtain(1.17f);
            break;
        case Hair::Ponytail:
            Scalp(kParted, 0.02f, 0.03f);
            lock({0, 1.55f, -0.255f}, {0.065f, 0.16f, 0.065f}, {14, 0, 0});
            break;
        case Hair::Pigtails:
            Scalp(kBangs, 0.022f);
            m.Mirror([&] { lock({0.245f, 1.53f, -0.05f}, {0.058f, 0.115f, 0.058f}, {0, 0, 24}); });
            break;
        case Hair::Bun:
            Scalp(kParted, 0.022f);
            // A covering hat moves the bun from the crown to the back of the head.
            lock(bare ? Vec3(0, 1.815f, -0.08f) : Vec3(0, 1.56f, -0.22f), {0.09f, 0.08f, 0.09f}, {}, 8);
            break;
    }
    m.Gloss(0).ShadeByHeight(1.35f, 1.75f, 0.78f, mark);
}

void Sculptor::Dome(float bottom, float top) {
    Column({{top, 0, 0},
            {top - 0.025f, 0.115f, 0.11f},
            {Lerp(bottom, top, 0.45f), 0.185f, 0.175f},
            Section(Skull(), bottom, 0.032f)},
           Sides(12));
}

void Sculptor::Peak() {
    m.Push({0, kHatLine + 0.02f, 0.17f}, {-7, 0, 0}).Ellipsoid({}, {0.15f, 0.016f, 0.14f}, Sides(8)).Pop();
}

void Sculptor::Headwear() {
    const auto band = [&](float bottom, float top, float grow) {
        // The first ring lies on the skull itself and closes the gap above the band's upper rim.
        Column({Section(Skull(), top, 0), Section(Skull(), top, grow + 0.008f), Section(Skull(), bottom, grow)},
               Sides(12));
    };
    m.Paint(Accent());
    switch (look.hat) {
        case Hat::None: break;
        case Hat::Cap:
            Dome(kHatLine, 1.815f);
            m.Paint(Accent().Shaded(0.8f));
            Peak();
            break;
        case Hat::Beanie:
            Dome(kHatLine, 1.85f);
            m.Paint(Accent().Shaded(0.82f));
            band(kHatLine - 0.015f, 1.71f, 0.042f);
            m.Paint(0xFFF4DF).Sphere({0, 1.875f, 0}, 0.045f, Sides(6));
            break;
        case Hat::Brimmed:
            m.Paint(0xE6C98F);
            // The rings run out to 0.3 and back in to 0.16 or so, which gives the brim both a top
            // and an underside.
            Column({{1.83f, 0, 0},
                    {1.835f, 0.13f, 0.13f},
                    {1.69f, 0.195f, 0.185f},
                    {1.675f, 0.3f, 0.29f},
                    {1.66f, 0.17f, 0.16f}},
                   Sides(12));
            m.Paint(Accent());
            Column({{1.735f, 0.18f, 0.173f}, {1.69f, 0.2f, 0.19f}}, Sides(12));
            break;
        case Hat::Beret:
            m.Push({0.02f, 1.74f, -0.01f}, {-6, 0, -11}).Ellipsoid({}, {0.23f, 0.085f, 0.215f}, Sides(10));
            m.Cone({0, 0.08f, 0}, 0.012f, 0.008f, 0.03f, 4).Pop();
            break;
        case Hat::Headscarf:
            Scalp({1.68f, 1.67f, 1.64f, 1.5f, 1.42f, 1.42f, 1.42f, 1.42f, 1.42f}, 0.026f);
            Column({{1.5f, 0.205f, 0.17f, -0.03f},
                    {1.39f, 0.175f, 0.165f, -0.015f},
                    {1.33f, 0.15f, 0.135f},
                    {1.28f, 0.175f, 0.135f}},
                   Sides(12));
            break;
        case Hat::Headphones:
            m.Mirror([&] {
                m.Pipe({{0.225f, 1.57f, 0}, {0.205f, 1.7f, 0}, {0.125f, 1.79f, 0}, {0, 1.815f, 0}}, 0.02f, 4);
                m.Ellipsoid({0.21f, 1.54f, 0}, {0.048f, 0.072f, 0.068f}, Sides(7));
            });
            break;
        case Hat::Visor:
            band(kHatLine, 1.715f, 0.046f);
            Peak();
            break;
        case Hat::Paper:
            band(kHatLine, 1.7f, 0.026f);
            m.Paint(kWhite);
            // The top ring has depth but no width, so the sides meet in a crease that runs from
            // front to back.
            Column({{1.84f, 0, 0.17f}, {1.79f, 0.13f, 0.19f}, Section(Skull(), 1.7f, 0.03f)}, Sides(12));
            break;
    }
}

}  // namespace sl
