/*
 * Builds car bodies and wheel pairs and keeps them for reuse. A request for a kind and paint runs
 * that kind's maker twice, coarse and then fine; the maker stretches a hull over a few
 * cross-sections, sets the cabin on it and adds the fittings. These steps share one MeshBuilder,
 * whose paint and gloss carry over from one step to the next, so their order matters. Wheels are
 * separate meshes, cut to the same half width and wheel radius as the bodies.
 */
#include "content/models/CarModels.h"

#include <map>

#include "content/models/kit/MeshBuilder.h"

namespace sl {
namespace {

constexpr uint32_t kGlass = 0x2F4F6B, kTrim = 0x2A2F38, kTyre = 0x23262C, kChrome = 0xD9DEE4, kCream = 0xFFF8EC;
constexpr uint32_t kHeadlamp = 0xFFF4CC, kTailLamp = 0xE5303A, kAmber = 0xFFB020;
constexpr float kHalfWidth = 0.86f, kSill = 0.24f;
constexpr float kPaintGloss = 0.55f;

/// A cut across the body, at `z`.
struct Station {
    float z, top, halfWidth = kHalfWidth, bottom = kSill;
};

/// The glazed part: where it begins and ends at the waist and at the roof.
struct Cabin {
    float waist, roof;
    float rear, roofRear, roofFront, front;
    /// The z of the pillars between the side windows.
    std::vector<float> pillars;
};

/// Clockwise as seen from behind.
std::vector<Vec3> Ring(const Station& s) {
    // The six points run down the +X side from the top to the sill. The top must be more than 0.3
    // above the bottom, or the corners at top - 0.2 and bottom + 0.1 would cross.
    const Vec2 rightHalf[] = {{s.halfWidth - 0.3f, s.top},          {s.halfWidth - 0.12f, s.top - 0.02f},
                              {s.halfWidth - 0.03f, s.top - 0.08f}, {s.halfWidth, s.top - 0.2f},
                              {s.halfWidth, s.bottom + 0.1f},       {s.halfWidth - 0.08f, s.bottom}};
    std::vector<Vec3> ring;
    for (const Vec2& point : rightHalf) ring.emplace_back(point, s.z);
    // Walks the same points backwards with x negated, which makes one loop of twelve. The test
    // comes before the decrement, so the unsigned index runs from 5 to 0 without wrapping.
    for (size_t i = std::size(rightHalf); i-- > 0;) ring.emplace_back(-rightHalf[i].x, rightHalf[i].y, s.z);
    return ring;
}

/// A skin over stations that run from the tail to the nose, with both ends rounded off.
void Hull(MeshBuilder& m, std::vector<Station> stations) {
    // Shrinks a cut while moving it along z. The hatchback's tail at z -1.62 with top 0.98, moved
    // by -0.18 and drawn in by 0.13, gets z -1.80, top 0.91, half width 0.73 and bottom 0.29.
    const auto drawnIn = [](Station s, float along, float by) {
        return Station{s.z + along, s.top - by * 0.55f, s.halfWidth - by, s.bottom + by * 0.4f};
    };
    // Copies, because the inserts below change which stations are first and last and may move the
    // vector's storage.
    const Station tail = stations.front(), nose = stations.back();
    stations.insert(stations.begin(), {drawnIn(tail, -0.18f, 0.13f), drawnIn(tail, -0.12f, 0.04f)});
    stations.insert(stations.end(), {drawnIn(nose, 0.12f, 0.04f), drawnIn(nose, 0.18f, 0.13f)});

    // Rows are read from the nose back to the tail, against the order of the stations. The winding
    // of the skin depends on this direction.
    m.Loft(int(stations.size()), int(Ring(nose).size()), true,
           [&](int row, int column) { return Ring(stations[stations.size() - 1 - row])[column]; });
    // Closes each end with a fan of ten triangles from the first point, which works because the
    // ring is convex. The nose swaps two corners so that its faces point the other way.
    const std::vector<Vec3> back = Ring(stations.front()), ahead = Ring(stations.back());
    for (size_t i = 2; i < back.size(); ++i)
        m.Triangle(back[0], back[i - 1], back[i]).Triangle(ahead[0], ahead[i], ahead[i - 1]);
}

/// The box that a far body has in place of a bevelled one.
void Block(MeshBuilder& m, bool near, Vec3 center, Vec3 size, float bevel) {
    near ? m.BevelBox(center, size, bevel) : m.Box(center, size);
}

// The panes are plain quads that lean inwards, from 0.73 off the middle at the waist to 0.61 at
// the roof. Pillars and a roof slab then cover their edges.
void Greenhouse(MeshBuilder& m, const Cabin& c, uint32_t paint, uint32_t roofPaint, bool near) {
    constexpr float kLow = kHalfWidth - 0.13f, kHigh = kHalfWidth - 0.25f, kPillar = 0.05f;
    // Sinks the foot of the glass into the hull, whose top falls towards the nose. At the front of
    // the van's cabin the hull is down to about 1.08 from 1.1, and the glass starts at 1.06.
    const float waist = c.waist - 0.04f;
    const Vec3 rear(kLow, waist, c.rear), front(kLow, waist, c.front);
    const Vec3 roofRear(kHigh, c.roof, c.roofRear), roofFront(kHigh, c.roof, c.roofFront);
    const Vec3 flip(-1, 1, 1);

    // The hull is already in the builder; the mark keeps the shading below to the glass.
    const size_t glass = m.Mark();
    m.Paint(kGlass)
        .Gloss(1)
        .Quad(roofFront, roofFront * flip, front * flip, front)
        .Quad(roofRear * flip, roofRear, rear, rear * flip);
    m.Mirror([&] { m.Quad(roofRear, roofFront, front, rear); });
    // The sky shows in the upper part of the panes.
    m.Shade([&](const Vertex& v) { return Lerp(0.8f, 2.f, InverseLerp(waist, c.roof, v.position.y)); }, glass);

    // Gloss drops from the glass's 1 back to that of paint, for the pillars here and the roof
    // after them.
    m.Gloss(kPaintGloss).Mirror([&] {
        const int sides = near ? 6 : 4;
        m.Paint(paint).Tube(front, roofFront, kPillar, sides).Taper(rear, roofRear, kPillar * 1.6f, kPillar, sides);
        for (const float z : c.pillars) m.Tube({kLow - 0.02f, waist, z}, {kHigh - 0.02f, c.roof, z}, kPillar, sides);
        const Vec3 mirror(kHalfWidth + 0.04f, waist + 0.11f, c.front - 0.22f);
        Block(m, near, mirror, {0.2f, 0.13f, 0.09f}, 0.03f);
        // Leaves the callback, not the function: a far car still gets its roof below.
        if (!near) return;
        m.Paint(kTrim).Tube({kLow - 0.02f, waist, mirror.z}, mirror, 0.025f, 4);
        // Each door's seam and handle.
        for (const float z : c.pillars) {
            // The seam stands 0.003 proud of the hull's widest part, so the two do not share a
            // plane and flicker.
            m.Paint(Color::Hex(paint).Shaded(0.55f))
                .Span({kHalfWidth - 0.01f, kSill + 0.12f, z - 0.008f},
                      {kHalfWidth + 0.003f, waist - 0.16f, z + 0.008f});
            m.Paint(kChrome).Box({kHalfWidth, waist - 0.19f, z + 0.18f}, {0.04f, 0.035f, 0.17f});
        }
    });
    // Overhangs the roof line by 0.09 at front and back and tops it by 0.07: the hatchback's 1.48
    // becomes 1.55, its size.y.
    Block(m.Paint(roofPaint), near, {0, c.roof + 0.02f, (c.roofRear + c.roofFront) / 2},
          {2 * kHigh + 0.14f, 0.1f, c.roofFront - c.roofRear + 0.18f}, 0.045f);
}

/// Lamps, bumpers, plates and wheel arches.
void Fittings(MeshBuilder& m, const CarModel& car, float lampHeight, bool near) {
    // The makers' outermost stations lie 0.18 short of this, the length that Hull adds: 2.02 +
    // 0.18 is half the saloon's 4.4. Change one without the other and the lamps and bumpers float
    // or sink in.
    const float end = car.size.z / 2;
    Block(m.Gloss(0.1f).Paint(kTrim), near, {0, lampHeight - 0.03f, end - 0.01f}, {0.62f, 0.15f, 0.06f}, 0.02f);
    for (const float side : {-1.f, 1.f}) {
        // Centred 0.09 inside the end and 0.3 deep, the bumper juts 0.06 past it, and the plate
        // 0.07. CarModel's size does not count them.
        Block(m.Paint(kTrim), near, {0, 0.36f, side * (end - 0.09f)}, {2 * kHalfWidth - 0.04f, 0.17f, 0.3f}, 0.06f);
        m.Paint(kCream).Box({0, 0.38f, side * (end + 0.06f)}, {0.42f, 0.1f, 0.02f});
    }
    m.Mirror([&] {
        const int stones = near ? 10 : 5;
        std::vector<Vec2> arch;
        for (int i = 0; i <= stones; ++i) {
            // Sweeps past a half circle so that the arch's feet drop below the axle: 0.415 *
            // sin(-0.2) is -0.08, which puts them at height 0.26, just above the sill.
            const float angle = Lerp(-0.2f, kPi + 0.2f, float(i) / float(stones));
            arch.push_back(Vec2(std::cos(angle), std::sin(angle)) * (kCarWheelRadius + 0.075f));
        }
        for (const float z : {-car.axleOffset, car.axleOffset}) {
            // The hull has no openings for the wheels. This dark shape, turned to face sideways,
            // passes for one.
            m.Push({kHalfWidth - 0.06f, kCarWheelRadius, z}, {0, 90, 0}).Paint(0x15181D).Extrude({}, arch, 0.15f).Pop();
        }
        m.Paint(kTrim).Box({0.56f, lampHeight + 0.05f, 0.05f - end}, {0.38f, 0.19f, 0.11f});
        m.Push().Gloss(0.8f).NightGlow(1);
        m.Paint(kHeadlamp).Ellipsoid({0.54f, lampHeight, end - 0.03f}, {0.15f, 0.105f, 0.08f}, near ? 8 : 4);
        // Smaller than its trim but 0.03 deeper, so the lamp shows in front of it.
        Block(m.Paint(kTailLamp), near, {0.56f, lampHeight + 0.05f, 0.05f - end}, {0.32f, 0.14f, 0.14f}, 0.03f);
        m.Paint(kAmber).Box({kHalfWidth - 0.01f, lampHeight - 0.06f, end - 0.26f}, {0.03f, 0.05f, 0.1f}).Pop();
    });
}

CarModel Hatchback(MeshBuilder& m, uint32_t paint, bool near) {
    const CarModel car{.size = {2 * kHalfWidth, 1.55f, 3.6f}, .axleOffset = 1.1f};
    Hull(m, {{-1.62f, 0.98f}, {0.85f, 0.96f}, {1.3f, 0.92f}, {1.62f, 0.86f}});
    Greenhouse(m, {0.96f, 1.48f, -1.58f, -1.25f, 0.3f, 0.9f, {-0.4f}}, paint, kCream, near);
    Fittings(m, car, 0.66f, near);
    return car;
}

CarModel Saloon(MeshBuilder& m, uint32_t paint, bool near) {
    const CarModel car{.size = {2 * kHalfWidth, 1.5f, 4.4f}, .axleOffset = 1.35f};
    Hull(m, {{-2.02f, 0.92f}, {-1.4f, 0.96f}, {0.9f, 0.94f}, {1.6f, 0.9f}, {2.02f, 0.83f}});
    Greenhouse(m, {0.94f, 1.42f, -1.45f, -0.9f, 0.35f, 1, {-0.2f}}, paint, paint, near);
    // Ends 0.9 from the middle, just short of the wheel arch, which starts at 1.35 - 0.415 =
    // 0.935.
    m.Paint(kChrome).Mirror([&] { m.Box({kHalfWidth, 0.45f, 0}, {0.03f, 0.035f, 1.8f}); });
    Fittings(m, car, 0.64f, near);
    return car;
}

CarModel Van(MeshBuilder& m, uint32_t paint, bool near) {
    const CarModel car{.size = {2 * kHalfWidth, 2.15f, 4.5f}, .axleOffset = 1.42f};
    Hull(m, {{-2.07f, 1.1f}, {1.5f, 1.1f}, {1.85f, 1.04f}, {2.07f, 0.96f}});
    Greenhouse(m, {1.1f, 1.78f, 0.2f, 0.2f, 1.1f, 1.6f, {0.42f}}, paint, paint, near);
    // Reaches forward to z 0.33, so it swallows the cab's upright back pane at 0.2, and up to
    // 2.15, the van's size.y.
    Block(m.Paint(kCream), near, {0, 1.53f, -0.95f}, {2 * kHalfWidth + 0.06f, 1.24f, 2.56f}, 0.1f);
    m.Mirror([&] {
        // A baker's livery: a band, and a loaf in a roundel.
        m.Paint(paint).Box({kHalfWidth + 0.03f, 1.16f, -0.95f}, {0.012f, 0.1f, 2.34f});
        m.Push({kHalfWidth + 0.02f, 1.66f, -0.95f}, {0, 0, -90}).Cylinder({}, 0.34f, 0.02f, near ? 16 : 8).Pop();
        m.Push({kHalfWidth + 0.04f, 1.66f, -0.95f}, {25, 0, 0})
            .Paint(0xF3C77E)
            .Ellipsoid({}, {0.02f, 0.11f, 0.25f}, near ? 10 : 5);
        // These cuts are placed in the loaf's tilted frame, so they must come before the Pop
        // below.
        for (const float z : {-0.1f, 0.f, 0.1f}) m.Paint(0xB9772F).Box({0.015f, 0.01f, z}, {0.02f, 0.11f, 0.025f});
        Block(m.Pop().Paint(kGlass), near, {0.38f, 1.7f, -2.23f}, {0.56f, 0.42f, 0.03f}, 0.012f);
    });
    m.Paint(kTrim).Box({0, 1.5f, -2.23f}, {0.015f, 1.05f, 0.01f});
    Fittings(m, car, 0.72f, near);
    return car;
}

CarModel Pickup(MeshBuilder& m, uint32_t paint, bool near) {
    const CarModel car{.size = {2 * kHalfWidth, 1.7f, 4.5f}, .axleOffset = 1.4f};
    // The two stations 0.05 apart make the step from the bed at 0.92 up to the cab at 1.06.
    Hull(m, {{-2.07f, 0.92f}, {-0.45f, 0.92f}, {-0.4f, 1.06f}, {1.1f, 1.06f}, {1.75f, 1.03f}, {2.07f, 0.98f}});
    Greenhouse(m, {1.06f, 1.62f, -0.35f, -0.25f, 0.7f, 1.15f, {-0.05f}}, paint, kCream, near);
    Block(m.Paint(paint), near, {0, 0.96f, -2.14f}, {2 * kHalfWidth - 0.1f, 0.3f, 0.1f}, 0.03f);
    m.Mirror([&] { Block(m, near, {kHalfWidth - 0.06f, 0.94f, -1.29f}, {0.12f, 0.34f, 1.76f}, 0.035f); });
    // Lies 0.005 above the hull's top, so that the bed's floor wins over the paint beneath it.
    m.Gloss(0).Paint(kTrim).Plane({0, 0.925f, -1.28f}, {1.5f, 1.66f});
    // Crates for the market.
    const std::pair<Vec3, uint32_t> crates[] = {
        {{-0.36f, 1.1f, -0.85f}, 0xE5484D}, {{0.36f, 1.1f, -0.9f}, 0x7BBF3F}, {{0.1f, 1.1f, -1.62f}, 0xFF9A1F}};
    for (const auto& [at, fruit] : crates) {
        Block(m.Paint(0xC99A5B), near, at, {0.62f, 0.34f, 0.6f}, 0.02f);
        m.Paint(fruit);
        for (int i = 0; i < 4; ++i) {
            // Integer division and remainder spread four fruits two by two: i = 1 gives x 0.13, z
            // -0.13. Their centres lie 0.02 above the top of the solid crate, which hides nearly
            // half of each.
            m.Sphere(at + Vec3(i % 2 * 0.26f - 0.13f, 0.19f, i / 2 * 0.26f - 0.13f), 0.135f, near ? 6 : 4);
        }
    }
    Fittings(m, car, 0.74f, near);
    return car;
}

}  // namespace

// The reference stays valid through later calls: a std::map does not move its entries when it
// grows, and nothing here erases them.
const CarModel& CarModelOf(CarKind kind, uint32_t paint) {
    static std::map<std::pair<CarKind, uint32_t>, CarModel> models;
    CarModel& car = models[{kind, paint}];
    // A new key starts with an empty entry, whose null body marks it as not yet built.
    if (!car.body) {
        // Indexed by the value of CarKind, so the order must match the enum: Van is 2, the third
        // maker.
        constexpr std::array kMakers{Hatchback, Saloon, Van, Pickup};
        const auto build = [&](bool near) {
            MeshBuilder m;
            car = kMakers.at(size_t(kind))(m.Paint(paint).Gloss(kPaintGloss), paint, near);
            return m.ShadeByHeight(kSill, 0.7f, 0.72f).Build();
        };
        // Each build overwrites the whole of `car` with a maker's result, whose meshes are null.
        // The far body therefore waits in a local until the near build is done; stored at once, it
        // would be lost.
        MeshPtr farBody = build(false);
        car.body = build(true);
        car.farBody = std::move(farBody);
    }
    return car;
}

// Keeps the radius, width and position of AxleMesh's tyres, so that swapping the two does not
// shift the wheels.
const MeshPtr& FarAxleMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        m.Mirror([&] {
            m.Push({kHalfWidth - 0.19f, 0, 0}, {0, 0, -90}).Paint(kTyre).Cylinder({}, kCarWheelRadius, 0.24f, 10);
            m.Paint(kChrome).Disc({0, 0.25f, 0}, 0.2f, 8).Pop();
        });
        return m.Build();
    }();
    return mesh;
}

