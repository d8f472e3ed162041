/*
 * Models the inside of a room into a SetPiece, in an owned and a closed form. Both start from
 * Sides, which describes the four walls and tells outer ones from those shared with other rooms.
 * An owned room draws only its outer walls and stays open towards its neighbours; a closed one
 * draws only the shared walls, turned outwards, and fills its volume with a solid block. Walls are
 * built in a local frame that SetPiece::At sets up, whereas floors and ceilings use the level's
 * coordinates directly.
 */
#include "content/level/Rooms.h"

#include "content/level/Palette.h"
#include "content/level/StreetProps.h"

namespace sl {
namespace {

using namespace layout;
using namespace palette;

/// One side of a room. Its frame has the middle of the wall's foot at the origin, and the room towards +Z.
struct Side {
    Vec3 middle;
    float yaw;
    float length;
    /// It is a wall of the building, whatever else is open.
    bool outer;
};

// Storage rooms start at x -13.2, west of the shop's edge at -7; no shop room does.
bool IsStorage(const Room& room) {
    return room.west < kShop.west;
}

/// South first.
std::array<Side, 4> Sides(const Room& room) {
    // A side is outer when it lies exactly on the edge of the whole shop or stock room. The
    // comparison is exact, so the rooms in the layout must repeat the same numbers as the whole.
    // For {3, 9, 3, 11} only the south side is outer.
    const Room& whole = IsStorage(room) ? kStockRoom : kShop;
    const Vec3 c = room.Center();
    const Vec2 size = room.Size();
    return {{{{c.x, 0, room.south}, 0, size.x, room.south == whole.south},
             {{c.x, 0, room.north}, 180, size.x, room.north == whole.north},
             {{room.west, 0, c.z}, 90, size.y, room.west == whole.west},
             {{room.east, 0, c.z}, 270, size.y, room.east == whole.east}}};
}

/// The wall's covering between two X of its frame, from `bottom` up to the ceiling.
void Covering(SetPiece& s, bool storage, float from, float to, float bottom) {
    // The grid hangs from the ceiling, and `cuts` are distances downwards. A full wall has rows at
    // heights 3.4, 2.85, 0.6 and 0, which confines the shading below to bands near floor and
    // ceiling. Above a door, with `bottom` 2.3, the rows are 3.4, 2.85 and 2.3; the cut at 2.8 is
    // left out there because it would pass the lower edge.
    MeshBuilder& m = storage ? s.brick : s.wall;
    std::vector<float> cuts{0, 0.55f};
    if (bottom == 0) cuts.push_back(kCeiling - 0.6f);
    cuts.push_back(kCeiling - bottom);
    const size_t first = m.Mark();
    m.Paint(storage ? Color::Hex(0xFFFCF4) : kWhite).Grid({to, kCeiling, 0}, -kRight, -kUp, {0, to - from}, cuts);
    m.Shade([](const Vertex& v) { return v.position.y < 0.1f              ? 0.84f
                                         : v.position.y > kCeiling - 0.1f ? 0.8f
                                                                          : 1; },
            first);
    s.plain.Paint(storage ? kSteel : kCream)
        .Span({from, kCeiling - 0.1f, 0}, {to, kCeiling, 0.06f}, face::kBack | face::kTop);
    s.Shadow({from, kCeiling - 0.004f, 0}, {to, kCeiling - 0.004f, 0}, kForward * 0.7f, 0.2f);
}

void WallRun(SetPiece& s, bool storage, float from, float to) {
    Covering(s, storage, from, to, 0);
    s.plain.Paint(storage ? kIron : kCream).Span({from, 0, 0}, {to, 0.13f, 0.02f}, face::kBack | face::kBottom);
    // Runs from `to` back to `from`, opposite to the strip under the ceiling, so that this one
    // faces up and that one down.
    s.Shadow({to, 0.003f, 0}, {from, 0.003f, 0}, kForward * 0.6f, 0.26f);
    // The block lies behind the wall's face, so it takes nothing from the room's floor.
    s.Solid({from, 0, -kWallThickness}, {to, kCeiling, 0});
    if (storage) s.plain.Paint(kAmber).Span({from, 1.25f, 0}, {to, 1.35f, 0.006f}, ~face::kFront);
    if (storage) s.brick.Paint(0x6FA8A2).Span({from, 0, 0}, {to, 1.25f, 0.006f}, ~face::kFront);
}

void Posters(SetPiece& s, float from, float to, int firstArt) {
    // A run shorter than 2.6 gets no posters, and the loop's division by `count` is then never
    // reached. A run of 6 gets two, at 1.5 and 4.5 from its start.
    const int count = int((to - from) / 2.6f);
    for (int i = 0; i < count; ++i) {
        props::Poster(s, {Lerp(from, to, (i + 0.5f) / count), 2.42f, 0}, 0.92f, firstArt + i, kWood);
    }
}

void Wall(SetPiece& s, const Side& side, bool storage) {
    const float half = side.length / 2;
    std::vector<Vec2> runs{{-half, half}};
    const auto cut = [&](const Spot& door, float width) {
        // Brings the door into the wall's frame, where z is the distance from its face. Doors are
        // placed mid-wall, so one is found from either side. For the starter room's west wall the
        // stock door lands at x -0.2, z -0.1, and the 8 wide wall becomes the runs -4 to -1 and
        // 0.6 to 4.
        const Vec3 at = glm::inverse(Euler(0, side.yaw, 0)) * (door.position - side.middle);
        if (std::abs(at.z) > kWallThickness || std::abs(at.x) > half) return;
        // Replaces the runs instead of splitting them, so each wall can have one door at most.
        runs = {{-half, at.x - width / 2}, {at.x + width / 2, half}};
        Covering(s, storage, runs[0].y, runs[1].x, kDoorHeight);
        s.Solid({runs[0].y, kDoorHeight, -kWallThickness}, {runs[1].x, kCeiling, 0});
    };
    s.At(side.middle, side.yaw, [&] {
        cut(kStockDoor, kStockDoorWidth);
        cut(kDeliveryDoor, kDeliveryDoorWidth);
        // Starts from the wall's position so that walls differ yet look the same each time. Every
        // run then moves on by three.
        int art = int(std::abs(side.middle.x) + side.middle.z * 2);
        for (const Vec2& run : runs) {
            WallRun(s, storage, run.x, run.y);
            if (!storage) Posters(s, run.x, run.y, art += 3);
        }
        if (storage) s.plain.Paint(0xC2553F).Pipe({{-half, 3, 0.05f}, {half, 3, 0.05f}}, 0.04f);
        // Pilasters hide the joins between the walls of rooms that open at different times.
        s.plain.Paint(storage ? kSteel : kCream.Shaded(0.96f));
        for (const float x : {-half, half}) {
            s.plain.Box({x, kCeiling / 2, 0}, {0.16f, kCeiling, 0.16f}, face::kTop | face::kBottom);
        }
    });
}

/// The inside of the shop front, above and below its glass.
void WindowWall(SetPiece& s, const Side& side) {
    s.At(side.middle, side.yaw, [&] { Covering(s, false, -side.length / 2, side.length / 2, kWindowTop); });
}

/// A pale wash on the ceiling that fades away from a light.
void Halo(MeshBuilder& glass, Vec3 at, Vec3 size) {
    constexpr int kSides = 12;
    constexpr float kReach = 0.75f;
    constexpr Color kWash = Color::Hex(0xFFFDF2);
    const size_t first = glass.Mark();
    // The negative Y scale turns the disc over to face down, and the small drop keeps it clear of
    // the ceiling.
    glass.Push(at - kUp * 0.008f, {}, {size.x / 2 + kReach, -1, size.z / 2 + kReach}).Glow(1);
    glass.Lathe({}, {{1, 0}, {0, 0}}, kSides).Pop();
    int index = 0;
    // Relies on the lathe giving its rim first, as kSides + 1 vertices with the seam doubled:
    // indices 0 to 12 become transparent and the rest opaque.
    glass.Edit([&](Vertex& vertex) { vertex.color = kWash.WithAlpha(index++ > kSides ? 1 : 0); }, first);
}

void CeilingLight(SetPiece& s, Vec3 at, bool storage) {
    MeshBuilder& m = s.plain;
    const Vec3 size = storage ? Vec3{1.5f, 0.08f, 0.2f} : Vec3{1.3f, 0.05f, 0.6f};
    Halo(s.glass, at, size);
    m.Push().Paint(0xDDDCD8).Glow(0.6f).Box(at - kUp * (size.y / 2), size, face::kTop).Pop();
    // Smaller than the casing but centred on its underside, so the lit part shows below it: by
    // 0.015 in the shop and 0.03 in storage.
    m.Push().Paint(0xFFFFFA).Glow(1).Box(at - kUp * size.y, size - Vec3{0.08f, 0.02f, 0.08f}, face::kTop).Pop();
}

glm::ivec2 LightCount(const Room& room) {
    // About one light per 3 units: the 10 by 8 starter room gets 3 by 3. Floor and Ceiling both
    // use this count, which keeps the bright pools under the lamps.
    return glm::round(room.Size() / 3.f);
}

/// Brightest under each of the ceiling's lights.
void Floor(MeshBuilder& m, const Room& room) {
    // Shading is per vertex, so each light needs several cells; with four, a vertex falls right at
    // the middle of each pool.
    const glm::ivec2 cells = LightCount(room) * 4;
    const size_t first = m.Mark();
    m.Plane(room.Center(), room.Size(), cells.x, cells.y);
    const auto pool = [&](const Vertex& v) {
        const Vec2 along = Vec2{v.position.x - room.west, v.position.z - room.south} / room.Size();
        const Vec2 light = glm::abs(glm::sin(along * Vec2(LightCount(room)) * kPi));
        return Lerp(0.88f, 1.f, light.x * light.y);
    };
    m.Shade(pool, first);
}

void Ceiling(SetPiece& s, const Room& room) {
    MeshBuilder& m = s.plain;
    const bool storage = IsStorage(room);
    const Vec2 size = room.Size();
    // Mirrored in Y so that the planes face down. The 0.002 offsets below therefore lower the grid
    // lines into view.
    m.Push(room.Center() + kUp * kCeiling, {}, {1, -1, 1}).Glow(0.5f);
    m.Paint(storage ? 0xD5D8DA : 0xF4EEE4).Plane({}, size);
    if (!storage) {
        m.Paint(0xE2DACE);
        for (float x = -size.x / 2; x < size.x / 2; x += 1) m.Plane({x, 0.002f, 0}, {0.025f, size.y});
        for (float z = -size.y / 2; z < size.y / 2; z += 1) m.Plane({0, 0.002f, z}, {size.x, 0.025f});
    }
    m.Pop();
    const glm::ivec2 lights = LightCount(room);
    for (int i = 0; i < lights.x * lights.y; ++i) {
        // Lights sit in the middles of equal cells, row by row from the south-west. The starter
        // room's first is at about x -5.33, z 4.33.
        const Vec2 at = Vec2{room.west, room.south} + size * (Vec2{i % lights.x, i / lights.x} + 0.5f) / Vec2(lights);
        CeilingLight(s, {at.x, kCeiling, at.y}, storage);
    }
}

void ConcreteFloor(SetPiece& s, const Room& room) {
    Floor(s.paving.Paint(0xBCC2C6).Tile(8), room);
    s.plain.Paint(kAmber);
    for (const float x : {-0.9f, 0.9f}) s.plain.Plane(room.Center() + Vec3{x, 0.002f, 0}, {0.08f, room.Size().y});
}

}  // namespace

void ModelRoom(SetPiece& s, const Room& room) {
    const bool storage = IsStorage(room);
    if (storage) {
        ConcreteFloor(s, room);
    } else {
        Floor(s.floor.Gloss(0.25f), room);
    }
    Ceiling(s, room);
    for (const Side& side : Sides(room)) {
        if (!side.outer) continue;
        // The storage test is needed because the stock room's south wall is at z 3 as well, and
        // that one is a real wall with a door.
        if (!storage && side.middle.z == kShop.south) {
            WindowWall(s, side);
        } else {
            Wall(s, side, storage);
        }
    }
}

void ModelClosedRoom(SetPiece& s, const Room& room) {
    for (Side side : Sides(room)) {
        // Turned about its middle, the wall faces the neighbour and its thickness falls inside the
        // closed room.
        side.yaw += 180;
        if (!side.outer) Wall(s, side, IsStorage(room));
    }
    const Bounds block = room.Volume(0, kCeiling);
    s.Solid(block.min, block.max);
}

}  // namespace sl
