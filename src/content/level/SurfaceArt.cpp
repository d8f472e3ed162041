/*
 * Paints the square pictures for the shop's floors, walls and checkouts. Each is a plain function
 * that layers a few shared helpers, later shapes covering earlier ones, and Repeating turns a list
 * of them into textures in the same order. The textures repeat, so patterns have to meet at
 * opposite edges: blocks wrap round, counts divide the side evenly, and loose details stay clear
 * of the border. Each list is built on first call and kept.
 */
#include "content/level/DecorArt.h"
#include "content/level/Palette.h"
#include "engine/core/Rng.h"
#include "engine/render/Painter.h"

namespace sl {
namespace {

using namespace palette;

constexpr float kSide = 512;

std::vector<TexturePtr> Repeating(std::initializer_list<void (*)(Painter&)> paints) {
    std::vector<TexturePtr> textures;
    for (const auto paint : paints) textures.push_back(PaintedTexture(kSide, kSide, paint, true));
    return textures;
}

/// Covers the picture from `top` down with blocks. Each row is shifted by `shift` of a block against the one above.
void Blocks(Painter& p, float top, Vec2 block, float shift, float joint, Color face, Color grout, float variety) {
    // Fixed seed, so a surface looks the same on every run.
    Rng rng(5);
    p.Rect({0, top, kSide, kSide}).Fill(grout);
    for (int row = 0; top + row * block.y < kSide; ++row) {
        // The 1 pixel taken off the end absorbs rounding. Ten bricks of 51.2 may add up to
        // slightly under 512, and an eleventh would then be painted over the first in another
        // shade.
        for (float x = std::fmod(row * shift, 1.f) * block.x, end = x + kSide - 1; x < end; x += block.x) {
            // A block that crosses the right edge comes back in on the left, in the same fill and
            // so the same shade. With a shift of 0.3, the 512 long plank of row 1 starts at 153.6,
            // and its copy at -358.4 covers the rest of the row.
            for (const float wrap : {0.f, kSide}) {
                p.Rect(PaintArea{x - wrap, top + row * block.y, block.x, block.y}.Inset(joint / 2));
            }
            p.Fill(face.Shaded(1 - rng.Range(0.f, variety)));
        }
    }
}

/// Runs `paint` with the origin at the corner of each square of a `count` by `count` board.
void EachSquare(Painter& p, int count, const std::function<void(bool odd)>& paint) {
    // Use an even `count` where `odd` matters, or equal squares would meet across the repeat.
    for (int i = 0; i < count * count; ++i) {
        p.Push(Vec2{i % count, i / count} * (kSide / count));
        paint((i % count + i / count) % 2);
        p.Pop();
    }
}

void Band(Painter& p, float top, float height, const Ink& ink) {
    p.Rect({0, top, kSide, height}).Fill(ink);
}

void Stripes(Painter& p, float top, float bottom, int count, float width, Color color) {
    // Each stripe is centred in its column, so the spacing carries on across the repeat: 16
    // stripes of 16 give columns of 32, with the first stripe from 8 to 24.
    for (int i = 0; i < count; ++i) p.Rect({(i + 0.5f) * kSide / count - width / 2, top, width, bottom - top});
    p.Fill(color);
}

// Call this after whatever lies below it. The rail covers the seam, and 3 pixels of the shadow
// show under it.
void Rail(Painter& p, float top, Color color) {
    Band(p, top + 8, 4, kBlack.WithAlpha(0.16f));
    Band(p, top, 9, Ink::Linear({0, top}, {0, top + 9}, {color, color.Shaded(0.88f)}));
}

void Panelling(Painter& p, float top, int panels, Color color) {
    Band(p, top, kSide, color);
    const float width = kSide / panels;
    // With 4 panels from 352 down, the first spans x 14 to 114 and y 376 to 480.
    for (int i = 0; i < panels; ++i) p.Rect({i * width + 14, top + 24, width - 28, kSide - top - 56});
    p.FillOutlined(color.Shaded(1.07f), color.Shaded(0.8f), 3);
}

void Terrazzo(Painter& p) {
    constexpr std::array<uint32_t, 4> kChips{0xD9B99B, 0xA9C9C0, 0xC9C0B0, 0xFFFFFF};
    Rng rng(2);
    Blocks(p, 0, Vec2(kSide / 4), 0, 2, Color::Hex(0xECE8E0), Color::Hex(0xBDB7AB), 0.07f);
    for (const uint32_t chip : kChips) {
        // Centres keep 3 pixels from the border and radii stay below that, so no chip is cut off
        // at the repeat.
        for (int i = 0; i < 160; ++i) p.Circle({rng.Range(3.f, 509.f), rng.Range(3.f, 509.f)}, rng.Range(1.f, 2.4f));
        p.Fill(Color::Hex(chip, 0.7f));
    }
    // An inner radius of 14.1 is 20 * cos 45, which straightens the four-pointed star into a
    // square set on its corner. They sit on tile corners, away from the border.
    for (int i = 0; i < 4; ++i) p.Star({128 + 256.f * (i % 2), 128 + 256.f * (i / 2)}, 20, 14.1f, 4);
    p.Fill(0x5BAFA3);
}

void Chequers(Painter& p) {
    EachSquare(p, 4, [&](bool odd) { p.Rect({0, 0, 128, 128}).Fill(odd ? 0x46525F : 0xF3EEE4); });
}

void Oak(Painter& p) {
    Rng rng(4);
    Blocks(p, 0, {kSide, kSide / 10}, 0.3f, 2, Color::Hex(0xDCA86C), Color::Hex(0x94653A), 0.16f);
    for (int i = 0; i < 170; ++i) {
        // The longest line ends at 400 + 110 = 510, just inside the picture.
        const Vec2 at{rng.Range(0.f, 400.f), rng.Range(0.f, kSide)};
        p.Line(at, at + Vec2{rng.Range(30.f, 110.f), 0});
    }
    p.Stroke(Color::Hex(0x8A5A2E, 0.16f), 1.3f);
}

void BlueTiles(Painter& p) {
    p.Flood(0xF2F0E8);
    EachSquare(p, 4, [&](bool) {
        // The clip cuts the corner circles to quarters, which join up with those of the
        // neighbouring tiles. It also halves the 2 pixel outline, so two tiles share one joint of
        // 2 pixels.
        p.Push().Rect({0, 0, 128, 128}).Clip();
        for (int corner = 0; corner < 4; ++corner) p.Circle({corner % 2 * 128, corner / 2 * 128}, 30);
        p.Fill(0x8DB9E2).Star({64, 64}, 44, 20, 8).Fill(0x3C74B9).Circle({64, 64}, 10).Fill(0xF6C453);
        p.Rect({0, 0, 128, 128}).Stroke(0xC9CCCB, 2).Pop();
    });
}

void Marble(Painter& p) {
    Rng rng(9);
    Blocks(p, 0, Vec2(kSide / 2), 0, 4, Color::Hex(0x356B62), Color::Hex(0xDDB866), 0.14f);
    EachSquare(p, 2, [&](bool) {
        const auto point = [&](float x) { return Vec2{x, rng.Range(4.f, 252.f)}; };
        for (int vein = 0; vein < 6; ++vein) {
            // A curve stays within the hull of its points, so no vein wanders onto the next slab.
            const Vec2 way[] = {point(3), point(90), point(170), point(253)};
            p.MoveTo(way[0]).CurveTo(way[1], way[2], way[3]);
            // Veins go from wide and faint to narrow and clearer: 7 pixels at 0.04 down to 2 at
            // 0.14.
            p.Stroke(kWhite.WithAlpha(0.04f + 0.02f * vein), 7 - vein);
        }
    });
}

void CreamAndTeal(Painter& p) {
    p.Flood(0xFCEFD6);
    Stripes(p, 0, kSide, 16, 16, Color::Hex(0xF9E8C8));
    Band(p, 44, 22, kBrand);
    Band(p, 70, 5, kAmber);
    Panelling(p, 352, 4, Color::Hex(0x4FAE9F));
    Rail(p, 346, kCream);
}

void RedBrick(Painter& p) {
    // 28 rows, an even number, so the half-brick shift still alternates across the repeat.
    Blocks(p, 0, {kSide / 10, kSide / 28}, 0.5f, 2.5f, Color::Hex(0xCF7A58), Color::Hex(0xE6D6C2), 0.2f);
}

void Sunshine(Painter& p) {
    p.Flood(0xFFF6DD);
    Stripes(p, 0, kSide, 8, 32, Color::Hex(0xFFD978));
    Band(p, 0, 52, 0xF2786D);
    // Circles of the band's own colour, centred on its lower edge, leave a scalloped hem. 16 of
    // them, 32 wide, span the picture exactly.
    for (int i = 0; i < 16; ++i) p.Circle({16 + 32.f * i, 52}, 16);
    p.Fill(0xF2786D);
    Band(p, 370, kSide, 0xFFFBF2);
    Stripes(p, 370, kSide, 24, 1.5f, Color::Hex(0xDDD3C2));
    Rail(p, 364, Color::Hex(0xF2786D));
}

void MetroTiles(Painter& p) {
    const Vec2 tile{kSide / 12, kSide / 24};
    Blocks(p, 0, tile, 0.5f, 2, Color::Hex(0xF8FBFA), Color::Hex(0xC5CFD0), 0.04f);
    // Starts at row 15, y 320, over the pale tiles already there. The nine rows left end exactly
    // at 512.
    Blocks(p, tile.y * 15, tile, 0.5f, 2, Color::Hex(0x7DB8E8), Color::Hex(0xE3EEF5), 0.12f);
    Band(p, tile.y * 15 - 8, 8, 0x2C4F7C);
}

void Midnight(Painter& p) {
    p.Flood(0x33497A);
    EachSquare(p, 8, [&](bool odd) {
        // The diamonds touch at the middles of the squares' sides, and so form one unbroken
        // lattice.
        p.Polygon({{32, 0}, {64, 32}, {32, 64}, {0, 32}}).Stroke(Color::Hex(0xE2BE6C, 0.4f), 1.2f);
        if (odd) p.Star({32, 32}, 9, 3, 4).Fill(0xE2BE6C);
    });
    Panelling(p, 340, 5, Color::Hex(0x86573A));
    Rail(p, 334, Color::Hex(0xE2BE6C));
}

void TealCounter(Painter& p) {
    p.Flood(kBrand);
    Stripes(p, 0, kSide, 8, 5, kDeepBrand);
    Band(p, 70, 64, kCream);
    Band(p, 146, 18, kAmber);
}

void OakCounter(Painter& p) {
    // The quarter turn about the top right corner maps the square onto itself: x, y goes to 512 -
    // y, x. The planks run upright and still repeat.
    p.Push({kSide, 0}, 90);
    Oak(p);
    p.Pop();
}

void DinerCounter(Painter& p) {
    p.Flood(0xD8403F);
    Band(p, 128, 128, kCream);
    // Squares alternate between the rows at 160 and 192, which leaves cream between them.
    for (int i = 0; i < 16; ++i) p.Rect({32.f * i, 160 + 32.f * (i % 2), 32, 32});
    p.Fill(kInk);
    for (const float top : {108.f, 256.f}) Band(p, top, 20, kSteel);
}

void DecoCounter(Painter& p) {
    p.Flood(0x232B3D);
    for (const float x : {128.f, 384.f}) {
        for (const float radius : {36.f, 72.f, 108.f}) {
            // Each MoveTo starts a new arch, so the six are stroked together. The widest spans x
            // 20 to 236 around 128, clear of the border and of the next set.
            p.MoveTo({x - radius, kSide}).Arc({x, 200}, radius, 180, 360).LineTo({x + radius, kSide});
        }
    }
    p.Stroke(0xE2BE6C, 7);
}

}  // namespace

const std::vector<TexturePtr>& FloorTextures() {
    static const auto textures = Repeating({Terrazzo, Chequers, Oak, BlueTiles, Marble});
    return textures;
}

const std::vector<TexturePtr>& WallTextures() {
    static const auto textures = Repeating({CreamAndTeal, Sunshine, RedBrick, MetroTiles, Midnight});
    return textures;
}

const std::vector<TexturePtr>& CheckoutTextures() {
    static const auto textures = Repeating({TealCounter, OakCounter, DinerCounter, DecoCounter});
    return textures;
}

}  // namespace sl