const MeshPtr& AxleMesh() {
    static const MeshPtr mesh = [] {
        constexpr float kR = kCarWheelRadius;
        MeshBuilder m;
        m.Mirror([&] {
            m.Push({kHalfWidth - 0.19f, 0, 0}, {0, 0, -90});
            // The profile is radius against distance outwards, from the inner face to the rim. It
            // stops at 0.21, 0.24, where the chrome profile starts, so no gap shows between them.
            m.Paint(kTyre).Lathe({}, {{0, 0}, {kR, 0}, {kR, 0.19f}, {kR - 0.05f, 0.24f}, {0.21f, 0.24f}}, 14);
            m.Paint(kChrome)
                .Gloss(0.7f)
                .Lathe({}, {{0.21f, 0.24f}, {0.18f, 0.225f}, {0.06f, 0.235f}, {0, 0.26f}}, 14)
                .Paint(kTrim);
            // Five dark spots, 72 degrees apart. At radius 0.125 the chrome is about 0.230 out, so
            // 0.236 keeps them just in front of it.
            for (int i = 0; i < 5; ++i) m.Disc(Euler(0, i * 72.f, 0) * Vec3(0.125f, 0.236f, 0), 0.036f, 6);
            m.Pop();
        });
        return m.Build();
    }();
    return mesh;
}

}  // namespace sl
