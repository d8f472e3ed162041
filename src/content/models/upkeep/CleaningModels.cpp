/*
 * Builds the meshes of a bin and its lid, a wheeled bucket, a mop and four kinds of litter. The
 * functions that return a DetailedMesh hold it in a static local, so Joinery::Make runs on the
 * first call and later callers share the result. Tub, Rim and Wheel serve both bin and bucket, and
 * `m.detailed` decides how many sides and small parts a version gets. The litter makers fill a
 * plain MeshBuilder instead, and LitterMesh picks one by kind and caches what it builds.
 */
#include "content/models/upkeep/CleaningModels.h"

namespace sl {
namespace {

constexpr Color kBinGreen = Color::Hex(0x2E9E5B), kBinLid = Color::Hex(0x1F7A48), kRubber = Color::Hex(0x2A2F38);
constexpr Color kYellow = Color::Hex(0xFFC21F), kBlue = Color::Hex(0x3D8BFD), kSteel = Color::Hex(0xC9D0D8);
constexpr Color kPaper = Color::Hex(0xFFF8EC), kRed = Color::Hex(0xE5484D);

/// Three arrows that chase each other, facing +Z.
void RecyclingMark(Joinery& m, Vec3 center, float size) {
    // The arrow is drawn once at unit size, its bar 0.55 below the middle, and turned by 0, 120
    // and 240 degrees. The head starts at x = 0.2, within the end of the bar, so no gap shows.
    for (int arrow = 0; arrow < 3; ++arrow) {
        m.Push(center, {0, 0, arrow * 120.f}, Vec3(size)).Paint(kPaper).Panel({-0.2f, -0.55f, 0}, {0.85f, 0.26f});
        m.Triangle({0.2f, -0.25f, 0}, {0.2f, -0.85f, 0}, {0.68f, -0.55f, 0}).Pop();
    }
}

// The turn lays the cylinder's +Y along +X, so `hub` is the middle of the inner face and the steel
// cap sits just beyond the outer one.
void Wheel(Joinery& m, Vec3 hub, float radius, float width) {
    m.Push(hub, {0, 0, -90}).Paint(kRubber).Cylinder({}, radius, width, m.detailed ? 14 : 7);
    m.Paint(kSteel).Disc({0, width + 0.002f, 0}, radius * 0.45f, 8).Pop();
}

/// A square-ish tub that widens towards its open top, with an inside.
void Tub(Joinery& m, Color color, Vec2 size, float bottom, float top, float taper) {
    const std::vector<Vec2> outline = RoundedOutline(size, 0.08f, m.detailed ? 3 : 1);
    const auto skin = [&](float from, float to, float inset) {
        m.Loft(2, int(outline.size()), true, [&](int row, int column) {
            const float y = row ? to : from;
            // The outline has its full size at `top` and shrinks to `taper` at `bottom`: a side of
            // 0.64 with a taper of 0.8 is 0.512 wide at the foot.
            const Vec2 point = outline[column] * Lerp(taper, 1.f, InverseLerp(bottom, top, y)) * inset;
            return Vec3(point.x, y, point.y);
        });
    };
    m.Paint(color).Gloss(0.35f);
    // Going from top to bottom here and from bottom to top below winds the faces opposite ways, so
    // one skin shows from outside and the other from inside. The inner one is 3% smaller, which
    // keeps the two from coinciding.
    skin(top, bottom, 1);
    m.Paint(color.Shaded(0.55f));
    skin(bottom, top, 0.97f);
    m.Push({0, bottom, 0}, {90, 0, 0}).Extrude({}, RoundedOutline(size * taper, 0.07f, 1), 0.01f).Pop();
}

void Rim(Joinery& m, Color color, Vec2 size, float y, float thickness) {
    for (const float side : {-1.f, 1.f}) {
        // For a width of 0.7 and a thickness of 0.07, side 1 runs from 0.28 to 0.35 and side -1
        // from -0.35 to -0.28. The inner edge is the lower corner on one side and the upper on the
        // other, hence the min and max below.
        const Vec2 half = size / 2.f * side, inner = half - thickness * side;
        m.Block(color, {-size.x / 2, y - thickness, std::min(half.y, inner.y)},
                {size.x / 2, y, std::max(half.y, inner.y)});
        m.Block(color, {std::min(half.x, inner.x), y - thickness, -size.y / 2},
                {std::max(half.x, inner.x), y, size.y / 2});
    }
}

// The profiles meet end to end, split only where the colour changes. The closing edit bends the
// lying can along its length: the middle moves 0.02 towards +Z, while the ends at x = 0.09 move by
// 0.02 - 0.027 = -0.007.
void Can(MeshBuilder& m) {
    m.Push({-0.09f, 0, 0}, {0, 0, -90}).Gloss(0.7f).Smooth(false);
    m.Paint(kSteel)
        .Lathe({}, {{0, 0}, {0.04f, 0}, {0.05f, 0.014f}}, 8)
        .Lathe({}, {{0.05f, 0.166f}, {0.04f, 0.18f}, {0, 0.176f}}, 8);
    m.Paint(kRed)
        .Lathe({}, {{0.05f, 0.014f}, {0.05f, 0.05f}, {0.04f, 0.075f}}, 8)
        .Lathe({}, {{0.045f, 0.115f}, {0.05f, 0.13f}, {0.05f, 0.166f}}, 8);
    m.Paint(kPaper).Lathe({}, {{0.04f, 0.075f}, {0.034f, 0.092f}, {0.045f, 0.115f}}, 8).Pop();
    // Trodden on.
    m.Edit([](Vertex& v) { v.position.z += 0.02f - std::abs(v.position.x) * 0.3f; });
}

void BananaPeel(MeshBuilder& m) {
    m.Paint(0xFFD43B).Taper({0, -0.03f, 0}, {0.01f, 0.025f, 0}, 0.036f, 0.02f, 6);
    m.Paint(0x6B4A22).Taper({0.01f, 0.025f, 0}, {0.025f, 0.055f, 0}, 0.012f, 0.009f, 5);
    for (const float yaw : {10.f, 95.f, 190.f, 285.f}) {
        // The outer push chooses the direction of the flap, the inner one moves it outwards and
        // tips it. Both stay open until the two pops at the end of the loop.
        m.Push({}, {0, yaw, 0})
            .Push({0, -0.028f, 0.07f}, {16, 0, 0})
            .Paint(0xFFD43B)
            .Ellipsoid({}, {0.03f, 0.011f, 0.08f}, 6);
        m.Paint(0x8A6A2A).Box({0, 0.002f, 0.072f}, {0.016f, 0.008f, 0.018f}).Pop().Pop();
    }
}

void PaperCup(MeshBuilder& m) {
    m.Push({-0.1f, 0, 0}, {0, 0, -90}).Paint(kPaper).Cone({}, 0.04f, 0.056f, 0.16f, 9);
    // The band follows the slope of the cup 0.002 outside it: the cup is 0.045 in radius where the
    // band starts at 0.047, and 0.051 where it ends at 0.053.
    m.Paint(0x12877A)
        .Cone({0, 0.05f, 0}, 0.047f, 0.053f, 0.06f, 9)
        .Paint(kRubber)
        .Cylinder({0, 0.16f, 0}, 0.06f, 0.014f, 9);
    m.Paint(kRed).Tube({0, 0.17f, 0}, {0.015f, 0.23f, 0.01f}, 0.006f, 4).Pop();
}

void SnackBag(MeshBuilder& m) {
    m.Smooth(false).Gloss(0.7f).Paint(0x7B4FD8).Ellipsoid({}, {0.095f, 0.036f, 0.12f}, 7);
    // Thicker than the bag, 0.042 against 0.036, but narrower, so it breaks through as a round
    // patch above and below.
    m.Paint(kYellow).Ellipsoid({0, 0.002f, 0}, {0.052f, 0.042f, 0.052f}, 6);
    for (const float side : {-1.f, 1.f})
        m.Push({0, 0, side * 0.105f}, {side * 14, side * 8, 0}).Paint(kSteel).Box({}, {0.16f, 0.008f, 0.04f}).Pop();
    m.Edit([](Vertex& v) { v.position.y += 0.009f * std::sin(v.position.x * 70 + v.position.z * 45); });
}

}  // namespace

const DetailedMesh& BinMesh() {
    static const DetailedMesh mesh = Joinery::Make([](Joinery& m) {
        Tub(m, kBinGreen, {0.64f, 0.64f}, 0.05f, kBinLidHeight, 0.8f);
        Rim(m, kBinGreen.Shaded(0.9f), {0.7f, 0.7f}, kBinLidHeight, 0.07f);
        m.Mirror([&] {
            // The hub is as high as the wheel's radius, so the wheel touches the ground; the block
            // holds up the front.
            Wheel(m, {0.27f, 0.13f, -0.22f}, 0.13f, 0.06f);
            m.Block(kRubber, {0.13f, 0, 0.13f}, {0.21f, 0.06f, 0.21f});
        });
        // It leans with the front.
        m.Push({0, 0.56f, 0.295f}, {4, 0, 0});
        // The front widens by 0.064 over a height of 0.93, which is about 4 degrees. At this
        // height it lies at z = 0.291, so the mark floats 0.004 before it. A change to the tub's
        // size or taper moves the front away from these numbers.
        RecyclingMark(m, {}, 0.19f);
        m.Pop().ShadeByHeight(0, 0.5f);
    });
    return mesh;
}

const DetailedMesh& BinLidMesh() {
    static const DetailedMesh mesh = Joinery::Make([](Joinery& m) {
        m.Gloss(0.35f);
        m.Block(kBinLid, {-0.36f, 0, -0.36f}, {0.36f, 0.045f, 0.36f}, 0.02f);
        m.Block(kBinLid.Shaded(1.12f), {-0.28f, 0.03f, -0.28f}, {0.28f, 0.075f, 0.28f}, 0.02f);
        // Both ends of the handle start at 0.06, inside the raised panel that reaches 0.075.
        m.Paint(kYellow).Pipe(
            {{-0.11f, 0.06f, 0.2f}, {-0.09f, 0.115f, 0.2f}, {0.09f, 0.115f, 0.2f}, {0.11f, 0.06f, 0.2f}}, 0.015f);
    });
    return mesh;
}

const DetailedMesh& BucketMesh() {
    static const DetailedMesh mesh = Joinery::Make([](Joinery& m) {
        Tub(m, kYellow, {0.5f, 0.38f}, 0.07f, 0.38f, 0.84f);
        Rim(m, kYellow, {0.54f, 0.42f}, 0.39f, 0.05f);
        // Gloss stays in force for whatever follows, so it is put back after the water.
        m.Paint(0x8FD6F2).Gloss(0.9f).Plane({0, 0.3f, 0}, {0.44f, 0.32f}).Gloss(0.3f);
        m.Mirror([&] {
            for (const float z : {-0.12f, 0.12f}) Wheel(m, {0.16f, 0.04f, z}, 0.04f, 0.03f);
        });
        // The wringer, and its lever.
        m.Block(Color::Hex(0x59626E), {0.11f, 0.3f, -0.17f}, {0.25f, 0.46f, 0.17f}, 0.02f);
        m.Paint(kSteel)
            .Tube({0.2f, 0.45f, -0.13f}, {0.25f, 0.68f, -0.13f}, 0.011f)
            .Paint(kRubber)
            .Tube({0.242f, 0.64f, -0.13f}, {0.264f, 0.74f, -0.13f}, 0.018f);
        // Matches the slope of the bucket's front, 0.03 over 0.31 or about 5.6 degrees, and stays
        // 0.004 before it.
        m.Push({0, 0.215f, 0.178f}, {5.6f, 0, 0});
        m.Dot(kBlue, {0, -0.015f, 0}, 0.045f);
        m.Triangle({0, 0.075f, 0}, {-0.04f, 0.006f, 0}, {0.04f, 0.006f, 0}).Pop();
        if (m.detailed) {
            for (const Vec3& at : {Vec3(-0.17f, 0.3f, 0.1f), Vec3(-0.1f, 0.3f, 0.12f), Vec3(0.05f, 0.3f, 0.1f)})
                m.Paint(kWhite).Sphere(at, 0.035f, 6);
        }
        m.ShadeByHeight(0, 0.25f);
    });
    return mesh;
}

const DetailedMesh& MopMesh() {
    static const DetailedMesh mesh = Joinery::Make([](Joinery& m) {
        const float bottom = kMopExtent.min.y, neck = bottom + kMopHeadHeight;
        m.Paint(kSteel).Gloss(0.6f).Cylinder({0, neck, 0}, 0.015f, kMopExtent.max.y - neck, 8);
        m.Paint(kBlue).Gloss(0.3f).Cylinder({0, -0.3f, 0}, 0.021f, 0.2f, 8).Cylinder({0, 0.1f, 0}, 0.021f, 0.15f, 8);
        m.Cone({0, neck - 0.03f, 0}, 0.06f, 0.02f, 0.09f, 10).Gloss(0);
        m.Paint(0xDDD6C6).Cone({0, bottom + 0.03f, 0}, 0.095f, 0.045f, kMopHeadHeight - 0.05f, 8);
        // Sixteen strands of 22.5 degrees close the circle. The coarse mesh skips the loop and
        // keeps just the cone.
        for (int strand = 0; m.detailed && strand < 16; ++strand) {
            // Remainders vary the strands without chance, so the mesh comes out the same each
            // time. Strand 7 splays by 0.115 + 0.012 = 0.127 and ends 3 * 0.012 = 0.036 above the
            // bottom.
            const float splay = 0.115f + strand % 3 * 0.012f, end = bottom + strand * 5 % 4 * 0.012f;
            m.Push({}, {0, strand * 22.5f, 0}).Paint(strand % 4 ? kPaper : Color::Hex(0x9CC7FF));
            m.Pipe({{0, neck - 0.02f, 0.04f}, {0, neck - 0.09f, 0.08f}}, 0.016f, 5)
                .Taper({0, neck - 0.085f, 0.079f}, {0.015f, end, splay}, 0.017f, 0.013f, 5)
                .Pop();
        }
    });
    return mesh;
}

const MeshPtr& LitterMesh(Litter kind) {
    static std::array<MeshPtr, 4> meshes;
    // An empty slot means that this kind has not been built yet. `at` throws for a value outside
    // the enum, before the unchecked index below can be reached.
    MeshPtr& mesh = meshes.at(size_t(kind));
    if (!mesh) {
        // The order must follow the Litter enum, whose value is the index.
        constexpr std::array kMakers{Can, BananaPeel, PaperCup, SnackBag};
        MeshBuilder m;
        kMakers[size_t(kind)](m);
        mesh = m.Build();
    }
    return mesh;
}

}  // namespace sl
