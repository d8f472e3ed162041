/*
 * Shapes rich text into glyphs, and draws glyphs as distance fields or, for emoji, as colour
 * bitmaps. Text is cut into runs of one typeface, HarfBuzz turns each run into glyph indices with
 * advances in ems, and FreeType draws those indices from the same font file. Files are opened on
 * first use and stay open. Their buffer, pixel size and glyph slot are reused by later calls, so
 * results are copied out at once and calls on one face must not overlap.
 */
#include "engine/text/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "engine/core/Faults.h"
#include "engine/core/Resources.h"
#include "engine/text/DistanceField.h"

namespace sl {

namespace {

// Indexed by Typeface, and FaceFor casts a weight straight to a Typeface, so the order must agree
// with both.
constexpr const char* kFiles[] = {"Inter-Medium.otf", "Inter-Bold.otf", "Inter-Black.otf", "MaterialIcons-Regular.ttf",
                                  "NotoColorEmoji.ttf"};
// Pixels to the em when a field is drawn. RenderField divides by them again, so they change a
// field's detail and not the glyph's size in ems.
constexpr int kLetterPixels = 64;
constexpr int kIconPixels = 96;
/// An icon's square stands on the baseline; among words it is lowered to their middle.
constexpr float kIconDrop = 0.136f;
/// In ems. The heavy weights' own space is so narrow that outlined words run together.
constexpr float kLeastSpace = 0.27f;

/// One font file: HarfBuzz shapes with it, and FreeType draws from it.
class FontFile {
public:
    explicit FontFile(const char* name) {
        const std::string path = ResourcePath(std::filesystem::path("fonts") / name).string();
        FT_Init_FreeType(&library);
        if (FT_New_Face(library, path.c_str(), 0, &outlines) != 0) {
            // The destructor does not run when a constructor throws, so the library is released
            // here.
            FT_Done_FreeType(library);
            throw StartupError("The font " + path + " is missing or damaged: run ./play to restore it.");
        }
        hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        shaper = hb_font_create(face);
        unitsPerEm = float(hb_face_get_upem(face));
        // The font keeps its own reference to the face, and the face to the blob, so both can be
        // let go here.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    ~FontFile() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        // This also frees the face opened from the library.
        FT_Done_FreeType(library);
    }
    FontFile(const FontFile&) = delete;

