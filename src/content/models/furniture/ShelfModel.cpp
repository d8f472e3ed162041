/*
 * Builds wall shelf meshes for a number of bays and a skin, makes each pair on its first request
 * and keeps it in a map. DescribeShelf lays down what the skins share (plinth, back panel, boards,
 * backdrops and price rails), then calls the skin's `dress` function for the sides, header and
 * trimmings, and shades the whole by height at the end. The dress functions get half the inner
 * width rather than the number of bays, and work out their stripes, bumps and seams from it. The
 * front looks towards +Z.
 */
#include "content/models/furniture/ShelfModel.h"

#include <map>

namespace sl {

namespace {

using namespace shelf;

constexpr float kSide = 0.04f;
constexpr float kBackZ = -0.21f;
constexpr float kRearZ = -0.245f;
/// Where the back panel ends and the header begins.
constexpr float kHeaderY = 1.7f;
constexpr float kHeight = 1.94f;

struct Skin {
    Color frame, board, back, rail, plinth;
    /// Adds the sides, the header and the trimmings. `half` is half the width between the sides.
    void (*dress)(Joinery& m, const Skin& skin, float half);
};

/// The two end panels, from an outline of (z, y) points.
void AddSides(Joinery& m, Color color, float half, const std::vector<Vec2>& outline) {
    // The turn of -90 degrees about Y lays the outline's first coordinate along Z and its depth
    // along X. Extrude centres the depth, so the push goes to half + kSide / 2 and the panel fills
    // half to half + kSide.
    m.Paint(color).Mirror([&] { m.Push({half + kSide / 2, 0, 0}, {0, -90, 0}).Extrude({}, outline, kSide).Pop(); });
}

void AddPosts(Joinery& m, Color color, float half, float z, float height) {
    m.Mirror([&] { m.Block(color, {half, 0, z - 0.025f}, {half + kSide, height, z + 0.025f}, 0.008f); });
}

/// A sloping, striped canopy with a scalloped edge.
void AddAwning(Joinery& m, float half, Color first, Color second) {
    // An odd number, so that both outer stripes get the first colour, like the cheeks below. The
    // farmhouse skin passes 0.34 for one bay: int(2.72) is 2, which makes 5 stripes; 0.635 for two
    // bays makes 11.
    const int stripes = 2 * int(half * 8) + 1;
    const float width = 2 * half / stripes, low = kHeight - 0.13f, front = 0.17f;
    for (int i = 0; i < stripes; ++i) {
        const float left = half - i * width, right = left - width;
        const Vec3 a{left, kHeight, kRearZ}, b{right, kHeight, kRearZ}, c{right, low, front}, d{left, low, front};
        const Color color = i % 2 ? second : first;
        m.Paint(color).Quad(a, b, c, d).Panel({left - width / 2, low - 0.02f, front}, {width, 0.04f});
        // The scallops are as wide as their stripe, so neighbours touch. They sit 0.001 behind the
        // hanging strip, which they overlap.
        if (m.detailed) m.Dot(color, {left - width / 2, low - 0.045f, front - 0.001f}, width / 2, 10);
        // The same corners in reverse order face the other way and form the darker underside.
        m.Paint(color.Shaded(0.8f)).Quad(d, c, b, a);
    }
    // Thin cheeks close the wedge between the slope and the lower edge at both ends.
    m.Paint(first).Mirror([&] {
        m.Push({half - 0.005f, 0, 0}, {0, -90, 0});
        m.Extrude({}, {{kRearZ, kHeight}, {front, low}, {front, low - 0.04f}, {kRearZ, low - 0.04f}}, 0.01f).Pop();
    });
}

/// White steel with a pegboard back and a sign in the shop's colours.
void DressSteel(Joinery& m, const Skin& skin, float half) {
    AddPosts(m, skin.frame, half, kRearZ + 0.025f, kHeight - 0.05f);
    for (const float y : kBoards) {
        // A bracket for each board, tapering from 0.12 above it at the back to 0.03 at the front.
        // At the board at 0.17 it runs from 0.115 up to 0.29 at the back and 0.2 at the front.
        AddSides(m, skin.frame, half,
                 {{kBackZ, y - 0.055f}, {kRailZ, y - 0.055f}, {kRailZ, y + 0.03f}, {kBackZ, y + 0.12f}});
    }
    m.Block(skin.rail, {-half - kSide, kHeaderY, kRearZ}, {half + kSide, kHeight, kBackZ + 0.07f}, 0.02f);
    // The sign's face is at kBackZ + 0.07, so what is drawn on it stands 0.002 in front.
    const float z = kBackZ + 0.072f, middle = (kHeaderY + kHeight) / 2;
    // These bars run from 0.13 to half - 0.03, which leaves 0.04 free beside the disc of radius
    // 0.09 whatever the width.
    m.Paint(0xFFB020).Mirror([&] { m.Panel({half / 2 + 0.05f, middle, z}, {half - 0.16f, 0.022f}); });
    m.Dot(Color::Hex(0xFFF8EC), {0, middle, z}, 0.09f, m.detailed ? 20 : 8);
    if (!m.detailed) return;
    // A shopping basket.
    const Vec3 at{0, middle - 0.012f, z + 0.002f};
    m.Paint(skin.rail).Push(at);
    m.Quad({0.052f, 0.008f, 0}, {-0.052f, 0.008f, 0}, {-0.038f, -0.04f, 0}, {0.038f, -0.04f, 0});
    m.Panel({0, 0.02f, 0}, {0.124f, 0.013f});
    m.Mirror([&] { m.Push({0.026f, 0.044f, 0}, {0, 0, 30}).Panel({}, {0.01f, 0.052f}).Pop(); }).Pop();
    m.Paint(skin.back.Shaded(0.72f));
    for (const float y : kBoards) {
        for (const float up : {0.1f, 0.2f, 0.3f}) m.Panel({0, y + up, kBackZ + 0.002f}, {2 * half, 0.007f});
    }
}

/// Oak planks under a market awning.
void DressFarmhouse(Joinery& m, const Skin& skin, float half) {
    AddPosts(m, skin.frame, half, kRearZ + 0.025f, kHeight - 0.03f);
    AddPosts(m, skin.frame, half, kRailZ - 0.02f, kBoards.back() + 0.16f);
    m.Paint(skin.board).Mirror([&] {
        for (const float y : kBoards) {
            // The ends run into the posts (the rear ones end at z -0.195, the front ones begin at
            // 0.19), so the front and back faces would be hidden and are left out.
            m.Span({half + 0.008f, y - 0.05f, kBackZ}, {half + 0.03f, y + 0.03f, kRailZ - 0.04f},
                   face::kFront | face::kBack);
            if (m.detailed) m.Span({half + 0.008f, y + 0.07f, kBackZ}, {half + 0.03f, y + 0.12f, kRailZ - 0.04f});
        }
    });
    m.Block(skin.back.Shaded(0.7f), {-half, kHeaderY, kRearZ + 0.005f}, {half, kHeight - 0.02f, kBackZ}, 0.004f);
    AddAwning(m, half + kSide + 0.005f, Color::Hex(0x3F9B4F), Color::Hex(0xFFF8EC));
    if (!m.detailed) return;
    m.Paint(skin.back.Shaded(0.55f));
    // Seams stand a quarter of a bay apart. The margin of 0.01 keeps rounding in the running sum
    // from adding one at the very edge: one bay gets -0.1475, 0 and 0.1475, and 0.295 is refused.
    for (float x = -half + kBayWidth / 4; x < half - 0.01f; x += kBayWidth / 4) {
        m.Panel({x, kHeaderY / 2 + 0.08f, kBackZ + 0.002f}, {0.007f, kHeaderY - 0.16f});
    }
}

/// Black, with brass edges and a strip of light under every board.
void DressMidnight(Joinery& m, const Skin& skin, float half) {
    m.Gloss(0.5f);
    AddSides(m, skin.frame, half, {{kRearZ, 0}, {kRailZ + 0.01f, 0}, {kRailZ + 0.01f, kHeight}, {kRearZ, kHeight}});
    m.Block(skin.frame, {-half, kHeaderY, kRearZ}, {half, kHeight, kRailZ + 0.005f}, 0.006f);
    const float z = kRailZ + 0.012f, middle = (kHeaderY + kHeight) / 2;
    m.Paint(0xFFD58A).Glow(1).Mirror([&] {
        m.Panel({half + kSide / 2, kHeight / 2, z}, {0.012f, kHeight - 0.1f});
        m.Panel({half / 2 + 0.02f, middle, z}, {half - 0.16f, 0.012f});
    });
    // Pop restores the finish along with the frame, so the weaker glow for the strips is set after
    // it; set inside, it would be lost.
    m.Push({0, middle, z}, {0, 0, 45}).Panel({}, {0.075f, 0.075f}).Pop().Glow(0.75f);
    for (const float y : kBoards) {
        const size_t since = m.Mark();
        m.Paint(0xD9A65C).Panel({0, y + 0.245f, kBackZ + 0.002f}, {2 * half, 0.24f});
        // The panel spans y + 0.125 to y + 0.365, so the test at y + 0.2 picks its lower corners.
        // They take the back's colour without glow, and blending between the corners fades the
        // light downwards. Without glow they are also darkened by ShadeByHeight later, like the
        // panel behind them.
        m.Edit(
            [&](Vertex& v) {
                if (v.position.y < y + 0.2f) v.color = skin.back, v.glow = 0;
            },
            since);
    }
}

/// Pastel curves, like a sweet shop's.
void DressCandy(Joinery& m, const Skin& skin, float half) {
    m.Gloss(0.4f);
    // Starts at the top of the rear edge, goes down to the floor and forward. The arc then adds
    // the front: its centre is z -0.155, y 1.36, so with radius 0.4 it begins on the front edge at
    // z 0.245 and ends at y 1.76, level with the first point.
    std::vector<Vec2> side{{kRearZ, kHeaderY + 0.06f}, {kRearZ, 0}, {kRailZ + 0.01f, 0}};
    const int steps = m.detailed ? 7 : 2;
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi / 2 * i / steps;
        side.push_back({-0.155f + 0.4f * std::cos(angle), kHeaderY - 0.34f + 0.4f * std::sin(angle)});
    }
    AddSides(m, skin.frame, half, side);

