/*
 * Builds the fridge, its door, the chest freezer and its lid, and computes the boxes that describe
 * the fridge's outline. Each cabinet is laid out by a function that Joinery::Make runs for near
 * and far. Glass goes into a MeshBuilder of its own, because it needs another material, and is
 * returned beside its frame in a GlazedMesh. The meshes are built on first use and kept, while the
 * boxes are computed on each call from the same constants, so a changed constant moves both.
 */
#include "content/models/furniture/CoolerModels.h"

#include "content/models/furniture/ShelfModel.h"

namespace sl {

namespace {

constexpr Color kEnamel = Color::Hex(0xF3F6F9);
constexpr Color kIce = Color::Hex(0xDDF1FC);
constexpr Color kChill = Color::Hex(0x3D8BFD);
constexpr Color kDeepFrost = Color::Hex(0x2458B8);
constexpr Color kRubber = Color::Hex(0x26354A);
constexpr Color kSteel = Color::Hex(0xCFD8E0);

constexpr float kFridgeWall = 0.04f;
constexpr float kFridgeBack = -0.25f, kFridgeRear = -0.31f, kFridgeFront = 0.26f;
constexpr float kFridgeHeight = 2.06f;
constexpr float kDoorHeight = 1.58f;
/// The widest bevel on the cabinet's blocks.
constexpr float kBevel = 0.025f;

/// A pane in X and Y, seen from both sides, with two streaks of reflection.
void AddPane(MeshBuilder& m, Vec2 size) {
    for (const float yaw : {0.f, 180.f}) {
        m.Push({}, {0, yaw, 0}).Gloss(1).Glow(0.5f).Paint(Color::Hex(0xBFE6FA, 0.13f)).Panel({}, size);
        const float half = size.x / 2, rise = size.y * 0.22f;
        m.Paint(kWhite.WithAlpha(0.13f));
        for (const Vec2& streak : {Vec2{0.08f, 0.09f}, Vec2{-0.04f, 0.025f}}) {
            // A streak gives its top edge and its thickness as shares of the pane's height. On a
            // pane 1 high the first has its top at 0.08 and its bottom at -0.01, and both edges
            // climb by 0.22 across the width.
            const float top = streak.x * size.y, bottom = top - streak.y * size.y;
            m.Quad({half, top, 0.002f}, {-half, top + rise, 0.002f}, {-half, bottom + rise, 0.002f},
                   {half, bottom, 0.002f});
        }
        m.Pop();
    }
}

/// Four bars in X and Y, around the origin.
void AddFrame(Joinery& m, Color color, Vec2 size, float bar) {
    const Vec2 half = size / 2.f;
    for (const float side : {-1.f, 1.f}) {
        m.Block(color, {side * half.x, -half.y, -0.018f}, {side * (half.x - bar), half.y, 0.018f}, 0.007f);
        // The crossbars fill the space between the uprights, so their ends are hidden and left
        // out; they are also 2 mm thinner on each face. For side = 1 the corners come in reverse
        // order in Y, so Span has to take them either way round.
        m.Paint(color).Span({bar - half.x, side * half.y, -0.016f}, {half.x - bar, side * (half.y - bar), 0.016f},
                            face::kLeft | face::kRight);
    }
}

void AddVent(Joinery& m, Vec3 center, float width) {
    if (!m.detailed) return;
    for (int slat = -1; slat <= 1; ++slat) m.Panel(center + kUp * (slat * 0.032f), {width, 0.013f});
}

void DescribeFridge(Joinery& m, int bays) {
    using namespace fridge;
    // For two bays inner is 0.62 and outer 0.68: the wall is kFridgeWall thick outside the bays
    // and reaches 0.02 into the outermost one.
    const float inner = bays * kBayWidth / 2 - 0.02f, outer = bays * kBayWidth / 2 + kFridgeWall;
    const float sill = kHinge.y - kDoorHeight / 2, lintel = kHinge.y + kDoorHeight / 2;
    m.Gloss(0.45f);
    m.Block(kRubber, {-outer + 0.01f, 0, kFridgeRear + 0.01f}, {outer - 0.01f, sill, kFridgeFront + 0.02f});
    m.Mirror([&] { m.Block(kEnamel, {inner, sill - 0.01f, kFridgeRear}, {outer, lintel + 0.02f, kFridgeFront}); });
    const Bounds back = Back(bays);
    // Takes its shape from Back(), so the panel drawn and the box that callers get cannot drift
    // apart. That box is flat in Z, so dropping the axis loses nothing.
    m.Paint(kEnamel.Shaded(0.9f)).Push(back.Center(), {0, 180, 0}).Panel({}, Vec2(back.Size())).Pop();
    m.Block(kEnamel, {-outer, lintel, kFridgeRear}, {outer, kFridgeHeight, kFridgeFront + 0.04f}, kBevel);
    m.Paint(0x0F1824);
    AddVent(m, {0, sill / 2, kFridgeFront + 0.022f}, 2 * inner - 0.1f);
    // A band of colour down each flank.
    m.Mirror([&] {
        m.Push({outer + 0.002f, kHinge.y, -0.025f}, {0, 90, 0}).Paint(kChill).Panel({}, {0.4f, kDoorHeight - 0.16f});
        m.Paint(kWhite);
        m.Snowflake({0, 0.3f, 0.002f}, 0.13f);
        m.Pop();
    });

    const Vec3 sign{0, (lintel + kFridgeHeight) / 2, kFridgeFront + 0.042f};
    m.Gloss(0).Glow(0.85f).Paint(kChill).Panel(sign, {2 * outer - 0.07f, 0.2f}).Paint(kWhite).Glow(1);
    m.Snowflake(sign + kForward * 0.002f, 0.078f);
    m.Mirror([&] { m.Panel(sign + Vec3(outer / 2 + 0.03f, 0, 0.002f), {outer - 0.2f, 0.014f}); });

    m.Glow(0.8f).Paint(kIce.Shaded(0.9f)).Mirror([&] {
        m.Push({inner - 0.002f, kHinge.y, 0}, {0, -90, 0}).Panel({}, {0.5f, kDoorHeight}).Pop();
    });
    for (size_t level = 0; level < kBoards.size(); ++level) {
        const float y = kBoards[level];
        m.Glow(0.8f);
        m.Deck(kWhite, inner, y, kFridgeBack, kRailZ - 0.01f, 0.8f);
        // The sheet behind a board ends at the next board; the last board, at 1.41, has none above
        // it, so its sheet ends at the lintel, 0.99 + 0.79 = 1.78.
        m.Backdrop(kIce, {-inner, y}, {inner, level + 1 < kBoards.size() ? kBoards[level + 1] : lintel}, kFridgeBack,
                   0.8f);
        m.Glow(0.4f);
        AddPriceRail(m, kChill, inner, y, kRailZ);
    }
    m.Paint(kWhite).Glow(1).Mirror([&] {
        m.Box({inner - 0.008f, kHinge.y, 0.225f}, {0.014f, kDoorHeight - 0.06f, 0.025f},
              face::kBottom | face::kTop | face::kBack);
    });
}

void DescribeFreezer(Joinery& m) {
    using namespace freezer;
    const float outer = kExtent.max.x, inner = outer - 0.06f, front = kExtent.max.z, rear = kExtent.min.z;
    const float floor = kRows[0].face.y, step = kRows[1].face.y, rim = kHinge.y - 0.02f;
    m.Gloss(0.45f);
    m.Paint(kRubber).Span({-outer + 0.03f, 0, rear + 0.03f}, {outer - 0.03f, 0.1f, front - 0.03f},
                          face::kBottom | face::kTop);
    m.Block(kEnamel, {-outer, 0.08f, rear}, {outer, floor - 0.002f, front}, 0.02f);
    m.Mirror([&] { m.Block(kEnamel, {inner, floor - 0.03f, rear + 0.02f}, {outer, rim, front}, 0.015f); });
    m.Block(kEnamel, {-outer, floor - 0.03f, rear}, {outer, rim, kHinge.z});
    m.Block(kDeepFrost, {-outer, rim, rear}, {outer, kExtent.max.y, kHinge.z - 0.02f}, 0.02f);
    m.Block(kSteel, {-inner, rim - 0.025f, front - 0.04f}, {inner, rim, front - 0.005f}, 0.006f);

    m.Paint(kDeepFrost).Panel({0, 0.27f, front + 0.001f}, {2 * outer - 0.05f, 0.27f}).Paint(kWhite);
    m.Snowflake({0, 0.27f, front + 0.003f}, 0.105f).Paint(0x8FD3FF);
    if (m.detailed) {
        m.Mirror([&] {
            m.Snowflake({0.26f, 0.3f, front + 0.003f}, 0.055f).Snowflake({0.47f, 0.23f, front + 0.003f}, 0.04f);
        });
    }
    m.Paint(kDeepFrost).Mirror([&] {
        m.Push({outer + 0.001f, 0.27f, (front + rear) / 2}, {0, 90, 0}).Panel({}, {front - rear - 0.05f, 0.27f}).Pop();
    });

    m.Gloss(0).Glow(0.8f);
    // The two decks meet at z = 0.01, the front one 0.06 lower, and the first backdrop closes the
    // riser between them; with a shade of 1 it is not darkened.
    m.Deck(kIce, inner, floor, 0.01f, front - 0.02f, 0.85f).Deck(kIce, inner, step, kHinge.z, 0.01f, 0.85f);
    m.Backdrop(Color::Hex(0x9CCDF0), {-inner, floor}, {inner, step}, 0.01f, 1);
    m.Backdrop(Color::Hex(0xBFE2F8), {-inner, step}, {inner, rim}, kHinge.z + 0.002f, 1);
    m.Paint(0xBFE2F8).Mirror([&] {
        m.Push({inner - 0.002f, (floor + rim) / 2, 0.03f}, {0, -90, 0}).Panel({}, {0.9f, rim - floor - 0.02f}).Pop();
    });
    m.Paint(kWhite).Box({0, floor + 0.06f, 0.03f}, {0.01f, 0.12f, 0.88f}, face::kBottom);
    m.Glow(1).Panel({0, rim - 0.03f, kHinge.z + 0.004f}, {2 * inner - 0.06f, 0.02f});
}

}  // namespace

Bounds fridge::Extent(int bays) {
    const float half = bays * kBayWidth / 2 + kFridgeWall;
    // The front reaches as far as the rear, to 0.31, although the top block ends at 0.30; this
    // keeps the box centred on z = 0.
    return {{-half, 0, kFridgeRear}, {half, kFridgeHeight, -kFridgeRear}};
}

Bounds fridge::Back(int bays) {
    // It reaches into the sides and the top, so that no crack opens along their bevels.
    const float inner = bays * kBayWidth / 2 - 0.02f + kBevel, z = kFridgeRear + 0.005f;
    return {{-inner, kHinge.y - kDoorHeight / 2, z}, {inner, kHinge.y + kDoorHeight / 2 + kBevel, z}};
}

Bounds fridge::Screen(int bays) {
    // Just inside the plinth, whose rear face stands forward of the rest.
    const float outer = bays * kBayWidth / 2 + kFridgeWall - kBevel, z = kFridgeRear + 0.012f;
    return {{-outer, kBevel, z}, {outer, kFridgeHeight - kBevel, z}};
}

Bounds fridge::Flank(int bays) {
    // The side between the doors' sill and lintel, the plinth below it and the top above it.
    const float inner = bays * kBayWidth / 2 - 0.02f, outer = bays * kBayWidth / 2 + kFridgeWall;
    // Half or whole bevels are taken off the edges, so that the box stays within solid wall where
    // the blocks are rounded.
    return {{inner + kBevel / 2, kBevel, kFridgeRear + 0.01f + kBevel},
            {outer - kBevel, kFridgeHeight - kBevel, kFridgeFront - kBevel / 2}};
}

const DetailedMesh& FridgeMesh(int bays) {
    static const std::array meshes{Joinery::Make([](Joinery& m) { DescribeFridge(m, 1); }),
                                   Joinery::Make([](Joinery& m) { DescribeFridge(m, 2); })};
    // Only one and two bays are built; at() throws std::out_of_range for any other count, 0
    // included, since -1 turns into a huge index.
    return meshes.at(bays - 1);
}

const GlazedMesh& FridgeDoorMesh() {
    static constexpr Vec2 kSize{fridge::kBayWidth - 0.004f, kDoorHeight - 0.01f};
    static constexpr Vec3 kMiddle{-fridge::kBayWidth / 2, 0, 0};
    static const GlazedMesh door = [] {
        MeshBuilder glass;
        // The pane is 0.025 smaller than the door on each side and the bars are 0.032 wide, so its
        // edge hides 7 mm inside the frame.
        AddPane(glass.Push(kMiddle), kSize - 0.05f);
        const auto frame = [](Joinery& m) {
            m.Push(kMiddle).Gloss(0.5f);
            AddFrame(m, kRubber, kSize, 0.032f);
            // Measured from the door's middle: 0.018 - 0.318 = -0.30, on the upright farthest from
            // the hinge. The handle is symmetrical about y = 0, which lets the door be turned
            // upside down without moving it.
            const float x = 0.018f - kSize.x / 2;
            m.Paint(kSteel).Gloss(1);
            if (m.detailed) {
                m.Pipe({{x, -0.24f, 0.015f}, {x, -0.21f, 0.055f}, {x, 0.21f, 0.055f}, {x, 0.24f, 0.015f}}, 0.011f);
            } else {
                m.Panel({x, 0, 0.03f}, {0.02f, 0.46f});
            }
        };
        return GlazedMesh{Joinery::Make(frame), glass.Build()};
    }();
    return door;
}

const GlazedMesh& FreezerMesh() {
    static const GlazedMesh chest = [] {
        MeshBuilder glass;
        // Fills the front between the floor and the steel bar: 0.705 plus or minus 0.185 gives
        // 0.52 to 0.89, so the top edge ends 5 mm inside the bar, whose underside is at 0.885.
        AddPane(glass.Push({0, 0.705f, freezer::kExtent.max.z - 0.025f}), {1.2f, 0.37f});
        return GlazedMesh{Joinery::Make(DescribeFreezer), glass.Build()};
    }();
    return chest;
}

const GlazedMesh& FreezerLidMesh() {
    static constexpr Vec2 kSize{2 * freezer::kExtent.max.x - 0.02f, freezer::kExtent.max.z - freezer::kHinge.z};
    // Lays the upright pane and frame flat: their +Z turns up and their -Y edge lands farthest
    // from the hinge, so the handle's negative y puts it at the edge one lifts.
    static constexpr Vec3 kMiddle{0, 0, kSize.y / 2}, kLevel{-90, 0, 0};
    static const GlazedMesh lid = [] {
        MeshBuilder glass;
        AddPane(glass.Push(kMiddle, kLevel), kSize - 0.06f);
        const auto frame = [](Joinery& m) {
            m.Push(kMiddle, kLevel).Gloss(0.5f);
            AddFrame(m, kDeepFrost, kSize, 0.04f);
            if (!m.detailed) return;
            const float y = 0.02f - kSize.y / 2;
            m.Paint(kSteel).Gloss(1);
            m.Pipe({{-0.2f, y, 0.015f}, {-0.17f, y, 0.05f}, {0.17f, y, 0.05f}, {0.2f, y, 0.015f}}, 0.011f);
        };
        return GlazedMesh{Joinery::Make(frame), glass.Build()};
    }();
    return lid;
}

}  // namespace sl
