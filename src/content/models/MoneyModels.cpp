/*
 * Paints all the bills and coins onto one texture and builds the flat meshes and sprites that show
 * parts of it. A single index, the place in kDenominations, picks the value, the colour, the area
 * on the sheet and the mesh, so the tables here must keep that order. Sheet and meshes are made on
 * first use and then kept.
 */
#include "content/models/MoneyModels.h"

#include <fmt/core.h>

#include "content/models/kit/MeshBuilder.h"
#include "engine/render/Painter.h"

namespace sl {
namespace {

// Each row of the sheet holds one bill and one coin.
constexpr float kRow = 176, kMargin = 8, kArt = kRow - 2 * kMargin;
// Two columns with a margin on either side of each: 352 + 160 + 32 = 544 wide, and five rows of
// 176 make 880 high.
constexpr Vec2 kSheet{kArt * kBillAspect + kArt + 4 * kMargin, kRow* kBillKinds};
constexpr uint32_t kColors[] = {0x7A4FB0, 0x2F8A4E, 0xC9621A, 0x2F6FC4, 0x12877A,
                                0xF2C14E, 0xC9D1DA, 0xDDE3EA, 0xB5BEC8, 0xE09A62};
// In the order of the coins' values, not of their sizes: the 10 cent piece is the smallest.
constexpr float kCoinRadii[] = {0.02f, 0.018f, 0.014f, 0.016f, 0.015f};
constexpr float kBillWidth = 0.052f;
constexpr Lettering kNumerals{.weight = Lettering::Weight::Black};

// Index 6, the 25 cent coin, falls in row 1 beside the 20 dollar bill: y is 176 + 8 = 184 and x is
// 544 - 8 - 160 = 376.
PaintArea AreaOf(int index) {
    const float y = float(index % kBillKinds) * kRow + kMargin;
    return index < kBillKinds ? PaintArea{kMargin, y, kArt * kBillAspect, kArt}
                              : PaintArea{kSheet.x - kMargin - kArt, y, kArt, kArt};
}

UvRect UvOf(int index) {
    const PaintArea area = AreaOf(index);
    return {Vec2(area.x, area.y) / kSheet, Vec2(area.x + area.width, area.y + area.height) / kSheet};
}

Lettering Numerals(float size) {
    Lettering lettering = kNumerals;
    lettering.size = size;
    return lettering;
}

void PaintBill(Painter& p, PaintArea area, Color ink, int dollars) {
    const Color paper = Lerp(ink, Color::Hex(0xFFFBEF), 0.82f);
    const Vec2 middle = area.Center();
    p.RoundRect(area, 6).Fill(paper);
    p.RoundRect(area.Inset(10), 10)
        .Fill(Ink::Linear({area.x, area.y}, {area.x + area.width, area.y}, {ink, Lerp(ink, paper, 0.25f), ink}));
    p.RoundRect(area.Inset(18), 6).Stroke(paper.WithAlpha(0.55f), 2);
    for (const float side : {-1.f, 1.f}) p.Star(middle + Vec2(side * 132, 0), 19, 9).Fill(paper);
    p.Ellipse(middle, {104, 56}).FillOutlined(paper, ink.Shaded(0.75f), 4);
    p.Text(fmt::format("${}", dollars), middle, Numerals(84)).Fill(ink.Shaded(0.6f));
}

void PaintCoin(Painter& p, PaintArea area, Color metal, int cents) {
    const Vec2 middle = area.Center(), light{area.x, area.y}, shade = light + kArt;
    p.Circle(middle, kArt / 2).Fill(Ink::Linear(light, shade, {Lerp(metal, kWhite, 0.4f), metal.Shaded(0.68f)}));
    // The inner disc runs the same gradient the other way, which makes the ring around it look
    // like a raised rim.
    p.Circle(middle, kArt / 2 - 11).Fill(Ink::Linear(shade, light, {Lerp(metal, kWhite, 0.45f), metal.Shaded(0.92f)}));
    p.Text(fmt::format("{}¢", cents), middle, Numerals(58)).Fill(metal.Shaded(0.28f));
}

const TexturePtr& Sheet() {
    static const TexturePtr sheet = PaintedTexture(int(kSheet.x), int(kSheet.y), [](Painter& p) {
        for (int i = 0; i < std::ssize(kDenominations); ++i) {
            if (i < kBillKinds) {
                PaintBill(p, AreaOf(i), Color::Hex(kColors[i]), int(kDenominations[i]));
            } else {
                // Rounded, because values such as 0.05 are not exact in a float and plain
                // truncation could lose a cent.
                PaintCoin(p, AreaOf(i), Color::Hex(kColors[i]), int(std::lround(kDenominations[i] * 100)));
            }
        }
    });
    return sheet;
}

/// Printed on both sides, and long in X.
void AddBill(MeshBuilder& m, int index, float width) {
    const UvRect uv = UvOf(index);
    // Cuts 1% off each edge, about 3.5 by 1.6 pixels. That is enough to clear the paper's rounded
    // corners of radius 6, so no unpainted sheet shows at the bill's corners.
    const UvRect inside{uv.At(Vec2(0.01f)), uv.At(Vec2(0.99f))};
    for (const float pitch : {-90.f, 90.f})
        m.Push({}, {pitch, 180, 0}).Panel({}, {width * kBillAspect, width}, inside).Pop();
}

MeshPtr BuildMoney(int index) {
    MeshBuilder m;
    if (index < kBillKinds) {
        AddBill(m, index, kBillWidth);
        return m.Build();
    }
    const float radius = kCoinRadii[index - kBillKinds];
    const UvRect uv = UvOf(index);
    m.Gloss(0.6f).Cylinder({}, radius, 0.0013f, 14);
    // Projects the art straight down through the coin, so the edge takes the colour of the rim.
    // The factor 0.47 instead of 0.5 stays inside the painted circle: at x = radius, u is 0.97.
    return m.Edit([&](Vertex& v) { v.uv = uv.At(0.5f + 0.47f * Vec2(v.position.x, -v.position.z) / radius); }).Build();
}

}  // namespace

Sprite MoneySprite(int index) {
    return {Sheet(), UvOf(index).min, UvOf(index).max};
}

const MeshPtr& MoneyMesh(int index) {
    static std::array<MeshPtr, kDenominations.size()> meshes;
    // at() throws for an index outside the list, before the plain subscripts that follow.
    if (!meshes.at(index)) meshes[index] = BuildMoney(index);
    return meshes[index];
}

const MeshPtr& BanknoteFanMesh() {
    static const MeshPtr mesh = [] {
        constexpr float kWidth = 0.085f, kHalfLength = kWidth * kBillAspect / 2;
        MeshBuilder m;
        for (int note = 0; note < 3; ++note) {
            // The inner Push turns the bill's length along Z and moves it half a length forward,
            // so the outer yaw of -22, 0 or 22 degrees swings it about its end, as in a hand. The
            // 0.003 steps keep the bills from sharing a plane.
            m.Push({0, note * 0.003f, -kHalfLength}, {0, (note - 1) * 22.f, 0}).Push({0, 0, kHalfLength}, {0, -90, 0});
            // Takes indices 3, 2 and 1, which puts a 5 at the bottom, then a 10, and a 20 on top.
            AddBill(m, 3 - note, kWidth);
            m.Pop().Pop();
        }
        return m.Build();
    }();
    return mesh;
}

const MaterialPtr& MoneyMaterial() {
    static const MaterialPtr material = MakeMaterial({.texture = Sheet()});
    return material;
}

}  // namespace sl