    // Gives 0, the index of the missing glyph, when the font lacks the character.
    uint16_t IndexOf(char32_t code) const {
        hb_codepoint_t index = 0;
        hb_font_get_nominal_glyph(shaper, code, &index);
        return uint16_t(index);
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    float unitsPerEm = 1;
};

FontFile& Open(Typeface face) {
    static std::optional<FontFile> files[std::size(kFiles)];
    auto& file = files[size_t(face)];
    // If opening throws, the slot stays empty and the next call tries again.
    if (!file) file.emplace(kFiles[size_t(face)]).buffer = hb_buffer_create();
    return *file;
}

// These only affect how the emoji next to them are drawn. Sending them to the emoji font keeps a
// sequence in one run, without which HarfBuzz could not join it.
bool JoinsEmoji(char32_t code) {
    return code == 0x200D || code == 0xFE0F;
}

Typeface FaceFor(const RichChar& character, Weight weight) {
    const char32_t code = character.code;
    // Bold text is one weight heavier than its surroundings, up to Black.
    const auto letters = Typeface(character.bold ? std::min(int(weight) + 1, int(Weight::Black)) : int(weight));
    const bool privateUse = code >= 0xE000 && code <= 0xF8FF;
    if (privateUse) return Typeface::Icons;
    if (JoinsEmoji(code)) return Typeface::Emoji;
    // Plain ASCII skips the lookup. Above 0xFFFF the emoji font is asked before the letters' one;
    // a character it lacks goes to the letters, even if they show only the missing glyph.
    if (code < 0x80 || (code <= 0xFFFF && Open(letters).IndexOf(code))) return letters;
    return Open(Typeface::Emoji).IndexOf(code) ? Typeface::Emoji : letters;
}

void ShapeRun(std::span<const RichChar> run, Typeface face, std::vector<ShapedGlyph>& out) {
    FontFile& file = Open(face);
    hb_buffer_clear_contents(file.buffer);
    hb_buffer_set_content_type(file.buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index goes in as the cluster, which leads each glyph back to its character below.
    // Control characters are shaped as spaces, but keep their own code in the output.
    for (size_t i = 0; i < run.size(); ++i) hb_buffer_add(file.buffer, std::max(run[i].code, U' '), i);
    hb_buffer_set_direction(file.buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(file.buffer, HB_SCRIPT_LATIN);
    hb_shape(file.shaper, file.buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(file.buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(file.buffer, nullptr);
    const Vec2 drop(0, face == Typeface::Icons ? kIconDrop : 0);
    for (unsigned i = 0; i < count; ++i) {
        // Several characters can become one glyph, which then carries the cluster of the first.
        const RichChar& source = run[glyphs[i].cluster];
        // Advances come in font units: 500 in a font of 1000 to the em is 0.5.
        const float advance = std::max(places[i].x_advance / file.unitsPerEm, source.code == ' ' ? kLeastSpace : 0);
        out.push_back({{face, uint16_t(glyphs[i].codepoint)},
                       source,
                       advance,
                       Vec2(places[i].x_offset, places[i].y_offset) / file.unitsPerEm - drop});
    }
}

Bitmap PaintEmoji(uint16_t index) {
    const FT_Face face = Open(Typeface::Emoji).outlines;
    // Takes the font's first fixed bitmap size. Any failure gives a single clear pixel, so the
    // texture is never empty.
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return {1, 1, {kClear}};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    const int width = int(source.width), height = int(source.rows), side = std::max(width, height);
    Bitmap square{side, side, std::vector<Color32>(side * side, kClear)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* from = source.buffer + y * source.pitch + x * 4;
            // Centres the bitmap in its square: one of 100 by 80 gets 10 clear rows above and
            // below.
            Color32& to = square.pixels[(y + (side - height) / 2) * side + x + (side - width) / 2];
            std::tie(to.b, to.g, to.r, to.a) = std::tie(from[0], from[1], from[2], from[3]);
        }
    }
    return square;
}

}  // namespace

bool fonts::Has(char32_t code) {
    // Control characters count as present because ShapeRun turns them into spaces.
    return code < ' ' || JoinsEmoji(code) || Open(FaceFor({code}, Weight::Bold)).IndexOf(code) != 0;
}

void fonts::Shape(std::span<const RichChar> text, Weight weight, std::vector<ShapedGlyph>& out) {
    out.clear();
    while (!text.empty()) {
        const Typeface face = FaceFor(text[0], weight);
        // Runs are as long as possible, as kerning and ligatures work only within one.
        size_t length = 1;
        while (length < text.size() && FaceFor(text[length], weight) == face) ++length;
        ShapeRun(text.first(length), face, out);
        text = text.subspan(length);
    }
}

GlyphId fonts::GlyphOf(Icon icon) {
    return {Typeface::Icons, Open(Typeface::Icons).IndexOf(char32_t(icon))};
}

GlyphField fonts::RenderField(GlyphId glyph) {
    FontFile& file = Open(glyph.face);
    const int pixels = glyph.face == Typeface::Icons ? kIconPixels : kLetterPixels;
    const int spread = int(float(pixels) * GlyphField::kSpread);
    FT_Set_Pixel_Sizes(file.outlines, 0, pixels);
    const FT_GlyphSlot slot = file.outlines->glyph;
    // Hinting would bend the outline to this one pixel size. A glyph without ink, such as a space,
    // has no rows and gives an empty field.
    if (FT_Load_Glyph(file.outlines, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 || slot->bitmap.rows == 0) {
        return {};
    }
    Greymap coverage{int(slot->bitmap.width), int(slot->bitmap.rows)};
    // Copied row by row, as FreeType's rows may be padded beyond the width.
    for (int y = 0; y < coverage.height; ++y) {
        const uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + coverage.width);
    }
    Greymap field = DistanceField(coverage, spread);
    // The lower left corner, with y upwards from the baseline. For a top of 40, a spread of 8 and
    // a field 56 high, y is 40 + 8 - 56 = -8: the margin below a glyph that stands on the
    // baseline.
    const Vec2 corner(slot->bitmap_left - spread, slot->bitmap_top + spread - field.height);
    return {field.width, field.height, std::move(field.values), corner / float(pixels),
            (corner + Vec2(field.width, field.height)) / float(pixels)};
}

const Sprite& fonts::EmojiSprite(GlyphId glyph) {
    // One sprite for each glyph, kept for good; a map's entries do not move as others are added,
    // so the returned reference stays valid.
    static std::map<uint16_t, Sprite> sprites;
    Sprite& sprite = sprites[glyph.index];
    if (!sprite) sprite.texture = std::make_shared<Texture>(Texture{[glyph] { return PaintEmoji(glyph.index); }});
    return sprite;
}

Sprite EmojiSprite(std::string_view emoji) {
    std::vector<RichChar> characters;
    ParseRichText(emoji, false, characters);
    if (characters.empty()) return {};
    std::vector<ShapedGlyph> glyphs;
    // Shaped with the emoji font without asking FaceFor, so a character that the letters also have
    // still comes out as emoji. Only the first glyph is used.
    ShapeRun(characters, Typeface::Emoji, glyphs);
    return glyphs.empty() ? Sprite() : fonts::EmojiSprite(glyphs[0].id);
}

}  // namespace sl
