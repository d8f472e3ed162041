/*
 * Builds the meshes of a slot machine and its glass show case, and paints the reels' texture. The
 * cabinet is one mesh stacked from stand, reel window and crown; the lever and the reel are
 * separate meshes around their own origin, so they can turn while the cabinet stands still. The
 * public functions build their result on the first call and return the same object afterwards.
 * kSymbols ties the reel's facets to the cells of the texture, so the two must change together.
 */
#include "content/models/furniture/SlotMachineModel.h"

#include "engine/render/Painter.h"

namespace sl {

namespace {

using namespace slots;

constexpr Color kCherry = Color::Hex(0xD2324A);
constexpr Color kPlum = Color::Hex(0x3B1F4F);
constexpr Color kGold = Color::Hex(0xFFC23D);
constexpr Color kChrome = Color::Hex(0xD5DCE3);
constexpr Color kNight = Color::Hex(0x141A26);
constexpr Color kBulb = Color::Hex(0xFFF3C4);
constexpr float kHalfWidth = 0.34f;
constexpr float kBack = -0.29f, kFront = 0.2f;
constexpr float kReelRadius = 0.16f;

// Ten points 36 degrees apart, the first straight up, with every second one drawn in to 0.46 of
// the radius. They run from +Y towards +X, a negative turn, which Extrude reverses.
void AddStar(Joinery& m, Vec3 center, float radius) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        outline.push_back(Vec2(std::sin(i * kPi / 5), std::cos(i * kPi / 5)) * radius * (i % 2 ? 0.46f : 1));
    }
    m.Extrude(center, outline, 0.016f);
}

void AddStand(Joinery& m) {
    m.Block(kNight, {-kHalfWidth - 0.02f, 0, kBack}, {kHalfWidth + 0.02f, 0.1f, kFront + 0.06f});
    m.Block(kPlum, {-kHalfWidth, 0.08f, kBack}, {kHalfWidth, 0.88f, kFront + 0.02f}, 0.02f);
    m.Block(kChrome, {-0.2f, 0.62f, kFront}, {0.2f, 0.7f, kFront + 0.12f});
    m.Paint(kNight)
        .Plane({0, 0.702f, kFront + 0.065f}, {0.36f, 0.08f})
        .Panel({0, 0.75f, kFront + 0.022f}, {0.2f, 0.04f});
    // Glow stays set for whatever follows, so it goes back to 0 after the star.
    m.Paint(kGold).Glow(0.4f);
    AddStar(m, {0, 0.36f, kFront + 0.022f}, 0.16f);
    m.Glow(0);
    m.Block(kCherry, {-kHalfWidth - 0.01f, 0.86f, kBack}, {kHalfWidth + 0.01f, 0.98f, kExtent.max.z}, 0.03f);
    if (!m.detailed) return;
    // The buttons are set at 0.975, slightly below the console's top at 0.98, so that no gap shows
    // under them.
    m.Glow(0.8f).Paint(0x5BE7C4).Cylinder({0.19f, 0.975f, 0.275f}, 0.03f, 0.02f, 10);
    m.Paint(kGold).Cylinder({0, 0.975f, 0.275f}, 0.04f, 0.025f, 10);
    m.Paint(0x6FB7FF).Cylinder({-0.19f, 0.975f, 0.275f}, 0.03f, 0.02f, 10).Glow(0);
}

void AddReelWindow(Joinery& m) {
    // Three reels of 0.17 make half 0.26 with the margin; the opening runs from y 1.075 to 1.345.
    const float half = kReelPitch * kReels / 2 + 0.005f, low = kReelAxle.y - 0.135f, high = kReelAxle.y + 0.135f;
    // Stands 0.002 before the block behind it. A reel on the axle at z 0.075 reaches 0.235, well
    // past this panel at 0.13, so the dark shows in the gaps between the reels.
    m.Paint(kNight).Panel({0, kReelAxle.y, kFront - 0.07f}, {2 * half, high - low});
    m.Block(kCherry, {-kHalfWidth, 0.96f, kBack}, {kHalfWidth, 1.42f, kFront - 0.072f}, 0.02f);
    m.Block(kGold, {-half, 0.97f, kFront - 0.09f}, {half, low, kFront + 0.03f});
    m.Block(kGold, {-half, high, kFront - 0.09f}, {half, 1.42f, kFront + 0.03f});
    m.Mirror([&] {
        m.Block(kGold, {half - 0.01f, 0.97f, kFront - 0.09f}, {kHalfWidth - 0.002f, 1.42f, kFront + 0.04f});
        // The arrows of the pay line.
        const Vec3 tip{half, kReelAxle.y, kFront + 0.042f};
        m.Paint(kCherry).Triangle(tip + Vec3(0.045f, 0.028f, 0), tip, tip + Vec3(0.045f, -0.028f, 0));
    });
    m.Paint(kChrome).Tube(kLeverPivot + kRight * 0.06f, kLeverPivot - kRight * 0.025f, 0.05f, m.detailed ? 10 : 5);
}

