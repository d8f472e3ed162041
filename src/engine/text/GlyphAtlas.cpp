/*
 * Packs glyph distance fields onto one square sheet, shelf by shelf. Find is the way in: it
 * renders a glyph on first request, and Add places the field and works out its corners.
 * PrepareFigures sends the digits through Find ahead of use.
 */
#include "engine/text/GlyphAtlas.h"

#include <utility>

namespace sl {

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry* GlyphAtlas::Find(GlyphId glyph) {
    // The face sits above the 16-bit index: Bold (1) with index 5 gives 0x10005. Empty results are
    // stored too, so a glyph that did not fit is not rendered again.
    const auto [found, isNew] = entries.try_emplace(uint32_t(glyph.face) << 16 | glyph.index);
    if (isNew) found->second = Add(fonts::RenderField(glyph));
    return found->second ? &*found->second : nullptr;
}

void GlyphAtlas::PrepareFigures(Weight weight) {
    if (figures.test(size_t(weight))) return;
    figures.set(size_t(weight));
    std::vector<RichChar> digits;
    for (char32_t code = '0'; code <= '9'; ++code) digits.push_back({code});
    std::vector<ShapedGlyph> glyphs;
    fonts::Shape(digits, weight, glyphs);
    for (const ShapedGlyph& glyph : glyphs) Find(glyph.id);
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Add(GlyphField field) {
    // At shelfX 2040 a field 20 wide would pass 2048, so a new shelf starts above the tallest
    // field of this one.
    if (shelfX + field.width > kSide) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (field.distances.empty() || shelfY + field.height > kSide) return {};

    // Half a pixel in from the sides, so that filtering never reads a neighbour.
    const Vec2 size(field.width, field.height), halfPixel = (field.max - field.min) / size * 0.5f;
    // Rows run top first, so the lower corner takes the larger v.
    const Entry entry{field.min + halfPixel, field.max - halfPixel,
                      Vec2(shelfX + 0.5f, shelfY + size.y - 0.5f) / float(kSide),
                      Vec2(shelfX + size.x - 0.5f, shelfY + 0.5f) / float(kSide)};
    shelfHeight = std::max(shelfHeight, field.height);
    cells.push_back({shelfX, shelfY, std::move(field)});
    shelfX += int(size.x);
    return entry;
}

}  // namespace sl
