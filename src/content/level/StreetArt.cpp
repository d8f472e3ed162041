/*
 * Paints the street's textures in code: two tiling masonry patterns, and one sheet with the shop
 * fronts in its upper three quarters and the posters in a row along the bottom. ShopCell and
 * PosterCell alone hold the sheet's layout: PaintSheet paints through them, and NeighbourArt and
 * PosterArt look pictures up through them, so a picture and its UVs move together. Each material
 * is made on the first call and shared from then on.
 */
#include "content/level/StreetArt.h"

#include "content/level/Palette.h"
#include "engine/core/Rng.h"
#include "engine/render/Painter.h"

namespace sl {
namespace {

// The cells fill the sheet exactly: nine shops in rows of three take 3 * 256 = 768 pixels of
// height, and eight posters take 8 * 192 = 1536 of width in the last 256 rows. A tenth trade would
// land on the posters and a ninth advert past the right edge, so either needs a new layout.
constexpr Vec2 kSheet{1536, 1024};
constexpr Vec2 kShopCell{512, 256};
constexpr float kSignHeight = 80;
constexpr Vec2 kPoster{192, 256};

const struct Trade {
    const char* name;
    uint32_t paint;
    const char* wares[3];
} kTrades[] = {
    {"Ovenbird", 0xA8552F, {"🥐", "🥖", "🥨"}}, {"Petalia", 0x4C8C4A, {"🌷", "💐", "🌻"}},
    {"Moka Moth", 0x5B3E36, {"☕", "🍰", "🍩"}},         {"Inkwren", 0x2F4F8F, {"📚", "📕", "📗"}},
    {"Gelunia", 0xD9608C, {"🍦", "🍨", "🍧"}},           {"Tuneloft", 0x5E4A9C, {"🎸", "🎺", "🎻"}},
    {"Fornello", 0xC2403A, {"🍕", "🍝", "🍅"}},          {"Tumbletop", 0x2B8FC4, {"🧸", "🚂", "🎈"}},
    {"Hem & Brim", 0x37474F, {"👒", "👗", "👞"}},
};

const struct Advert {
    const char* name;
    const char* picture;
    uint32_t light, dark;
} kAdverts[] = {
    {"Orchardly", "🍎", 0xB6E07A, 0x3E8E41}, {"Daisydell", "🥛", 0x9BD4FF, 0x2F6FD0},
    {"Fizzwick", "🍋", 0xFFD66B, 0xE8731A},  {"Crumbly & Co", "🍪", 0xF6C99B, 0x96552B},
    {"Cocoloom", "🍬", 0xFFC2CF, 0xD63B5C},  {"Frostling", "🍨", 0xD3C4FF, 0x6A4FC4},
    {"Nonna Pia", "🍕", 0x8FE0D2, 0x12877A}, {"Morningbell", "☕", 0xFFB59A, 0xB8432F},
};

PaintArea ShopCell(size_t index) {
    return {float(index % 3) * kShopCell.x, float(index / 3) * kShopCell.y, kShopCell.x, kShopCell.y};
}

PaintArea PosterCell(size_t index) {
    return {float(index) * kPoster.x, kSheet.y - kPoster.y, kPoster.x, kPoster.y};
}

// Turns pixels into fractions of the sheet. Poster 0 spans x 0 to 192, or 3 to 189 after the
// inset, which gives u from about 0.002 to 0.123.
UvRect ToUv(PaintArea area) {
    // The margin keeps the next picture from bleeding in at a distance.
    const PaintArea inner = area.Inset(3);
    return {Vec2{inner.x, inner.y} / kSheet, Vec2{inner.x + inner.width, inner.y + inner.height} / kSheet};
}

void PaintShop(Painter& p, const Trade& trade) {
    const Color paint = Color::Hex(trade.paint);
    p.Rect({0, 0, kShopCell.x, kSignHeight}).Fill(paint);
    p.RoundRect({10, 9, 492, 62}, 10).Stroke(palette::kCream.WithAlpha(0.7f), 2);
    p.Text(trade.name, {256, 40}, {.size = 46, .maxWidth = 340, .weight = Lettering::Weight::Black, .tracking = 0.02f});
    p.Fill(palette::kCream).Emoji(trade.wares[0], {52, 40}, 44).Emoji(trade.wares[1], {460, 40}, 44);

    // The window takes the 256 - 80 = 176 pixels below the sign, with its own origin until the Pop
    // at the end.
    p.Push({0, kSignHeight}).Rect({0, 0, 512, 176}).Clip();
    const Color warm = Color::Hex(0xFFE9BC);
    p.Flood(Ink::Linear({0, 0}, {0, 176}, {Lerp(warm, paint, 0.6f), warm, Lerp(warm, paint, 0.25f)}));
    for (int i = 0; i < 3; ++i) {
        const float x = 85 + 171.f * i;
        p.Line({x, 0}, {x, 14}).Stroke(palette::kInk, 2).Circle({x, 24}, 7).Fill(kWhite);
        p.Arc({x, 24}, 13, 180, 360).Fill(paint);
        p.Rect({x - 70, 86, 140, 5}).Fill(palette::kWood);
        // The offsets 1, 0 and 2 bring all three wares into each bay: bay 1 has ware 2 on the
        // shelf, and wares 1 and 0 below.
        for (int k = -1; k <= 1; ++k) p.Emoji(trade.wares[(i + 1) % 3], {x + 44.f * k, 68}, 36);
        p.Emoji(trade.wares[i], {x - 34, 130}, 60).Emoji(trade.wares[(i + 2) % 3], {x + 34, 130}, 60);
    }
    p.Rect({0, 160, 512, 16}).Fill(palette::kWood.Shaded(0.8f));
    for (const float x : {70.f, 330.f}) p.Polygon({{x, 0}, {x + 60, 0}, {x - 10, 176}, {x - 70, 176}});
    p.Fill(kWhite.WithAlpha(0.16f)).Pop();
}

void PaintPoster(Painter& p, const Advert& advert) {
    const Color light = Color::Hex(advert.light), dark = Color::Hex(advert.dark);
    const Vec2 middle{96, 104};
    p.Rect({0, 0, kPoster.x, kPoster.y}).Clip().Flood(light);
    // Each ray is about 15 degrees wide and they stand 30 apart, so rays and gaps look equal. At
    // 200 long they overshoot the poster, which is why it is clipped first.
    for (int ray = 0; ray < 12; ++ray) p.Push(middle, 30.f * ray).Polygon({{}, {200, -26}, {200, 26}}).Pop();
    p.Fill(kWhite.WithAlpha(0.28f)).Circle(middle, 70).Fill(palette::kCream).Emoji(advert.picture, middle, 104);
    p.MoveTo({0, 196}).CurveTo({60, 172}, {130, 212}, {192, 184}).LineTo(kPoster).LineTo({0, 256}).Fill(dark);
    p.Text(advert.name, {96, 224}, {.size = 30, .maxWidth = 164, .weight = Lettering::Weight::Black}).Fill(kWhite);
    p.Star({156, 36}, 26, 21, 12).Fill(dark).Icon("favorite", {156, 37}, 24).Fill(kWhite);
}

void PaintSheet(Painter& p) {
    for (size_t i = 0; i < std::size(kTrades); ++i) {
        PaintShop(p.Push({ShopCell(i).x, ShopCell(i).y}), kTrades[i]);
        p.Pop();
    }
    for (size_t i = 0; i < std::size(kAdverts); ++i) {
        PaintPoster(p.Push({PosterCell(i).x, PosterCell(i).y}), kAdverts[i]);
        p.Pop();
    }
}

/// Courses of blocks, each a slightly different shade, every other course shifted by half a block.
MaterialPtr Masonry(int size, int columns, int rows, float joint, Color mortar, float variety) {
    const auto paint = [=](Painter& p) {
        // A fixed seed gives the same shades on every run.
        Rng rng(size);
        const Vec2 block{float(size) / columns, float(size) / rows};
        p.Flood(mortar);
        for (int i = 0; i < columns * rows; ++i) {
            // The row count must be even. With an odd one, two unshifted courses would meet where
            // the texture repeats.
            const int row = i / columns;
            const Vec2 corner = block * Vec2{i % columns + row % 2 * 0.5f, row};
            // The last block of a shifted course hangs over the right edge: with 64 pixel bricks
            // it spans 224 to 288. The copy one texture width to the left, at -32 to 32, supplies
            // the missing half, and the shared fill below gives both the same shade.
            for (const float wrap : {0.f, float(size)}) {
                p.RoundRect(PaintArea{corner.x - wrap, corner.y, block.x, block.y}.Inset(joint / 2), joint);
            }
            p.Fill(kWhite.Shaded(1 - rng.Range(0.f, variety)));
        }
    };
    return MakeMaterial({.texture = PaintedTexture(size, size, paint, true)});
}

}  // namespace

const MaterialPtr& BrickMaterial() {
    static const MaterialPtr material = Masonry(256, 4, 10, 2.5f, Color::Hex(0xC4C4C4), 0.13f);
    return material;
}

const MaterialPtr& PavingMaterial() {
    static const MaterialPtr material = Masonry(512, 4, 6, 2.5f, Color::Hex(0xCBC7C4), 0.07f);
    return material;
}

const MaterialPtr& SignsMaterial() {
    static const MaterialPtr material = MakeMaterial({.texture = PaintedTexture(kSheet.x, kSheet.y, PaintSheet)});
    return material;
}

Neighbour NeighbourArt(int index) {
    // Index 10 becomes trade 1, whose cell starts at x 512.
    const size_t trade = index % std::size(kTrades);
    const PaintArea cell = ShopCell(trade);
    return {Color::Hex(kTrades[trade].paint), ToUv({cell.x, cell.y, cell.width, kSignHeight}),
            ToUv({cell.x, cell.y + kSignHeight, cell.width, cell.height - kSignHeight})};
}

UvRect PosterArt(int index) {
    return ToUv(PosterCell(index % std::size(kAdverts)));
}

}  // namespace sl
