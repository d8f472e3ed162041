/*
 * Paints the five shop banners in code, one function to a design, and keeps them as materials.
 * BannerMaterials runs the painters once, on its first call, and returns the same list from then
 * on. BannerNameHeights goes with it index by index, so a new design needs an entry at the same
 * place in both.
 */
#include "content/level/DecorArt.h"
#include "content/level/Palette.h"
#include "engine/render/Painter.h"

namespace sl {
namespace {

using namespace palette;

// Four times as wide as high, like kBannerSize, so circles stay round; a metre of banner is about
// 177 pixels.
constexpr PaintArea kBanner{0, 0, 1024, 256};
/// The middles of the two ends, which the name leaves free.
constexpr Vec2 kEnds[] = {{112, 128}, {912, 128}};

void Classic(Painter& p) {
    p.Flood(Ink::Linear({}, {0, 256}, {Color::Hex(0x17A090), Color::Hex(0x0F7469)}));
    p.RoundRect(kBanner.Inset(14), 22).Stroke(kAmber, 6);
    for (const Vec2& end : kEnds) p.Circle(end, 66).FillOutlined(kCream, kAmber, 6);
    p.Icon("shopping_basket", kEnds[0] - Vec2{0, 3}, 88).Fill(kBrand).Emoji("🍎", kEnds[1], 88);
}

void FarmStand(Painter& p) {
    p.Flood(0x4A2F1C);
    for (int plank = 0; plank < 4; ++plank) {
        // Planks are 64 apart but 60 high, which leaves 4 pixels of the dark ground showing
        // between them.
        p.Rect({0, plank * 64.f + 2, 1024, 60}).Fill(Color::Hex(0x8A5A34).Shaded(plank % 2 ? 0.88f : 1));
    }
    for (int leaf = 0; leaf < 32; ++leaf) {
        // The turn applies to the leaf's outline only; it is undone before the fill.
        p.Push({16 + leaf * 32.f, 20}, leaf % 2 ? 30 : -30).Ellipse({}, {24, 12}).Pop();
        p.Fill(kLeaf.Shaded(leaf % 2 ? 1 : 0.8f));
    }
    p.Emoji("🌽", {76, 130}, 110)
        .Emoji("🍅", {140, 176}, 92)
        .Emoji("🥕", {946, 130}, 110)
        .Emoji("🥦", {882, 176}, 92);
}

void Marquee(Painter& p) {
    p.Flood(0xF4B63F).RoundRect(kBanner.Inset(36), 16);
    p.Fill(Ink::Radial(kBanner.Center(), 520, {Color::Hex(0xE0423F), Color::Hex(0xA31F2B)}));
    for (int bulb = 0; bulb < 23; ++bulb) p.Circle({18 + bulb * 44.9f, 18}, 10).Circle({18 + bulb * 44.9f, 238}, 10);
    // Starts at 1 and stops at 4 because the rows above already hold the corner bulbs, at heights
    // 18 and 238.
    for (int bulb = 1; bulb < 5; ++bulb) p.Circle({18, 18 + bulb * 44.f}, 10).Circle({1006, 18 + bulb * 44.f}, 10);
    p.FillOutlined(kWhite, Color::Hex(0xFFE9A8), 3);
    for (const Vec2& end : kEnds) p.Star(end, 54, 23).Fill(0xFFD65E);
}

void Neon(Painter& p) {
    p.Flood(Ink::Linear({}, {1024, 256}, {Color::Hex(0x1B1440), Color::Hex(0x35155A)}));
    const auto tube = [&](uint32_t gas, const std::function<void()>& path) {
        // Two wide, faint strokes under a narrow solid one make the glow. Where the faint ones
        // overlap, they cover 1 - 0.8 * 0.8 = 0.36 of the ground. The path is laid anew for each
        // stroke.
        for (const float width : {26.f, 16.f, 7.f}) {
            path();
            p.Stroke(Color::Hex(gas, width > 10 ? 0.2f : 1), width);
        }
    };
    tube(0xFF5FC8, [&] { p.RoundRect(kBanner.Inset(22), 56); });
    tube(0x5FF0FF, [&] { p.Star(kEnds[0], 52, 24).Star(kEnds[1], 52, 24).Line({300, 202}, {724, 202}); });
}

void Royal(Painter& p) {
    const Ink gold = Ink::Linear({}, {0, 256}, {Color::Hex(0xFBE7A6), Color::Hex(0xC99A3C)});
    p.Flood(0x1A2747).Rect(kBanner.Inset(12)).Stroke(gold, 8).Rect(kBanner.Inset(28)).Stroke(gold, 2);
    // Blanks the inner gold line, at height 28, across the middle to make room for the crown, so
    // it has to come between the two.
    p.Rect({452, 20, 120, 16}).Fill(0x1A2747).Emoji("👑", {512, 48}, 64);
    for (const Vec2& end : kEnds) p.Star(end, 60, 16, 4).Fill(gold).Circle(end, 42).Stroke(gold, 3);
}

}  // namespace

const std::vector<MaterialPtr>& BannerMaterials() {
    static const auto materials = [] {
        std::vector<MaterialPtr> painted;
        for (const auto paint : {Classic, FarmStand, Marquee, Neon, Royal}) {
            painted.push_back(MakeMaterial({.texture = PaintedTexture(kBanner.width, kBanner.height, paint)}));
        }
        return painted;
    }();
    return materials;
}

const std::vector<float>& BannerNameHeights() {
    // The last is lowest, as the crown takes the top of that banner.
    static const std::vector<float> heights{0, -0.08f, 0, 0.09f, -0.14f};
    return heights;
}

}  // namespace sl