void AddCrown(Joinery& m) {
    constexpr float kSpring = 1.76f, kRise = 0.24f;
    // A point on a half ellipse: turn 0 is its +X end, 0.5 the top and 1 the -X end. A scale below
    // 1 draws it in towards the middle of the base.
    const auto onArch = [](float turn, float scale) {
        return Vec2(kHalfWidth * std::cos(turn * kPi), kRise * std::sin(turn * kPi)) * scale;
    };
    m.Block(kCherry, {-kHalfWidth, 1.41f, kBack}, {kHalfWidth, kSpring + 0.01f, kFront + 0.01f}, 0.015f);
    // Lies 0.0015 behind the screen and as much in front of the block, and shows as a border 0.01
    // wide around the screen.
    m.Paint(kNight).Panel(kScreenCenter - kForward * 0.0015f, kScreenSize + 0.02f);
    std::vector<Vec2> arch;
    const int steps = m.detailed ? 12 : 5;
    for (int i = 0; i <= steps; ++i) arch.push_back(onArch(float(i) / steps, 1));
    // Extrude joins the last point to the first, which closes the arch along its flat base.
    m.Paint(kPlum).Extrude({0, kSpring, (kBack + kFront) / 2}, arch, kFront - kBack);
    m.Paint(kGold).Glow(0.9f);
    AddStar(m, {0, kSpring + 0.085f, kFront + 0.005f}, 0.072f);
    m.Glow(1);
    for (int i = 0; i < 9 && m.detailed; ++i) {
        // Nine bulbs from turn 0.07 to 0.93, with the fifth exactly at the top.
        m.Dot(kBulb, Vec3(onArch(0.07f + 0.86f * i / 8, 0.87f), kFront + 0.002f) + kUp * kSpring, 0.017f, 8);
    }
    m.Glow(0);
}

}  // namespace

const DetailedMesh& SlotMachineMesh() {
    static const DetailedMesh mesh = Joinery::Make([](Joinery& m) {
        m.Gloss(0.6f);
        AddStand(m);
        AddReelWindow(m);
        AddCrown(m);
    });
    return mesh;
}

const MeshPtr& SlotLeverMesh() {
    static const MeshPtr mesh = [] {
        constexpr Vec3 kKnob{0, 0.34f, 0.04f};
        return MeshBuilder()
            .Gloss(1)
            .Paint(kChrome)
            .Tube({}, kKnob, 0.012f)
            .Paint(kCherry)
            .Sphere(kKnob, 0.042f, 8)
            .Build();
    }();
    return mesh;
}

const MeshPtr& SlotReelMesh() {
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        // The facet's height is the side of a regular polygon whose sides lie kReelRadius from the
        // centre: 0.32 * tan(22.5 degrees) is about 0.133. So neighbouring facets meet edge to
        // edge.
        const Vec2 facet{kReelPitch - 0.014f, 2 * kReelRadius * std::tan(kPi / kSymbols)};
        for (int i = 0; i < kSymbols; ++i) {
            const UvRect cell{{float(i) / kSymbols, 0}, {float(i + 1) / kSymbols, 1}};
            // Facet i is pitched back by i eighths of a turn, so pitching the reel forward by as
            // much brings it to the front.
            m.Push({}, {-360.f * i / kSymbols, 0, 0}).Glow(0.55f).Panel(kForward * kReelRadius, facet, cell).Pop();
        }
        return m.Build();
    }();
    return mesh;
}

const MaterialPtr& SlotReelMaterial() {
    // A cell is 1.19 times as wide as high and a facet about 1.18 times, so the pictures are
    // hardly stretched.
    constexpr int kCellWidth = 128, kCellHeight = 108;
    static const MaterialPtr material =
        MakeMaterial({PaintedTexture(kCellWidth * kSymbols, kCellHeight, [](Painter& p) {
            // The order gives the symbols their numbers: picture n is on facet n.
            constexpr const char* kPictures[kSymbols]{"🍒", "🍋", "🔔", "🍇", "💎", "🍉", "⭐", "🍀"};
            p.Flood(0xFFFCF4);
            for (int i = 0; i < kSymbols; ++i) p.Emoji(kPictures[i], {(i + 0.5f) * kCellWidth, kCellHeight / 2}, 88);
        })});
    return material;
}

const MeshPtr& ShowCaseMesh() {
    static const MeshPtr mesh = [] {
        const Vec3 corner = kCaseExtent.max;
        Joinery m;
        m.Gloss(0.5f);
        m.Block(kPlum, kCaseExtent.min, {corner.x, kCaseFloor, corner.z}, 0.02f);
        m.Block(kPlum, {-corner.x, 2.24f, -corner.z}, corner, 0.02f);
        m.Paint(kGold).Mirror([&] {
            for (const float z : {corner.z - 0.04f, 0.04f - corner.z}) {
                m.Cylinder({corner.x - 0.04f, kCaseFloor, z}, 0.022f, 2.1f, 8);
            }
        });
        // Fills 2.22 to 2.24, right under the lid, so its top face is hidden.
        m.Paint(kBulb).Glow(1).Box({0, 2.23f, 0}, {0.9f, 0.02f, 0.74f}, face::kTop);
        return m.Build();
    }();
    return mesh;
}

const MeshPtr& ShowCaseGlassMesh() {
    static const MeshPtr mesh = [] {
        // The panes stand 0.04 inside the case all round. They are 2.12 high from the floor at
        // 0.16, so their upper edge at 2.28 disappears into the lid, which starts at 2.24.
        const Vec3 size = kCaseExtent.Size() - Vec3(0.08f, 0.5f, 0.08f);
        MeshBuilder m;
        m.Gloss(1).Glow(0.5f).Paint(Color::Hex(0xCDEBFA, 0.2f));
        return m.Box(kUp * (kCaseFloor + size.y / 2), size, face::kTop | face::kBottom).Build();
    }();
    return mesh;
}

}  // namespace sl
