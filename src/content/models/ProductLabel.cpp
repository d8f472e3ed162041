/*
 * Paints a product's label into one atlas cell and renders a packed product as an icon. The front
 * is designed in units 100 wide and then scaled to the cell's fixed area, while the picture and
 * the colour patches are placed directly in cell pixels. The icon uses the same painting on a
 * texture of a single cell, so it matches the package in the shop.
 */
#include "content/models/ProductLabel.h"

#include "engine/render/MeshIcon.h"

namespace sl {
namespace {

/// A label is designed this wide, and as high as its package's proportions make it.
constexpr float kWidth = 100;
/// Colour runs this far past the edge, so that filtering picks up no neighbour.
constexpr float kBleed = 4;

// Turns atlas coordinates into pixels of the first cell: kFront becomes 4, 4 with a size of 160 by
// 248.
PaintArea Pixels(UvRect uv) {
    const Vec2 corner = uv.min / label::kPixel, size = (uv.max - uv.min) / label::kPixel;
    return {corner.x, corner.y, size.x, size.y};
}

float Brightness(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

/// Each brand keeps to one pattern.
void PaintPattern(Painter& p, const ProductLook& look, Vec2 focus, float height) {
    // White would vanish on a pale base, so there the pattern takes a thin tint of the accent.
    const Color ink = Brightness(look.base) > 0.8f ? look.accent.WithAlpha(0.14f) : kWhite.WithAlpha(0.16f);
    // The length of the brand's name picks the pattern: five letters leave 2 and give dots. An
    // empty name gives rays.
    switch (look.brand.size() % 3) {
        case 0:
            for (float angle = 0; angle < 360; angle += 30) p.MoveTo(focus).Arc(focus, 300, angle, angle + 15).Close();
            break;
        case 1:
            for (float x = 10; x < kWidth; x += 23) p.Rect({x, -20, 11, height + 40});
            break;
        default:
            for (int row = 0; float(row) * 14 < height; ++row) {
                for (float x = 12.f + float(row % 2 * 10); x < kWidth - 6; x += 19) p.Circle({x, 6.f + row * 14}, 3.6f);
            }
    }
    // The cases above only gather shapes into a path; this one call paints them.
    p.Fill(ink);
}

void PaintFront(Painter& p, const ProductLook& look, float height) {
    const bool round =
        look.shape != PackageShape::Box && look.shape != PackageShape::Bag && look.shape != PackageShape::Carton;
    // RoundLabel projects the label from the front, so its sides turn away from the viewer; text
    // on it keeps nearer the middle.
    const float textWidth = round ? 80 : 90;
    // The bands shrink with low labels and are capped on high ones. Height 150 gives bands of 20
    // and 34, a foot of 10, nameTop 106 and radius 42; height 50 gives 8.5, 13.5, no foot, 36.5
    // and 13.
    const float brandBand = std::min(20.f, height * 0.17f), nameBand = std::min(34.f, height * 0.27f);
    const float foot = std::clamp((height - 125) * 0.4f, 0.f, 14.f);
    const float nameTop = height - foot - nameBand;
    const Vec2 focus(kWidth / 2, (brandBand + nameTop) / 2);
    const float radius = std::min(42.f, (nameTop - brandBand) / 2 - 1);

    p.Flood(Ink::Linear({0, 0}, {0, height}, {Lerp(look.base, kWhite, 0.12f), look.base}));
    PaintPattern(p, look, focus, height);
    p.Circle(focus, radius).FillOutlined(Color::Hex(0xFFFCF4), look.accent, 1.5f);
    p.Emoji(look.picture, focus, radius * 1.56f);
    p.Text(look.brand, {kWidth / 2, brandBand * 0.58f}, {.size = brandBand * 0.62f, .maxWidth = textWidth - 8});
    p.Fill(look.accent);

    // Without a foot the band ends at the label's edge, so it runs 20 further to fill the bleed as
    // well.
    p.Rect({-20, nameTop, kWidth + 40, foot > 0 ? nameBand : nameBand + 20}).Fill(look.accent);
    const Lettering title{.size = nameBand * 0.72f, .maxWidth = textWidth, .weight = Lettering::Weight::Black};
    const bool paleBand = Brightness(look.accent) > 0.55f;
    p.Text(look.name, {kWidth / 2, nameTop + nameBand / 2}, title).Fill(paleBand ? look.base.Shaded(0.8f) : kWhite);
}

}  // namespace

void PaintLabelCell(Painter& p, const ProductLook& look) {
    const PaintArea front = Pixels(label::kFront), picture = Pixels(label::kPicture);
    // Follows the real proportions: a can twice as high as it is wide gets 100 * 2 * 0.92 = 184.
    // Squeezing that into the cell distorts it, and the mesh's own stretch undoes this.
    const float height = kWidth * look.size.y * ModelOf(look.shape).labelHeight / look.size.x;
    // The clip is set in cell pixels, so it must come before the scaling Push. The two Pops below
    // end both.
    p.Push().Rect(front.Inset(-kBleed)).Clip();
    p.Push({front.x, front.y}, 0, {front.width / kWidth, front.height / height});
    PaintFront(p, look, height);
    p.Pop().Pop();

    p.Rect(picture.Inset(-kBleed)).Fill(look.base);
    p.Circle(picture.Center(), picture.width * 0.44f).Fill(Color::Hex(0xFFFCF4));
    p.Emoji(look.picture, picture.Center(), picture.width * 0.7f);
    const std::pair<Vec2, Color> patches[] = {
        {label::kBase, look.base}, {label::kAccent, look.accent}, {label::kPlain, kWhite}};
    for (const auto& [uv, color] : patches) {
        const Vec2 center = uv / label::kPixel;
        // Sized to meet without gaps: the patches cover x 168 to 256 and, from y 88 where the
        // picture's bleed ends, 56 rows each down to 256.
        p.Rect({center.x - 44, center.y - 28, 88, 56}).Fill(color);
    }
}

Sprite PackageIcon(const ProductLook& look, int sharpness) {
    const auto model = [look, sharpness] {
        // One cell will do, so that showing an icon does not paint the whole atlas.
        const int side = label::kCellPixels * sharpness;
        const auto cell =
            PaintedTexture(side, side, [=](Painter& p) { PaintLabelCell(p.Push({}, 0, Vec2(sharpness)), look); });
        // The model's coordinates span an eighth of the atlas. Tiling by 8 stretches them over
        // this one cell: 164 / 2048 becomes 164 / 256.
        const MaterialPtr material = MakeMaterial({.texture = cell, .tiling = Vec2(label::kCellsAcross)});
        const MeshPtr mesh = MeshBuilder().Push({}, {}, look.size).Append(*ModelOf(look.shape).near).Build();
        return std::vector<IconPart>{{mesh, material}};
    };
    return MeshIcon(model, {.size = 256 * sharpness, .yaw = 20, .pitch = 16});
}

}  // namespace sl