    // An odd number puts one bump in the middle. One bay has half 0.295, so int(1.475) * 2 + 1 = 3
    // bumps; two bays have 5. With radius half / bumps they fill the width exactly, side by side.
    const int bumps = int(half * 5) * 2 + 1;
    const float radius = half / bumps;
    const Color sweets[]{Color::Hex(0xFFD76A), Color::Hex(0x8FD8F5), Color::Hex(0xC6A4F2)};
    // The block stops at the height of the bumps' centres, so their upper halves form the edge of
    // the header.
    m.Block(skin.frame, {-half, kHeaderY, kRearZ}, {half, kHeight - radius, kBackZ + 0.03f}, 0.004f);
    for (int i = 0; i < bumps; ++i) {
        const Vec3 at{-half + radius * (2 * i + 1), kHeight - radius, kRearZ + 0.002f};
        // The quarter turn about X lays the upright cylinder along Z.
        m.Paint(skin.frame).Push(at, {90, 0, 0}).Cylinder({}, radius, 0.061f, m.detailed ? 12 : 6).Pop();
        m.Dot(sweets[i % 3], {at.x, at.y - 0.015f, kBackZ + 0.032f}, radius * 0.5f, m.detailed ? 12 : 6);
    }
    if (!m.detailed) return;
    m.Paint(0xF7CFDB);
    // Starting an eighth of a bay in centres one stripe in every quarter bay, four to a bay.
    for (float x = -half + kBayWidth / 8; x < half; x += kBayWidth / 4) {
        m.Panel({x, kHeaderY / 2 + 0.08f, kBackZ + 0.002f}, {kBayWidth / 9, kHeaderY - 0.16f});
    }
}

// The colours come in the order of Skin's fields: frame, board, back, rail, plinth.
constexpr Skin MakeSkin(std::array<uint32_t, 5> rgb, decltype(Skin::dress) dress) {
    return {Color::Hex(rgb[0]), Color::Hex(rgb[1]), Color::Hex(rgb[2]), Color::Hex(rgb[3]), Color::Hex(rgb[4]), dress};
}

// The position in this list is the `skin` number that ShelfMesh takes, so reordering it changes
// what callers get.
constexpr std::array<Skin, kSkins> kSkinList{
    MakeSkin({0xE4E9ED, 0xFAFBFC, 0xEDE6D8, 0x12877A, 0x2F4054}, DressSteel),
    MakeSkin({0x94602F, 0xDDB27A, 0xC8955B, 0x6B4423, 0x573719}, DressFarmhouse),
    MakeSkin({0x262C38, 0x4A5262, 0x343B4A, 0xC79A45, 0x171B23}, DressMidnight),
    MakeSkin({0xF58FB2, 0xFFFDF8, 0xFFF1E8, 0x62CDB4, 0xD96A93}, DressCandy),
};

void DescribeShelf(Joinery& m, int bays, const Skin& skin) {
    const float half = bays * kBayWidth / 2;
    m.Paint(skin.plinth)
        .Span({-half - 0.02f, 0, kRearZ + 0.01f}, {half + 0.02f, kBoards[0] - 0.03f, kRailZ - 0.04f},
              face::kBottom | face::kTop);
    // Leaves the top and the rear face of the panel. The front is covered by the backdrops drawn
    // per level below.
    m.Paint(skin.back.Shaded(0.92f))
        .Span(Back(bays).min, {half, kHeaderY, kBackZ}, face::kFront | face::kBottom | face::kLeft | face::kRight);
    for (size_t level = 0; level < kBoards.size(); ++level) {
        const float y = kBoards[level];
        const bool top = level + 1 == kBoards.size();
        m.Deck(skin.board, half, y, kBackZ, kRailZ - 0.01f, top ? 0.88f : 0.66f);
        // A backdrop reaches up to the next board; above the top board it goes on to the header,
        // from 1.31 to 1.7.
        m.Backdrop(skin.back, {-half, y}, {half, top ? kHeaderY : kBoards[level + 1]}, kBackZ, top ? 0.92f : 0.62f);
        AddPriceRail(m, skin.rail, half, y, kRailZ);
        if (bays == 2 && m.detailed) m.Paint(skin.frame).Box({0, y + 0.02f, 0}, {0.01f, 0.04f, 0.42f}, face::kBottom);
    }
    // Dressing comes before the shading so that the trimmings darken towards the floor with the
    // rest; glowing vertices are skipped there.
    skin.dress(m, skin, half);
    m.ShadeByHeight(0, 0.5f, 0.82f);
}

}  // namespace

