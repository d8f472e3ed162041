/*
 * Models everything outside the shop as one SetPiece: road, pavements, terraces, park, viaducts,
 * skyline and the colliders that bound the walk. ModelStreet runs the parts in turn, and most draw
 * on one seeded generator passed by reference, so adding or moving a random draw changes the look
 * of what comes after it. Parts are modelled facing +Z and set in place with SetPiece::At. Visible
 * geometry carries few colliders of its own here; Borders closes the area with plain boxes.
 * StreetScenery builds the result once and shares it.
 */
#include "content/level/Street.h"

#include "content/level/Facades.h"
#include "content/level/Layout.h"
#include "content/level/Palette.h"
#include "content/level/StreetProps.h"

namespace sl {
namespace {

using namespace layout;
using namespace palette;
using facade::House;
using facade::Roof;

/// A viaduct closes each end of the street, and the road runs into the dark beneath it.
constexpr float kViaductX = 48;
// How far the road runs on beneath a viaduct, so its surface ends at 48 + 8 = 56 on either side.
constexpr float kTunnelLength = 8;
constexpr float kRoadMiddleZ = (kNearKerbZ + kFarKerbZ) / 2;
// The near kerb has the greater Z, so this order keeps the width positive.
constexpr float kRoadWidth = kNearKerbZ - kFarKerbZ;
constexpr float kKerbWidth = 0.25f;
/// Across the road from the shop, where it gives the windows a view and lets the sun in.
constexpr Room kPark{-9, 13, -38, kFarFrontZ};
/// Lifts paint off the surface that it is on.
constexpr float kCoat = 0.006f;

// Each terrace is listed from the middle of the street outwards.
const std::vector<House> kWestOfShop{{8, 2, 0xF2B5A0, false, Roof::Gable, 0},
                                     {8.5f, 3, 0xB8624B, true, Roof::Flat, 3},
                                     {9, 2, 0xA9CFC4, false, Roof::Mansard},
                                     {9.2f, 2, 0xF4D58D, false, Roof::Flat, 6}};
const std::vector<House> kEastOfShop{{8, 2, 0xA8C8E8, false, Roof::Gable, 1},
                                     {8.5f, 2, 0xC97B57, true, Roof::Mansard, 5},
                                     {8, 3, 0xF3E3C3, false, Roof::Flat},
                                     {8.4f, 2, 0xE7A9A4, false, Roof::Gable, 8}};
// The widths add up to 39, which takes the row from the park's west edge at -9 exactly to the
// viaduct at -48. The first house also lends its side wall to the park, so its place in the list
// matters.
const std::vector<House> kWestOfPark{{8.5f, 2, 0xF6D27F, false, Roof::Mansard, 2},
                                     {7.5f, 1, 0xB7D8B0, false, Roof::Gable, 7},
                                     {8, 2, 0xB5604A, true, Roof::Flat, 8},
                                     {7.5f, 2, 0xC9BCE0, false, Roof::Gable},
                                     {7.5f, 2, 0xF3E3C3, false, Roof::Flat}};
// The widths add up to 35, from the park's east edge at 13 to the viaduct at 48.
const std::vector<House> kEastOfPark{{8, 1, 0xF7C6CE, false, Roof::Gable, 4},
                                     {9, 2, 0xF3E3C3, false, Roof::Mansard, 6},
                                     {9, 2, 0xC27355, true, Roof::Flat},
                                     {9, 2, 0x9FC6D8, false, Roof::Mansard, 0}};
// The widths add up to 52. The row starts 26 west of the park's middle, so it is centred behind
// it, from -24 to 28.
const std::vector<House> kBehindPark{{9, 2, 0xE9B8A0, false, Roof::Mansard}, {8, 2, 0xB9D3E8, false, Roof::Gable},
                                     {9, 3, 0xBC6A50, true, Roof::Flat},     {8, 2, 0xF4DDA0, false, Roof::Gable},
                                     {9, 2, 0xBBD8BE, false, Roof::Mansard}, {9, 2, 0xF0D2C4, false, Roof::Flat}};

void Road(SetPiece& s) {
    MeshBuilder& m = s.plain;
    const float end = kViaductX + kTunnelLength, coat = kRoadY + kCoat;
    // Marks where the asphalt begins, so the shading below leaves out whatever the builder already
    // holds.
    const size_t first = m.Mark();
    // The cuts are uneven because shade is set at vertices: there must be some where the gutters,
    // wheel tracks and tunnel mouths change tone.
    m.Paint(0x666C78).Grid({0, kRoadY, kNearKerbZ}, kRight, -kForward, {-end, -kViaductX, -16, 16, kViaductX, end},
                           {0, 0.6f, 1.75f, 3.5f, 5.25f, 6.4f, kRoadWidth});
    m.Shade(
        [](const Vertex& v) {
            const float out = std::abs(v.position.z - kRoadMiddleZ);
            // Among the cuts along X, just the two at 56 pass this test. Those at 48 keep full
            // light, so the road fades to dark along the tunnel.
            if (std::abs(v.position.x) > kViaductX + 1) return 0.1f;
            return out > 3.4f ? 0.76f : std::abs(out - 1.75f) < 0.1f ? 0.94f : 1.f;
        },
        first);
    m.Paint(0xF1EEE4);
    for (float x = -45; x < kViaductX; x += 3) {
        // Dashes are 1.5 long with gaps of 1.5, and are left out near the crossing so that they do
        // not run into its stripes.
        if (std::abs(x - kCrossingX) > 3.5f) m.Plane({x, coat, kRoadMiddleZ}, {1.5f, 0.13f});
    }
    // Seven stripes 0.92 apart and 0.5 deep reach 3 * 0.92 + 0.25 = 3.01 to either side of the
    // middle.
    for (int stripe = -3; stripe <= 3; ++stripe) m.Plane({kCrossingX, coat, kRoadMiddleZ + stripe * 0.92f}, {3, 0.5f});
    for (const float side : {-1.f, 1.f}) {
        // The same sign moves the line along the road and across it, so each approach has its line
        // on one half of the road.
        m.Paint(0xF1EEE4).Plane({kCrossingX + side * 2.6f, coat, kRoadMiddleZ + side * 1.6f}, {0.25f, 3});
        const float gutter = kRoadMiddleZ + side * (kRoadWidth / 2 - 0.22f);
        for (const float x : {-16.f, -3.f, 17.f}) {
            m.Paint(0x30353D).Plane({x, coat, gutter}, {0.7f, 0.36f}).Paint(0x737A85);
            // The bars lie a second coat above the road, since the dark plate under them already
            // takes the first.
            for (int bar = -2; bar <= 2; ++bar) m.Plane({x + bar * 0.12f, coat + kCoat, gutter}, {0.05f, 0.3f});
        }
    }
    m.Paint(0x4B505A).Disc({-5, coat, -6}, 0.42f).Paint(0x5C626D).Disc({-5, coat + kCoat, -6}, 0.34f);
    s.Solid({-end - 8, -1, kFarKerbZ}, {end + 8, kRoadY, kNearKerbZ}, layer::kGround);
}

/// From the kerb, at the frame's origin, to the house fronts at +Z.
void Pavement(SetPiece& s, float width, Rng& rng) {
    const size_t first = s.paving.Mark();
    // Both grids start at their edge nearer the houses and run back toward the kerb. This one
    // stops kKerbWidth short of it, leaving room for the kerbstones.
    s.paving.Paint(0xC9A08A).Grid({0, 0, 1.3f}, kRight, -kForward, {-kViaductX, 0, kViaductX}, {0, 1.3f - kKerbWidth});
    s.paving.Paint(0xE3DACB).Grid({0, 0, width}, kRight, -kForward, {-kViaductX, 0, kViaductX},
                                  {0, 0.7f, width - 1.3f});
    // Positions are in the world, not in the frame. The cut 0.7 from the house side keeps the
    // darkening to a narrow band.
    s.paving.Shade([](const Vertex& v) { return v.position.z > kFrontZ - 0.1f ? 0.74f : 1; }, first);
    constexpr float kStoneLength = 2;
    for (float x = -kViaductX; x < kViaductX; x += kStoneLength) {
        // One draw for each stone, and 96 / 2 = 48 stones to a pavement, so changing the stone
        // length shifts later random choices.
        s.plain.Paint(Color::Hex(0xD5D3CE).Shaded(rng.Range(0.9f, 1.f)));
        s.plain.Span({x, kRoadY, 0}, {x + kStoneLength, 0, kKerbWidth}, ~(face::kTop | face::kBack));
    }
}

// Sets houses side by side from `corner`, which is a copy and moves on by each width. `direction`
// is 1 to grow east and -1 to grow west, and `yaw` turns the fronts. Each house is placed by its
// middle: from 13 going east, a first house 8 wide stands at 17 and the next starts at 21.
void Terrace(SetPiece& s, const std::vector<House>& houses, Vec3 corner, float direction, float yaw, Rng& rng) {
    for (const House& house : houses) {
        const Vec3 middle = corner + kRight * (direction * house.width / 2);
        // Measured from the world's origin. It is passed on to the building, and shops beyond this
        // distance get no lamp.
        const bool near = glm::length(middle) < 24;
        s.At(middle, yaw, [&] { facade::Building(s, house, near, rng); });
        if (house.shop >= 0 && near) s.At(middle, yaw, [&] { s.Light({0, 2.4f, 1}, 4, 0); });
        corner.x += direction * house.width;
    }
}

// The frame faces the street's middle, with the tunnel running back along -Z. The arch is slightly
// wider than the road, so its sides clear the kerbs.
void Viaduct(SetPiece& s) {
    constexpr float kHalf = 11, kTop = 8.5f, kSpring = 2.6f, kRadius = kRoadWidth / 2 + 0.3f;
    constexpr int kStones = 11;
    // Gives a point on the arch, from the left foot at stone 0 to the right foot at kStones. The
    // rise is 0.8 less than the radius, so the curve is a little flat.
    const auto arch = [](int stone, float radius) {
        const float angle = kPi * stone / kStones;
        return Vec2{-std::cos(angle) * radius, kSpring + std::sin(angle) * (radius - 0.8f)};
    };
    // One closed outline goes up the right side, over the top and down the left, then back through
    // the opening along the arch. The order of the points matters, as a swap would make the edge
    // cross itself.
    std::vector<Vec2> outline{{kHalf, -1}, {kHalf, kTop}, {-kHalf, kTop}, {-kHalf, -1}, {-kRadius, -1}};
    for (int i = 0; i <= kStones; ++i) outline.push_back(arch(i, kRadius));
    outline.push_back({kRadius, -1});
    const size_t first = s.brick.Mark();
    s.brick.Paint(0xBE7358).Extrude({0, 0, -kTunnelLength / 2}, outline, kTunnelLength);
    // Tests the world's X, since the frame is already applied to the vertices. The far end of the
    // tunnel darkens and the face toward the street keeps its colour.
    s.brick.Shade([](const Vertex& v) { return std::abs(v.position.x) > kViaductX + 1 ? 0.1f : 1; }, first);

    MeshBuilder& m = s.plain;
    // Closes the view 0.1 short of the tunnel's far end.
    m.Paint(0x14161D).Panel({0, 3, 0.1f - kTunnelLength}, {2 * kRadius, 8});
    for (int i = 0; i < kStones; ++i) {
        const auto at = [&](int stone, float out) { return Vec3(arch(stone, kRadius + out), 0.06f); };
        m.Paint(kStone.Shaded(i % 2 ? 1 : 0.9f)).Quad(at(i + 1, 0.7f), at(i, 0.7f), at(i, 0), at(i + 1, 0));
    }
    m.Paint(kStone).Box({0, 7.2f, 0.1f}, {2 * kHalf, 0.3f, 0.3f}).Box({0, kTop, 0}, {2 * kHalf, 0.25f, 0.5f});
    m.Mirror([&] { m.Box({kRadius + 0.35f, kSpring / 2, 0.05f}, {0.8f, kSpring, 0.3f}); });
    for (const int side : {-1, 1}) props::Poster(s, {side * 6.2f, 2.2f, 0}, 2.4f, 3 + side, kCream);
}

void Park(SetPiece& s, Rng& rng) {
    MeshBuilder& m = s.plain;
    // The fountain sets the park's axis: its X, here 2, also places the path and the gate.
    const Vec3 fountain{kPark.Center().x, 0, -21};
    const size_t first = m.Mark();
    // Lies 0.01 below the paving so that the path and the disc show above it. At 56 wide it runs
    // on well past the park's 22, under the houses around it.
    m.Paint(0x7DBE5A).Plane(kPark.Center() - kUp * 0.01f, {56, kPark.Size().y}, 10, 5);
    // Makes a draw for each vertex, so changing the plane's divisions also alters the trees and
    // everything random after them.
    m.Shade([&](const Vertex&) { return rng.Range(0.86f, 1.04f); }, first);
    m.Paint(0xE6D3A8).Disc(fountain, 3.8f, 16).Plane({fountain.x, 0, -16}, {2.4f, 3.2f});
    s.At(fountain, 0, [&] { props::Fountain(s); });
    for (const float side : {-1.f, 1.f}) {
        s.At(fountain + kRight * (3.3f * side), -90 * side, [&] { props::Bench(s); });
    }
    s.At(fountain + Vec3{2.2f, 0, 3.6f}, 0, [&] { props::StreetLamp(s); });
    const Vec2 trees[] = {{-6.5f, -18.5f}, {-4, -24}, {9, -19},  {10.5f, -25},
                          {5.5f, -28},     {-1, -30}, {-8, -31}, {14, -32}};
    for (const Vec2& at : trees) s.At({at.x, 0, at.y}, 0, [&] { props::Tree(s, rng.Range(1.15f, 1.55f), rng); });

    // Railings on a low wall, with shrubs behind and a shut gate in the middle.
    const float z = kFarFrontZ - 0.15f;
    for (const float side : {-1.f, 1.f}) {
        // The gate posts stand 1.4 to either side of the axis, at 0.6 and 3.4, and the wall runs
        // from each to the park's edge.
        const float gate = fountain.x + side * 1.4f, end = side < 0 ? kPark.west : kPark.east;
        s.brick.Paint(0xBE7358).Span({gate, 0, z - 0.15f}, {end, 0.4f, z + 0.15f}, face::kBottom);
        s.brick.Box({gate, 0.8f, z}, {0.5f, 1.6f, 0.5f}, face::kBottom);
        m.Paint(kStone).Box({gate, 1.65f, z}, {0.62f, 0.1f, 0.62f}).Sphere({gate, 1.86f, z}, 0.18f, 6);
        props::Flowers(m, {(gate + end) / 2 + side * 0.3f, 0.4f, z - 0.8f}, std::abs(end - gate) - 0.8f, 0.62f, rng);
    }
    m.Paint(kIron);
    // The bars run the whole width, across the gate as well, which is what makes it look shut.
    for (float x = kPark.west + 0.2f; x < kPark.east; x += 0.25f) m.Panel({x, 0.68f, z}, {0.03f, 1.3f});
    for (const float y : {0.5f, 1.2f}) m.Box({fountain.x, y, z}, {kPark.Size().x, 0.04f, 0.04f});
}

void Skyline(SetPiece& s, Rng& rng) {
    constexpr std::array<uint32_t, 4> kPaints{0x9FB4CE, 0xB4BFD3, 0xC7BFC6, 0x8FA9C4};
    constexpr int kTowers = 26;
    for (int i = 0; i < kTowers; ++i) {
        const float bearing = 360.f * i / kTowers;
        // Braces make the draws run from left to right. With parentheses the order would be up to
        // the compiler, and the skyline could differ between builds.
        const Vec3 size{rng.Range(14.f, 22.f), rng.Range(24.f, 52.f), 14};
        const Vec3 position = Euler(0, bearing, 0) * kForward * rng.Range(95.f, 125.f);
        const Color paint = Color::Hex(rng.Pick(kPaints));
        // Half a turn from its bearing faces a tower back to the centre, and up to 25 degrees
        // either way breaks the ring's regularity.
        s.At(position, bearing + 180 + rng.Range(-25.f, 25.f), [&] { facade::Tower(s, size, paint, rng); });
    }
}

void LoadingBay(MeshBuilder& m) {
    const Vec2 half = kLoadingBay.Size() / 2.f;
    m.Push(kLoadingBay.Center() + kUp * kCoat).Paint(0xF7C948).Mirror([&] {
        m.Plane({half.x, 0, 0}, {0.1f, 2 * half.y});
        // Mirroring fills in the other half, so the dashes start half a step from the middle. A
        // half width of 2 gives them at 0.45 and 1.35, and four in all.
        for (float x = 0.45f; x < half.x; x += 0.9f) m.Plane({x, 0, half.y - 0.05f}, {0.55f, 0.1f});
    });
    m.Pop();
}

void Furniture(SetPiece& s, Rng& rng) {
    // Both lines stand 0.75 in from their kerb, on the pavement.
    const float nearZ = kNearKerbZ + 0.75f, farZ = kFarKerbZ - 0.75f;
    for (const float x : {-38.f, -27.f, -16.5f, 17.5f, 28.f, 39.f})
        s.At({x, 0, nearZ}, 0, [&] { props::StreetTree(s, rng); });
    for (const float x : {-33.f, -20.f, -11.f, 14.f, 23.f, 35.f})
        s.At({x, 0, farZ}, 0, [&] { props::StreetTree(s, rng); });
    for (const float x : {-33.f, -20.5f, -8.4f, 3.4f, 21.f, 33.f})
        s.At({x, 0, nearZ}, 0, [&] { props::StreetLamp(s); });
    for (const float x : {-27.f, -14.5f, -2.5f, 10.f, 28.f}) s.At({x, 0, farZ}, 0, [&] { props::StreetLamp(s); });
    s.At({kCrossingX + 1.9f, 0, nearZ - 0.3f}, 0, [&] { props::CrossingBeacon(s); });
    s.At({kCrossingX - 1.9f, 0, farZ + 0.3f}, 0, [&] { props::CrossingBeacon(s); });
    s.At({10.3f, 0, nearZ + 0.25f}, 0, [&] { props::BusShelter(s); });
    s.At({-10.8f, 0, nearZ + 0.4f}, 0, [&] { props::Kiosk(s); });
    s.At({-18.5f, 0, nearZ}, 0, [&] { props::Bench(s); });
    s.At({2.2f, 0, nearZ}, 0, [&] { props::Planter(s, 1.4f, rng); });
    s.At({15, 0, nearZ - 0.2f}, 0, [&] { props::Hydrant(s); });
    s.At({12, 0, kFrontZ - 0.45f}, 180, [&] { props::Bench(s); });
    for (const float x : {-4.5f, 8.5f}) s.At({x, 0, kFarFrontZ + 0.5f}, 0, [&] { props::Bench(s); });
    // Planters across the pavements show where the walk ends.
    for (const float x : {kStreet.west, kStreet.east}) {
        for (const float z : {1.4f, -1.6f, -12.8f}) s.At({x, 0, z}, 90, [&] { props::Planter(s, 1.8f, rng); });
    }
}

void Borders(SetPiece& s) {
    constexpr float kHeight = 12, kShopSide = kShop.east + kWallThickness,
                    kStockSide = kStockRoom.west - kWallThickness;
    const float west = kStreet.west, east = kStreet.east;
    // The pavements' ground has its top at 0, and the road brings its own lower box between the
    // two kerbs.
    s.Solid({west - 2, -1, kNearKerbZ}, {east + 2, 0, kShop.north + 1}, layer::kGround);
    s.Solid({west - 2, -1, kFarFrontZ - 2}, {east + 2, 0, kFarKerbZ}, layer::kGround);
    // One wall runs along the whole far side, so the park can be seen but not entered.
    s.Solid({west - 2, 0, kFarFrontZ - 2}, {east + 2, kHeight, kFarFrontZ + 0.2f});
    // This wall and the next leave a gap between the stock room's west side and the shop's east
    // side, where the shop front supplies its own colliders.
    s.Solid({west - 2, 0, kFrontZ - 0.2f}, {kStockSide, kHeight, kShop.north + 1});
    s.Solid({kShopSide, 0, kFrontZ - 0.2f}, {east + 2, kHeight, kShop.north + 1});
    // The end walls start at -1, as the road's surface may lie below the pavements and must be
    // closed off too.
    s.Solid({west - 2, -1, kFarFrontZ}, {west, kHeight, kFrontZ}, layer::kInvisible);
    s.Solid({east, -1, kFarFrontZ}, {east + 2, kHeight, kFrontZ}, layer::kInvisible);
}

void ModelStreet(SetPiece& s) {
    Rng rng(7);
    Road(s);
    s.At({0, 0, kNearKerbZ}, 0, [&] { Pavement(s, kFrontZ - kNearKerbZ, rng); });
    s.At({0, 0, kFarKerbZ}, 180, [&] { Pavement(s, kFarKerbZ - kFarFrontZ, rng); });
    Furniture(s, rng);
    LoadingBay(s.plain);
    Terrace(s, kWestOfShop, {kStockRoom.west - kWallThickness, 0, kFrontZ}, -1, 180, rng);
    Terrace(s, kEastOfShop, {kShop.east + kWallThickness, 0, kFrontZ}, 1, 180, rng);
    Terrace(s, kWestOfPark, {kPark.west, 0, kFarFrontZ}, -1, 0, rng);
    Terrace(s, kEastOfPark, {kPark.east, 0, kFarFrontZ}, 1, 0, rng);
    Terrace(s, kBehindPark, {kPark.Center().x - 26, 0, kPark.south}, 1, 0, rng);
    Park(s, rng);
    for (const float side : {-1.f, 1.f}) {
        s.At({side * kViaductX, 0, kRoadMiddleZ}, -90 * side, [&] { Viaduct(s); });
        // The park's two sides, behind the houses that face the street.
        const Vec3 flank{side < 0 ? kPark.west - 2 : kPark.east + 2, 0, -31.2f};
        const House house{13.6f, 2, side < 0 ? 0xE8C9B0u : 0xC6D6C0u, false, Roof::Mansard};
        s.At(flank, -90 * side, [&] { facade::Building(s, house, false, rng); });
        // Centred on the depth of the first house beside the park, whose bare side faces the
        // grass.
        const Vec3 gable{side < 0 ? kPark.west : kPark.east, 0, kFarFrontZ - facade::kDepth / 2};
        s.At(gable, -90 * side, [&] { facade::SideWindows(s, (side < 0 ? kWestOfPark : kEastOfPark).front(), rng); });
    }
    Skyline(s, rng);
    Borders(s);
}

}  // namespace

// Models the street on the first call and returns the same object from then on, so callers can
// place it repeatedly without building it again.
const SetPiece& StreetScenery() {
    static const SetPiece street(ModelStreet);
    return street;
}

}  // namespace sl
