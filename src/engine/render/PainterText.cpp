/*
 * Turns text, icon names and emoji into something a Painter can show, with HarfBuzz choosing and
 * placing the glyphs. Text and Icon shape a line in font units, then Trace replays its outlines as
 * path calls, so they still need a Fill or Stroke afterwards. Emoji instead decodes a picture
 * stored in its font and paints it at once. Fonts and the pen are opened on first use and then
 * shared by all Painters.
 */
#include <cstring>
#include <span>

#include <hb-ot.h>
#include <hb.h>

#include "engine/core/Faults.h"
#include "engine/core/Resources.h"
#include "engine/render/PainterSurface.h"

namespace sl {
namespace {

/// Fonts are set at this many units to the em.
constexpr float kEm = 2048;
// The height of Inter's capitals in font units, about 1489, which Text uses to centre a line.
constexpr float kInterCapHeight = 0.727f * kEm;

// The deleter is a plain function pointer, so it must be given along with each pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<hb_font_t> OpenFont(const char* name) {
    const std::filesystem::path path = ResourcePath("fonts") / name;
    const Owned<hb_blob_t> file{hb_blob_create_from_file_or_fail(path.c_str()), hb_blob_destroy};
    if (!file) throw StartupError("The font " + path.string() + " is missing: build the game again.");
    // The face keeps its own reference to the file, and the font to the face, so both local
    // handles may be dropped on return.
    const Owned<hb_face_t> face{hb_face_create(file.get(), 0), hb_face_destroy};
    Owned<hb_font_t> font{hb_font_create(face.get()), hb_font_destroy};
    hb_font_set_scale(font.get(), int(kEm), int(kEm));
    // The font is shared between Painters that may be on different threads, so it must not change
    // from here on.
    hb_font_make_immutable(font.get());
    return font;
}

struct ShapedLine {
    struct Glyph {
        hb_codepoint_t id;
        Vec2 offset;
    };
    std::vector<Glyph> glyphs;
    float width = 0;
};

// Lays glyphs along a line in font units, with x running from the start of the baseline. An empty
// text gives no glyphs and a width of 0.
ShapedLine Shape(hb_font_t* font, std::string_view text, float tracking = 0) {
    const Owned<hb_buffer_t> buffer{hb_buffer_create(), hb_buffer_destroy};
    hb_buffer_add_utf8(buffer.get(), text.data(), int(text.size()), 0, -1);
    // Set before the guess, which would otherwise take the language from the process's locale; the
    // guess then fills in script and direction.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    ShapedLine line;
    for (unsigned i = 0; i < count; ++i) {
        // Tracking goes between glyphs, not after the last, so it does not push a centred line
        // aside. At 0.05 it adds 102.4 units.
        if (i > 0) line.width += tracking * kEm;
        // An offset shifts this glyph alone; only the advance moves the ones that follow.
        line.glyphs.push_back({glyphs[i].codepoint, {line.width + places[i].x_offset, places[i].y_offset}});
        line.width += places[i].x_advance;
    }
    return line;
}

/// Hands a glyph's outline to the Painter that is passed along with it.
Owned<hb_draw_funcs_t> MakePen() {
    using Pen = hb_draw_funcs_t;
    using State = hb_draw_state_t;
    // No callback is set for quadratic curves, as HarfBuzz passes those on as cubic ones.
    Pen* pen = hb_draw_funcs_create();
    const auto move = [](Pen*, void* p, State*, float x, float y, void*) { static_cast<Painter*>(p)->MoveTo({x, y}); };
    const auto line = [](Pen*, void* p, State*, float x, float y, void*) { static_cast<Painter*>(p)->LineTo({x, y}); };
    const auto curve = [](Pen*, void* p, State*, float x1, float y1, float x2, float y2, float x, float y, void*) {
        static_cast<Painter*>(p)->CurveTo({x1, y1}, {x2, y2}, {x, y});
    };
    const auto close = [](Pen*, void* p, State*, void*) { static_cast<Painter*>(p)->Close(); };
    hb_draw_funcs_set_move_to_func(pen, move, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(pen, line, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(pen, curve, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(pen, close, nullptr, nullptr);
    return {pen, hb_draw_funcs_destroy};
}

void Trace(Painter& painter, hb_font_t* font, const ShapedLine& line, Vec2 baseline, float scale) {
    static const Owned<hb_draw_funcs_t> pen = MakePen();
    // Font outlines have y upward and pictures downward, hence the negative scale. The transform
    // is popped before anyone fills the path, so gradients and line widths stay in the caller's
    // units.
    painter.Push(baseline, 0, {scale, -scale});
    for (const auto& glyph : line.glyphs) {
        painter.Push(glyph.offset);
#if HB_VERSION_ATLEAST(7, 0, 0)
        hb_font_draw_glyph(font, glyph.id, pen.get(), &painter);
#else
        hb_font_get_glyph_shape(font, glyph.id, pen.get(), &painter);
#endif
        painter.Pop();
    }
    painter.Pop();
}

CairoImage DecodePng(hb_blob_t* png) {
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(png, &length);
    std::span<const char> unread(bytes, length);
    // Serves the PNG from memory, shortening `unread` as it goes. Running out of bytes is a read
    // error, which yields an image with an error status, not a null one.
    const auto read = [](void* source, unsigned char* into, unsigned count) {
        auto& rest = *static_cast<std::span<const char>*>(source);
        if (count > rest.size()) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(into, rest.data(), count);
        rest = rest.subspan(count);
        return CAIRO_STATUS_SUCCESS;
    };
    return {cairo_image_surface_create_from_png_stream(read, &unread), cairo_surface_destroy};
}

}  // namespace

Painter& Painter::Text(std::string_view text, Vec2 at, const Lettering& lettering) {
    // The order must match Lettering::Weight, whose value is the index. The first call opens all
    // three fonts.
    static const Owned<hb_font_t> weights[] = {OpenFont("Inter-Medium.otf"), OpenFont("Inter-Bold.otf"),
                                               OpenFont("Inter-Black.otf")};
    hb_font_t* font = weights[int(lettering.weight)].get();
    const ShapedLine line = Shape(font, text, lettering.tracking);
    float scale = lettering.size / kEm;
    if (lettering.maxWidth > 0 && line.width * scale > lettering.maxWidth) scale = lettering.maxWidth / line.width;
    // Left, Center and Right are 0, 1 and 2, so the line starts none, half or all of its width
    // before `at`.
    const float lead = line.width * float(lettering.anchor) / 2;
    // Puts the baseline half a capital's height below `at.y`, using the fitted scale so that a
    // shrunken line stays centred.
    Trace(*this, font, line, at + Vec2{-lead, kInterCapHeight / 2} * scale, scale);
    return *this;
}

Painter& Painter::Icon(std::string_view name, Vec2 center, float size) {
    // The font spells each icon's name as a ligature.
    static const Owned<hb_font_t> font = OpenFont("MaterialIcons-Regular.ttf");
    // The baseline starts at the lower left corner of the icon's square: centre (64, 64) and size
    // 32 give (48, 80).
    Trace(*this, font.get(), Shape(font.get(), name), center + Vec2{-size, size} / 2.f, size / kEm);
    return *this;
}

Painter& Painter::Emoji(std::string_view emoji, Vec2 center, float size) {
    static const Owned<hb_font_t> font = OpenFont("NotoColorEmoji.ttf");
    const ShapedLine line = Shape(font.get(), emoji);
    if (line.glyphs.empty()) return *this;
    // Only the first glyph is drawn. One without a picture gives no bytes to decode, and the
    // status check below then leaves the painting as it was.
    const Owned<hb_blob_t> png{hb_ot_color_glyph_reference_png(font.get(), line.glyphs[0].id), hb_blob_destroy};
    const CairoImage picture = DecodePng(png.get());
    if (cairo_surface_status(picture.get()) != CAIRO_STATUS_SUCCESS) return *this;
    // Keeps the picture's proportions: 136 by 128 pixels at size 64 is 68 wide.
    const float width =
        size * cairo_image_surface_get_width(picture.get()) / cairo_image_surface_get_height(picture.get());
    surface->Draw(picture.get(), {center.x - width / 2, center.y - size / 2, width, size}, 1);
    return *this;
}

}  // namespace sl
