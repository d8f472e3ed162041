/*
 * Models the street's furniture and plants by adding shapes to the meshes of a SetPiece: opaque
 * parts go to plain, panes and spray to glass, and pictures from the shared sheet to signs. Most
 * props finish with a solid box and a soft ground shadow, both simpler than the model. Tree,
 * Fountain and Poster add no solid box, so their callers decide what blocks the way. Variation
 * comes from the caller's Rng, so adding or reordering a draw changes everything built after it
 * from the same generator.
 */
#include "content/level/StreetProps.h"

#include "content/level/Facades.h"
#include "content/level/Palette.h"
#include "content/level/StreetArt.h"

namespace sl::props {

using namespace palette;

namespace {

constexpr std::array<uint32_t, 5> kBlossoms{0xFF6F91, 0xFFD23F, 0xFFFFFF, 0xF2545B, 0xB68CFF};
constexpr std::array<uint32_t, 5> kCrowns{0x6DBB4F, 0x58A94E, 0x86C556, 0x4FA060, 0xF4A9C0};

void Post(SetPiece& s, float radius, float height) {
    s.Solid({-radius, 0, -radius}, {radius, height, radius});
    s.RoundShadow({}, radius * 2 + 0.2f);
}

}  // namespace

void Foliage(MeshBuilder& m, Vec3 center, Vec3 radii, Color leaf, int sides) {
    const size_t first = m.Mark();
    // The turn is derived from the position, so clumps side by side show different facets without
    // using up random numbers. A clump at {0.85, 3.3, 0.15} is pitched by 34 degrees and turned by
    // 25.5.
    m.Push(center, {center.x * 40, center.z * 170, 0}).Smooth(false).Paint(leaf).Ellipsoid({}, radii, sides).Pop();
    // Only vertices added since the mark are shaded, from 1.08 where the surface faces up to 0.76
    // where it faces down.
    m.Shade([](const Vertex& v) { return 0.92f + 0.16f * v.normal.y; }, first);
}

void Flowers(MeshBuilder& m, Vec3 center, float length, float size, Rng& rng) {
    const uint32_t blossom = rng.Pick(kBlossoms);
    // A length of 1.85 with size 0.24 gives int(1.85 / 0.36) = 5 clumps, 0.37 apart and centred on
    // the row. A row too short for one still gets one.
    const int clumps = std::max(1, int(length / (size * 1.5f)));
    for (int i = 0; i < clumps; ++i) {
        const Vec3 at = center + kRight * (length * ((i + 0.5f) / clumps - 0.5f));
        Foliage(m, at, Vec3(size), kLeaf.Shaded(rng.Range(0.8f, 1.f)), 5);
        for (const float side : {-1.f, 1.f}) {
            // One blossom leans to each side, always upwards and mostly to the front. The braces
            // make the three draws run left to right, so a seed gives the same flowers with any
            // compiler.
            const Vec3 way =
                Normalized(Vec3{side * rng.Range(0.2f, 0.7f), rng.Range(0.5f, 1.f), rng.Range(-0.2f, 1.f)});
            m.Paint(blossom).Sphere(at + way * size * 0.92f, 0.035f + size * 0.1f, 3);
        }
    }
}

void Tree(SetPiece& s, float scale, Rng& rng) {
    MeshBuilder& m = s.plain.Push({}, {0, rng.Range(0.f, 360.f), 0}, Vec3(scale));
    m.Paint(0x7A5439).Lathe({}, {{0.22f, 0}, {0.14f, 0.35f}, {0.1f, 3}}, 6);
    m.Pipe({{0, 1.9f, 0}, {0.7f, 2.9f, 0.1f}}, 0.06f, 4).Pipe({{0, 2.2f, 0}, {-0.5f, 3, 0.4f}}, 0.05f, 4);
    const Color leaf = Color::Hex(rng.Pick(kCrowns));
    Foliage(m, {0, 4.1f, 0}, {1.3f, 1.25f, 1.3f}, leaf, 8);
    Foliage(m, {0.85f, 3.3f, 0.15f}, {0.95f, 0.8f, 0.9f}, leaf.Shaded(0.92f));
    Foliage(m, {-0.6f, 3.4f, 0.65f}, {0.9f, 0.8f, 0.9f}, leaf.Shaded(0.96f));
    Foliage(m, {-0.35f, 3.3f, -0.75f}, {0.85f, 0.75f, 0.85f}, leaf.Shaded(0.88f));
    m.Pop();
    // Added after the Pop, outside the scaled frame, so the radius has to be scaled by hand.
    s.RoundShadow({}, 2.1f * scale);
}

void StreetTree(SetPiece& s, Rng& rng) {
    s.plain.Paint(kStone).Lathe({}, {{0.62f, 0}, {0.6f, 0.06f}, {0.5f, 0.06f}}, 10);
    // The soil lies 1 cm below the top of the ring and reaches 2 cm under its inner edge, which
    // leaves no gap between them.
    s.plain.Paint(0x5C4636).Disc({0, 0.05f, 0}, 0.52f, 10);
    Tree(s, rng.Range(0.95f, 1.12f), rng);
    // Only the trunk blocks the way. The ring is 6 cm high and has no solid box.
    s.Solid({-0.18f, 0, -0.18f}, {0.18f, 2.5f, 0.18f});
}

void StreetLamp(SetPiece& s) {
    MeshBuilder& m = s.plain.Paint(kIron).Gloss(0.3f);
    m.Lathe({}, {{0.16f, 0}, {0.11f, 0.15f}, {0.1f, 0.8f}, {0.055f, 0.95f}, {0.04f, 3.5f}, {0.14f, 3.66f}}, 6);
    m.Smooth(false).Lathe({0, 4.08f, 0}, {{0, 0}, {0.32f, 0}, {0.07f, 0.2f}, {0, 0.38f}}, 6);
    m.Paint(kLamplight).NightGlow(1).Lathe({0, 3.66f, 0}, {{0.13f, 0}, {0.23f, 0.42f}}, 6);
    // Halfway up the glowing lantern, which spans 3.66 to 4.08.
    s.Light({0, 3.87f, 0}, 6.5f, 1.8f);
    Post(s, 0.12f, 3.5f);
}

void Bench(SetPiece& s) {
    MeshBuilder& m = s.plain.Paint(kWood);
    for (const float z : {-0.14f, 0.01f, 0.16f}) m.Box({0, 0.45f, z}, {1.7f, 0.04f, 0.13f}, face::kBottom);
    m.Push({0, 0.45f, -0.22f}, {-12, 0, 0});
    for (const float y : {0.2f, 0.37f}) m.Box({0, y, 0}, {1.7f, 0.13f, 0.035f});
    m.Pop().Paint(kIron).Mirror([&] {
        m.Pipe({{0.72f, 0, -0.28f}, {0.72f, 0.42f, -0.24f}, {0.72f, 0.88f, -0.35f}}, 0.03f, 4);
        m.Pipe({{0.72f, 0, 0.25f}, {0.72f, 0.58f, 0.23f}, {0.72f, 0.66f, 0.14f}, {0.72f, 0.66f, -0.29f}}, 0.03f, 4);
        m.Box({0.72f, 0.41f, 0}, {0.04f, 0.04f, 0.48f});
    });
    // Two overlapping round shadows follow the long seat better than a single one would.
    for (const float x : {-0.45f, 0.45f}) s.RoundShadow({x, 0, 0}, 0.7f);
    s.Solid({-0.85f, 0, -0.33f}, {0.85f, 0.85f, 0.26f});
}

void Planter(SetPiece& s, float length, Rng& rng) {
    MeshBuilder& m = s.plain;
    const size_t first = m.Mark();
    m.Paint(0xC9744D).Box({0, 0.2f, 0}, {length - 0.08f, 0.4f, 0.48f}, face::kBottom | face::kTop);
    // The shading has to come before the soil and flowers: it darkens what was added since the
    // mark, and should touch only the box and its rim.
    m.Box({0, 0.43f, 0}, {length, 0.08f, 0.56f}).ShadeByHeight(0, 0.45f, 0.7f, first);
    // The rim's top is at 0.47, so the soil sits 5 mm above it and the two surfaces don't flicker.
    m.Paint(0x4F3B2D).Plane({0, 0.475f, 0}, {length - 0.1f, 0.46f});
    Flowers(m, {0, 0.58f, 0}, length - 0.15f, 0.24f, rng);
    s.Solid({-length / 2, 0, -0.28f}, {length / 2, 0.75f, 0.28f});
}

void Hydrant(SetPiece& s) {
    MeshBuilder& m = s.plain.Paint(0xE5484D).Gloss(0.4f);
    m.Lathe({}, {{0.15f, 0}, {0.1f, 0.07f}, {0.1f, 0.5f}, {0.14f, 0.53f}, {0.09f, 0.66f}, {0, 0.72f}}, 8);
    m.Paint(kSteel).Tube({-0.17f, 0.4f, 0}, {0.17f, 0.4f, 0}, 0.045f).Tube({0, 0.34f, 0}, {0, 0.34f, 0.15f}, 0.055f);
    Post(s, 0.14f, 0.7f);
}

void CrossingBeacon(SetPiece& s) {
    // Six bands of 0.4 make the 2.4 m pole, dark at the foot. The globe's lowest point is at 2.37,
    // so it sinks 3 cm into the pole. It glows but adds no light to the scene.
    for (int band = 0; band < 6; ++band) {
        s.plain.Paint(band % 2 ? kCream : kInk).Lathe({0, 0.4f * band, 0}, {{0.045f, 0}, {0.045f, 0.4f}}, 6);
    }
    s.plain.Paint(kAmber).NightGlow(1).Sphere({0, 2.54f, 0}, 0.17f, 8);
    Post(s, 0.06f, 2.4f);
}

void BusShelter(SetPiece& s) {
    MeshBuilder& m = s.plain;
    m.Paint(kIron).Mirror([&] { m.Box({1.5f, 1.2f, -0.6f}, {0.08f, 2.4f, 0.08f}); });
    m.Paint(kBrand).BevelBox({0, 2.46f, 0}, {3.4f, 0.14f, 1.6f}, 0.05f);
    m.Push().Paint(kLamplight).NightGlow(1).Box({0, 2.38f, 0}, {2, 0.03f, 0.16f}).Pop();
    m.Paint(kWood).Box({0, 0.48f, -0.36f}, {2.2f, 0.05f, 0.36f});
    m.Paint(kIron).Mirror([&] { m.Box({0.9f, 0.23f, -0.36f}, {0.06f, 0.46f, 0.3f}); });
    s.glass.Paint(kGlass.WithAlpha(0.25f)).Box({0, 1.3f, -0.6f}, {2.92f, 2, 0.02f});
    for (const int end : {-1, 1}) {
        m.Paint(kIron).Box({1.5f * end, 1.2f, 0.05f}, {0.1f, 2.4f, 1.3f});
        for (const int side : {-1, 1}) {
            // The end panel is 0.1 thick, so an offset of 0.05 puts a poster on each face, turned
            // outwards from it. The art numbers come to 2 and 3 at one end, and 6 and 7 at the
            // other.
            s.At({1.5f * end + 0.05f * side, 0, 0.05f}, 90.f * side, [&] {
                s.signs.NightGlow(0.9f);
                Poster(s, {0, 1.35f, 0}, 1.5f, 4 + end * 2 + (side > 0), kSteel);
            });
        }
        s.Solid({1.44f * end, 0, -0.64f}, {1.56f * end, 2.4f, 0.7f});
    }
    s.Solid({-1.5f, 0, -0.64f}, {1.5f, 2.4f, -0.2f});
    s.RoundShadow({}, 2);
}

void Kiosk(SetPiece& s) {
    MeshBuilder& m = s.plain;
    const size_t first = m.Mark();
    m.Paint(kDeepBrand).Box({0, 1.25f, 0}, {1.9f, 2.5f, 1.6f}).Box({0, 0.12f, 0}, {2, 0.24f, 1.7f});
    m.ShadeByHeight(0, 1, 0.75f, first).Paint(kCream).BevelBox({0, 2.55f, 0}, {2.2f, 0.12f, 1.9f}, 0.03f);
    // The four-sided roof is turned by 45 degrees to line its edges up with the walls. The squash
    // in depth must be the outer frame: inside the turn it would act along a diagonal and skew the
    // square into a rhombus.
    m.Push({0, 2.6f, 0}, {}, {1, 1, 0.86f}).Push({}, {0, 45, 0}).Smooth(false).Paint(0xC2553F);
    m.Lathe({}, {{1.5f, 0}, {0.55f, 0.4f}, {0, 0.9f}}, 4).Pop().Pop();
    m.Paint(kAmber).Sphere({0, 3.52f, 0}, 0.08f, 5).Paint(kWood).Box({0, 1.02f, 0.92f}, {1.7f, 0.05f, 0.28f});
    const UvRect window = NeighbourArt(3).window;
    // Shows the left two thirds of the picture, which is two of its three bays.
    s.signs.NightGlow(0.9f).Panel({0, 1.6f, 0.82f}, {1.6f, 1.1f}, {window.min, window.At({0.667f, 1})});
    s.At({0, 0, 0.8f}, 0, [&] { facade::Awning(s, 1.8f, 2.48f, 0.55f, kAmber); });
    // Side 0 is the front with the window, so it gets no poster. The sides lie 0.95 from the
    // middle and the back 0.8, half the body's width and depth. Art 9 wraps round to poster 1.
    for (const int side : {1, 2, 3}) {
        s.At({}, 90.f * side, [&] { Poster(s, {0, 1.4f, side == 2 ? 0.8f : 0.95f}, 1.5f, side * 3, kCream); });
    }
    s.Solid({-1, 0, -0.85f}, {1, 2.5f, 0.95f});
    s.RoundShadow({}, 2, 0.5f);
}

void Fountain(SetPiece& s) {
    MeshBuilder& m = s.plain.Paint(kStone);
    m.Lathe({}, {{2, 0}, {2, 0.5f}, {1.75f, 0.5f}, {1.75f, 0.3f}}, 14);
    m.Lathe({}, {{0.4f, 0.3f}, {0.2f, 0.7f}, {0.2f, 1.2f}, {0.85f, 1.5f}, {0.85f, 1.6f}, {0.7f, 1.6f}}, 10);
    m.Lathe({}, {{0.14f, 1.5f}, {0.09f, 2.1f}, {0.35f, 2.3f}, {0, 2.3f}}, 8);
    // The water reaches 1 to 2 cm into the stone so that no gap shows at the edge.
    m.Paint(0x6CC7E8).Gloss(0.8f).NightGlow(0.4f).Disc({0, 0.38f, 0}, 1.76f, 14).Disc({0, 1.58f, 0}, 0.72f, 10);
    s.glass.Paint(Color::Hex(0xDFF5FF, 0.5f)).Lathe({}, {{0.62f, 1.58f}, {0.5f, 2.3f}, {0.25f, 2.7f}, {0, 2.62f}}, 10);
}

void Poster(SetPiece& s, Vec3 center, float height, int art, Color frame) {
    // The same 3 to 4 shape as the posters on the sheet, so the picture isn't stretched.
    const Vec2 size{height * 0.75f, height};
    s.plain.Paint(frame).Box(center + kForward * 0.012f, {size + 0.08f, 0.024f}, face::kBack);
    // The frame's front is at 0.024, and the picture hangs 6 mm before it to avoid flicker.
    s.signs.Panel(center + kForward * 0.03f, size, PosterArt(art));
}

}  // namespace sl::props
