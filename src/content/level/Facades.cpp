/*
 * Draws the street's buildings into the mesh builders of a SetPiece: plain for painted parts,
 * brick for brick walls and signs for shop art. A house is centred on x = 0 with its front in the
 * plane z = 0 and its body behind. Building draws the ground floor, as a shop or a home, then
 * calls UpperFloors, which finishes with the roof. One Rng runs through it all, so adding,
 * removing or reordering a draw changes whatever is drawn after it.
 */
#include "content/level/Facades.h"

#include "content/level/Palette.h"
#include "content/level/StreetArt.h"
#include "content/level/StreetProps.h"

namespace sl::facade {

using namespace palette;

namespace {

constexpr float kStorey = 2.9f;

// The least width given to a window. Shutters reach 1.02 m from a window's middle, less than half
// a bay, so those of neighbouring windows never meet.
constexpr float kBay = 2.3f;
constexpr std::array<uint32_t, 4> kShutters{0x3F7F8C, 0x5D8F5A, 0x4A6496, 0xA5524A};
constexpr std::array<uint32_t, 3> kTiles{0xB5553C, 0x56667A, 0x8F4A3E};

// The middle of a window. Storey 0 is the first above the ground floor; -1 gives 1.25 m below the
// top of the ground floor, which SideWindows uses.
float WindowHeight(int storey) {
    return kGroundFloor + 1.65f + storey * kStorey;
}

/// Sky in the glass, or a drawn blind that the room's light shines through at night.
void Pane(MeshBuilder& m, Vec3 center, Vec2 size, bool lit) {
    // Remembers where the pane's vertices begin, so the shading below leaves alone what was drawn
    // before.
    const size_t first = m.Mark();
    // Push and Pop keep the pane's colour, glow and gloss from leaking out: Window draws its
    // glazing bars right after this, still in the cream it set before.
    m.Push().Paint(lit ? 0xF7DFA4 : 0x8FBFDF).NightGlow(lit ? 1 : 0).Gloss(0.5f).Panel(center, size).Pop();
    m.ShadeByHeight(center.y - size.y / 2, center.y + size.y / 2, lit ? 0.85f : 0.55f, first);
}

void Window(MeshBuilder& m, Vec3 at, Color wall, Rng& rng) {
    // Frame, glass and bars lie 2 cm apart, as surfaces in one plane would flicker.
    m.Paint(kCream).Panel(at + kForward * 0.02f, {1.2f, 1.7f});
    Pane(m, at + kForward * 0.04f, {1, 1.5f}, rng.Range(0, 5) < 2);
    m.Panel(at + kForward * 0.06f, {0.06f, 1.5f}).Panel(at + Vec3{0, 0.28f, 0.06f}, {1, 0.06f});
    m.Box(at + Vec3{0, -0.87f, 0.08f}, {1.4f, 0.1f, 0.16f}, face::kBack | face::kTop);
    m.Box(at + Vec3{0, 0.9f, 0.06f}, {1.36f, 0.14f, 0.12f}, face::kBack | face::kTop);
    // A darker strip of the wall's own colour, which passes for the shadow under the sill.
    m.Paint(wall.Shaded(0.78f)).Panel(at + Vec3{0, -0.98f, 0.02f}, {1.3f, 0.14f});
}

// Unless the house is brick, walls and s.plain are the same builder, so a colour set through one
// holds for the other. That is why the paint is set again at each change between them.
void Rooftop(SetPiece& s, MeshBuilder& walls, const House& house, float top, Rng& rng) {
    MeshBuilder& m = s.plain;
    const float half = house.width / 2;
    const uint32_t tiles = rng.Pick(kTiles);
    m.Paint(kCream).Box({0, top - 0.3f, 0.06f}, {house.width, 0.2f, 0.12f}, face::kBack | face::kTop);
    m.Box({0, top - 0.08f, 0.15f}, {house.width, 0.24f, 0.3f}, face::kBack);
    if (house.roof == Roof::Gable) {
        // For a house 8 m wide, half is 4 and the rise 3, so the roof slopes at about 37 degrees
        // and is 5 m from ridge to eaves. The slab is made 10 cm longer to hang over.
        const float rise = half * 0.75f, slope = glm::degrees(std::atan2(rise, half));
        walls.Paint(house.paint).Triangle({half, top, 0}, {0, top + rise, 0}, {-half, top, 0});
        m.Paint(tiles).Mirror([&] {
            m.Push({0, top + rise, 0}, {0, 0, -slope});
            m.Span({-0.05f, -0.05f, -kDepth}, {std::hypot(half, rise) + 0.1f, 0.2f, 0.4f}).Pop();
        });
        // The turn stands the discs upright, so the glass's 0.02 along y becomes 2 cm in front of
        // its frame.
        m.Push({0, top + rise * 0.4f, 0.03f}, {90, 0, 0}).Paint(kCream).Disc({}, 0.5f, 10);
        m.Paint(0x6C9CC0).Disc({0, 0.02f, 0}, 0.38f, 10).Pop();
    } else if (house.roof == Roof::Mansard) {
        // Turned so that the profile's first coordinate runs back from the front wall: a steep
        // rise of 2.2 m within the first metre, then a gentle one to the ridge at half the depth.
        m.Push({0, top, 0}, {0, 90, 0}).Paint(tiles);
        m.Extrude({}, {{0, 0}, {1, 2.2f}, {kDepth / 2, 3}, {kDepth, 0}}, house.width).Pop();
        for (const float x : {-half / 2, half / 2}) {
            m.Paint(kCream).Extrude({x, top + 0.3f, -0.6f},
                                    {{-0.6f, 0}, {0.6f, 0}, {0.6f, 1.2f}, {0, 1.65f}, {-0.6f, 1.2f}}, 1);
            Pane(m, {x, top + 0.95f, -0.08f}, {0.8f, 0.9f}, rng.Range(0, 2));
        }
    } else {
        walls.Paint(house.paint).Span({-half, top, -0.3f}, {half, top + 0.6f, 0}, face::kBottom | face::kTop);
        m.Paint(kStone).Span({-half, top + 0.6f, -0.35f}, {half, top + 0.7f, 0.06f});
    }
    // Flat roofs end with the parapet; the other two get a chimney, whose foot is hidden inside
    // the roof.
    if (house.roof == Roof::Flat) return;
    m.Paint(0xA9624C).Box({half - 0.6f, top + 1.7f, -2.2f}, {0.7f, 3.4f, 0.9f}, face::kBottom);
    m.Paint(kStone).Box({half - 0.6f, top + 3.45f, -2.2f}, {0.86f, 0.14f, 1.06f});
}

void FrontDoor(MeshBuilder& m, float x, Color paint) {
    m.Paint(kCream).Box({x, 1.4f, 0.06f}, {1.3f, 2.8f, 0.12f}, face::kBack);
    m.Paint(paint).Panel({x, 1.15f, 0.13f}, {1.04f, 2.1f});
    m.Paint(paint.Shaded(0.8f)).Panel({x, 0.6f, 0.14f}, {0.74f, 0.6f});
    Pane(m, {x, 1.6f, 0.14f}, {0.74f, 0.85f}, false);
    // The light above the door is always lit, while the door's own pane never is.
    Pane(m, {x, 2.48f, 0.13f}, {1.04f, 0.38f}, true);
    m.Paint(kAmber).Box({x + 0.43f, 1.08f, 0.16f}, {0.04f, 0.2f, 0.05f}, face::kBack);
    m.Paint(kStone).Box({x, 0.05f, 0.14f}, {1.4f, 0.1f, 0.28f}, face::kBack | face::kBottom);
}

void ShopFront(SetPiece& s, const House& house, Rng& rng) {
    MeshBuilder& m = s.plain;
    const Neighbour art = NeighbourArt(house.shop);
    // The window lies right of the middle to leave room for the door. In a house 8 m wide, half is
    // 3.75 and the window 5.4, from -2 to 3.4; the door frame ends at -2.15.
    const float half = house.width / 2 - 0.25f, width = 2 * half - 2.1f, middle = 0.7f;
    m.Paint(art.paint).Span({-half, 0, 0}, {half, 3.95f, 0.05f}, face::kBack);
    m.Span({-half, 3, 0}, {half, 3.95f, 0.16f}, face::kBack);
    m.Paint(art.paint.Shaded(0.8f)).Mirror([&] { m.Box({half - 0.1f, 2, 0.1f}, {0.28f, 4, 0.24f}, face::kBack); });
    s.signs.NightGlow(0.85f).Panel({0, 3.49f, 0.18f}, {5.1f, 0.8f}, art.sign);
    s.signs.Panel({middle, 1.7f, 0.07f}, {width, 2}, art.window);
    m.Paint(kCream).Box({middle, 0.66f, 0.1f}, {width + 0.1f, 0.08f, 0.2f}, face::kBack);
    // Four posts bound three parts of the window, so the panel below is skipped on the last turn.
    for (int i = 0; i <= 3; ++i) {
        const float x = middle + width * (i / 3.f - 0.5f);
        m.Paint(kCream).Box({x, 1.7f, 0.08f}, {0.07f, 2, 0.06f}, face::kBack | face::kTop | face::kBottom);
        if (i < 3) m.Paint(art.paint.Shaded(0.8f)).Panel({x + width / 6, 0.33f, 0.07f}, {width / 3 - 0.2f, 0.36f});
    }
    FrontDoor(m, -half + 0.95f, art.paint.Shaded(1.15f));
    if (rng.Range(0, 4) > 0) s.At({middle, 0, 0.1f}, 0, [&] { Awning(s, width + 0.2f, 3, 0.95f, art.paint); });
}

void HomeFront(SetPiece& s, const House& house, Rng& rng) {
    const int bays = int(house.width / kBay);
    for (int bay = 0; bay < bays; ++bay) {
        // Spreads the bays evenly over the front: 7.2 m gives 3 bays, with middles at -2.4, 0 and
        // 2.4.
        const float x = house.width * ((bay + 0.5f) / bays - 0.5f);
        // With an even number of bays the door takes the one just right of the middle.
        if (bay == bays / 2) {
            FrontDoor(s.plain, x, Color::Hex(rng.Pick(kShutters)));
        } else {
            Window(s.plain, {x, 2, 0}, Color::Hex(house.paint), rng);
        }
    }
}

}  // namespace

void Building(SetPiece& s, const House& house, bool near, Rng& rng) {
    const float half = house.width / 2;
    MeshBuilder& walls = house.brick ? s.brick : s.plain;
    const size_t first = walls.Mark();
    walls.Paint(house.paint)
        .Span({-half, 0, -kDepth}, {half, kGroundFloor, 0}, face::kBottom | face::kTop | face::kBack);
    walls.ShadeByHeight(0, kGroundFloor, 0.82f, first);
    s.plain.Paint(0xA9A39B).Span({-half, 0, 0}, {half, 0.5f, 0.03f}, face::kBack | face::kBottom);
    s.plain.Paint(kIron).Pipe({{half - 0.08f, 0, 0.08f}, {half - 0.08f, kGroundFloor + house.storeys * kStorey, 0.08f}},
                              0.05f, 4);
    // A shop number of 0 or more picks the neighbour's art; a negative one means a home.
    if (house.shop >= 0) {
        ShopFront(s, house, rng);
    } else {
        HomeFront(s, house, rng);
    }
    UpperFloors(s, house, near, rng);
}

// Draws in the plane z = 0 across kDepth, so the caller must first turn the frame to the side of
// the house.
void SideWindows(SetPiece& s, const House& house, Rng& rng) {
    for (int storey = -1; storey < house.storeys; ++storey) {
        for (const float x : {-3.f, 0.f, 3.f})
            Window(s.plain, {x, WindowHeight(storey), 0}, Color::Hex(house.paint), rng);
    }
    s.plain.Paint(kCream).Box({0, kGroundFloor, 0.05f}, {kDepth, 0.2f, 0.1f}, face::kBack);
}

void UpperFloors(SetPiece& s, const House& house, bool near, Rng& rng) {
    MeshBuilder& m = s.plain;
    MeshBuilder& walls = house.brick ? s.brick : m;
    const float half = house.width / 2, top = kGroundFloor + house.storeys * kStorey + 0.4f;
    walls.Paint(house.paint).Span({-half, kGroundFloor, -kDepth}, {half, top, 0}, face::kBottom);
    m.Paint(kCream).Box({0, kGroundFloor, 0.1f}, {house.width, 0.2f, 0.3f}, face::kBack);

    // Drawn once for the house, so that its shutters match.
    const Color shutter = Color::Hex(rng.Pick(kShutters));
    const int bays = int(house.width / kBay);
    // Walks the windows row by row: with 3 bays, number 4 is storey 1, bay 1. A house narrower
    // than one bay has none, and the loop then ends before it can divide by zero.
    for (int i = 0; i < bays * house.storeys; ++i) {
        const int storey = i / bays;
        const Vec3 at{house.width * ((i % bays + 0.5f) / bays - 0.5f), WindowHeight(storey), 0};
        Window(m, at, Color::Hex(house.paint), rng);
        if (!house.brick) {
            for (const float x : {-0.82f, 0.82f}) m.Paint(shutter).Panel(at + Vec3{x, 0, 0.04f}, {0.4f, 1.6f});
        }
        // The draw is made only for near houses, so the flag also shifts the random choices that
        // follow.
        if (near && storey == 0 && rng.Range(0, 3) == 0) {
            m.Paint(0xB9683F).Box(at + Vec3{0, -0.76f, 0.2f}, {1.1f, 0.2f, 0.24f}, face::kBack | face::kTop);
            props::Flowers(m, at + Vec3{0, -0.6f, 0.2f}, 1, 0.2f, rng);
        }
    }
    Rooftop(s, walls, house, top, rng);
}

void Awning(SetPiece& s, float width, float top, float reach, Color stripe) {
    MeshBuilder& m = s.plain;
    // Always odd, so both ends get the stripe colour: a width of 5 m gives 6 * 2 + 1 = 13 stripes.
    const int stripes = int(width / 0.8f) * 2 + 1;
    const float step = width / stripes, hem = top - reach * 0.42f;
    for (int i = 0; i < stripes; ++i) {
        const float left = width / 2 - i * step, right = left - step;
        const Color canvas = i % 2 ? kCream : stripe;
        const Vec3 a{left, top, 0}, b{right, top, 0}, c{right, hem, reach}, d{left, hem, reach};
        const Vec3 drop{0, -0.14f, 0}, scallop{step * 0.28f, -0.21f, 0}, mirrored{-scallop.x, scallop.y, 0};
        m.Paint(canvas).Quad(a, b, c, d).Quad(d, c, c + drop, d + drop);
        // The hanging flap narrows to 44% of the stripe at its lowest edge, which makes the
        // scallops.
        m.Quad(d + drop, c + drop, c + scallop, d + mirrored);
        // The same faces again with their corners in the opposite order, so the awning can also be
        // seen from beneath, a little darker.
        m.Paint(canvas.Shaded(0.92f)).Quad(b, a, d, c).Quad(c, d, d + drop, c + drop);
    }
    m.Paint(kIron).Mirror([&] { m.Pipe({{width / 2, hem - 0.1f, 0}, {width / 2, hem, reach}}, 0.015f, 3); });
}

// Unlike a house, a tower is centred on z = 0 as well, so its front is half its depth forward.
void Tower(SetPiece& s, Vec3 size, Color paint, Rng& rng) {
    constexpr float kFloor = 4.2f, kLowestSeen = 10;
    MeshBuilder& m = s.plain;
    m.Paint(paint).Box({0, size.y / 2, 0}, size, face::kBottom | face::kTop | face::kBack);
    m.Paint(paint.Shaded(0.9f))
        .Box({0, size.y + 1.5f, 0}, {size.x * 0.6f, 3, size.z * 0.6f}, face::kBottom | face::kTop);
    // Windows begin 10 m up and stop 2 m short of the roof: a tower of 30 m gets five rows, from
    // 10 to 26.8, and one of 12 m or less gets none.
    for (float y = kLowestSeen; y < size.y - 2; y += kFloor) {
        for (const float column : {-0.3f, 0.f, 0.3f}) {
            const bool lit = rng.Range(0, 3) == 0;
            // The glow is set for dark windows too, since otherwise the last lit one's would carry
            // over.
            m.Paint(lit ? Color::Hex(0xF3E2B8) : paint.Shaded(0.78f)).NightGlow(lit ? 1 : 0);
            m.Panel({size.x * column, y, size.z / 2 + 0.2f}, {size.x * 0.2f, 2});
        }
    }
}

}  // namespace sl::facade
