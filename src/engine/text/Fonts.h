#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Icon.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace sl {

/// The first three follow Weight.
enum class Typeface : uint8_t { Medium, Bold, Black, Icons, Emoji };

struct GlyphId {
    Typeface face = Typeface::Medium;
    uint16_t index = 0;
};

/// Lengths are in ems.
struct ShapedGlyph {
    GlyphId id;
    /// The first character that it stands for.
    RichChar source;
    float advance = 0;
    Vec2 offset;
};

/// How far each pixel is from a glyph's edge: 128 on it, more inside. Top row first.
struct GlyphField {
    /// The distance in ems over which the values go from 128 to 0.
    static constexpr float kSpread = 0.125f;

    int width = 0, height = 0;
    std::vector<uint8_t> distances;
    /// The corners of the picture from the pen, in ems.
    Vec2 min, max;
};

/// The game's typefaces, each opened on first use. Throws StartupError when a file is missing.
namespace fonts {

bool Has(char32_t code);
/// Draws nothing, so it is cheap without a picture to show.
void Shape(std::span<const RichChar> text, Weight weight, std::vector<ShapedGlyph>& out);
GlyphId GlyphOf(Icon icon);
/// For every typeface but Emoji.
GlyphField RenderField(GlyphId glyph);
const Sprite& EmojiSprite(GlyphId glyph);

}  // namespace fonts

/// The square colour picture of an emoji, such as "🍎".
Sprite EmojiSprite(std::string_view emoji);

}  // namespace sl