// Takes in the side panels, so one bay is 0.59 + 2 * 0.04 = 0.67 wide. The front is the rear
// mirrored, at 0.245, just beyond the price rail at 0.235.
Bounds shelf::Extent(int bays) {
    const float half = bays * kBayWidth / 2 + kSide;
    return {{-half, 0, kRearZ}, {half, kHeight, -kRearZ}};
}

Bounds shelf::Back(int bays) {
    // Every skin draws this part of the panel; the header above it differs from skin to skin. From the front, the
    // backdrops between the boards close it, and the plinth below the first.
    const float half = bays * kBayWidth / 2;
    return {{-half, 0.1f, kRearZ + 0.005f}, {half, kHeaderY, kBackZ}};
}

// Entries of a std::map stay where they are when others are added, so references returned earlier
// remain valid. An empty `near` marks an entry that is still to be built. A skin number outside
// the list makes at() throw.
const DetailedMesh& ShelfMesh(int bays, int skin) {
    static std::map<std::pair<int, int>, DetailedMesh> made;
    DetailedMesh& mesh = made[{bays, skin}];
    if (!mesh.near) mesh = Joinery::Make([&](Joinery& m) { DescribeShelf(m, bays, kSkinList.at(skin)); });
    return mesh;
}

// `z` is the front face of the rail, which is 0.02 deep. Its middle is kRailDrop below `y` and its
// height 0.068, so it stands 0.012 above the board's top and hangs 0.056 below.
void AddPriceRail(Joinery& m, Color color, float halfWidth, float y, float z) {
    const Vec3 center{0, y - kRailDrop, z - 0.01f}, size{2 * halfWidth, 0.068f, 0.02f};
    // This push moves nothing; it saves the caller's colour and gloss, which Pop brings back.
    m.Push().Paint(color).Gloss(0.35f);
    if (m.detailed) {
        m.BevelBox(center, size, 0.006f);
    } else {
        m.Box(center, size, face::kBottom | face::kBack | face::kLeft | face::kRight);
    }
    m.Pop();
}

}  // namespace sl
