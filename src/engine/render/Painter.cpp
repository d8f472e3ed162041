/*
 * Builds a Cairo path from chained shape calls and spends it on an image held in memory. The path,
 * transform and clip all live in the one Cairo context of the Surface, so the order of calls
 * matters: shapes first, then the call that paints. Push and Pop save and restore the transform
 * and clip but leave the path alone, which lets a shape be laid under a passing transform. Bitmaps
 * are copied to and from Cairo's own pixel format at the edges.
 */
#include "engine/render/Painter.h"

#include "engine/render/BackgroundPaint.h"
#include "engine/render/PainterSurface.h"

namespace sl {
namespace {

CairoImage NewImage(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

/// Rows of this format have no padding.
uint32_t* Pixels(const CairoImage& image) {
    // Cairo may still hold drawing back, so it must finish before the memory is read or written.
    cairo_surface_flush(image.get());
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(image.get()));
}

CairoImage ToImage(const Bitmap& picture) {
    CairoImage image = NewImage(picture.width, picture.height);
    uint32_t* pixel = Pixels(image);
    // Packs alpha into the top byte: 255, 18, 135, 122 becomes 0xFF12877A. Alpha is widened first
    // because shifting it by 24 as an int could overflow.
    for (const Color32 c : picture.pixels) *pixel++ = uint32_t(c.a) << 24 | c.r << 16 | c.g << 8 | c.b;
    // Tells Cairo that the pixels changed behind its back; without it, Cairo could use stale
    // contents.
    cairo_surface_mark_dirty(image.get());
    return image;
}

}  // namespace

Ink Ink::Linear(Vec2 from, Vec2 to, std::vector<Color> colors) {
    Ink ink(kClear);
    ink.colors = std::move(colors);
    ink.kind = Kind::Linear;
    ink.from = from;
    ink.to = to;
    return ink;
}

Ink Ink::Radial(Vec2 center, float radius, std::vector<Color> colors) {
    // The radius travels as the distance between the two points: centre (64, 64) and radius 40
    // store `to` as (104, 64), and Use subtracts to get 40 back.
    Ink ink = Linear(center, center + Vec2{radius, 0}, std::move(colors));
    ink.kind = Kind::Radial;
    return ink;
}

// The context draws on the image, so the image must be declared, and thus made, first. Round caps
// and joins are set once here and hold for later strokes.
Painter::Surface::Surface(int width, int height) : image(NewImage(width, height)), cairo(cairo_create(image.get())) {
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
}

void Painter::Surface::Use(const Ink& ink) {
    // A gradient of one colour counts as solid, which also keeps the division by size - 1 below
    // from being by zero. An empty list throws from at().
    if (ink.kind == Ink::Kind::Solid || ink.colors.size() < 2) {
        const Color c = ink.colors.at(0);
        return cairo_set_source_rgba(cairo, c.r, c.g, c.b, c.a);
    }
    const Vec2 from = ink.from, to = ink.to;
    cairo_pattern_t* gradient = ink.kind == Ink::Kind::Linear
                                    ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                                    : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, to.x - from.x);
    // Spaces the stops evenly from 0 to 1: three colours land at 0, 0.5 and 1.
    for (size_t i = 0; i < ink.colors.size(); ++i) {
        const Color c = ink.colors[i];
        cairo_pattern_add_color_stop_rgba(gradient, double(i) / (ink.colors.size() - 1), c.r, c.g, c.b, c.a);
    }
    cairo_set_source(cairo, gradient);
    // The context keeps its own reference to the gradient, so this one can go.
    cairo_pattern_destroy(gradient);
}

void Painter::Surface::Draw(cairo_surface_t* picture, PaintArea area, float alpha) {
    const float width = cairo_image_surface_get_width(picture), height = cairo_image_surface_get_height(picture);
    // An empty picture would divide by zero below, and an empty area would give a scale of zero,
    // which Cairo treats as an error.
    if (width * height * area.width * area.height == 0) return;
    cairo_save(cairo);
    cairo_translate(cairo, area.x, area.y);
    cairo_scale(cairo, area.width / width, area.height / height);
    cairo_set_source_surface(cairo, picture, 0, 0);
    cairo_paint_with_alpha(cairo, alpha);
    cairo_restore(cairo);
}

Painter::Painter(int width, int height) : surface(std::make_unique<Surface>(width, height)) {}

// Defined here, where Surface is a complete type, as the unique_ptr needs in order to delete it.
Painter::~Painter() = default;

Painter& Painter::Rect(PaintArea area) {
    cairo_rectangle(surface->cairo, area.x, area.y, area.width, area.height);
    return *this;
}

Painter& Painter::RoundRect(PaintArea area, float radius) {
    // Limits the radius to half the shorter side, so the corners never overlap: 80 on a 240 by 112
    // area becomes 56.
    radius = std::min({radius, area.width / 2, area.height / 2});
    const PaintArea inner = area.Inset(radius);
    const float right = inner.x + inner.width, bottom = inner.y + inner.height;
    // Without a new subpath, the first arc would be joined by a line to whatever was laid before.
    cairo_new_sub_path(surface->cairo);
    Arc({right, bottom}, radius, 0, 90).Arc({inner.x, bottom}, radius, 90, 180);
    return Arc({inner.x, inner.y}, radius, 180, 270).Arc({right, inner.y}, radius, 270, 360).Close();
}

Painter& Painter::Ellipse(Vec2 center, Vec2 radii) {
    // A scale of zero would leave Cairo in its error state for the rest of the picture.
    if (radii.x <= 0 || radii.y <= 0) return *this;
    cairo_new_sub_path(surface->cairo);
    // Lays a unit circle under a transform that stretches it to the radii. Points are transformed
    // as they are added, so Pop does not undo the shape.
    return Push(center, 0, radii).Arc({}, 1, 0, 360).Close().Pop();
}

Painter& Painter::Polygon(const std::vector<Vec2>& corners) {
    cairo_new_sub_path(surface->cairo);
    // After a new subpath there is no current point, so the first LineTo acts as a MoveTo.
    for (const Vec2& corner : corners) LineTo(corner);
    return Close();
}

Painter& Painter::Star(Vec2 center, float outerRadius, float innerRadius, int points) {
    cairo_new_sub_path(surface->cairo);
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate, half a point apart: five points give ten corners 36
        // degrees apart. The first is straight up, since y runs downward.
        const float angle = kPi * i / points;
        LineTo(center + (i % 2 ? innerRadius : outerRadius) * Vec2{std::sin(angle), -std::cos(angle)});
    }
    return Close();
}

Painter& Painter::MoveTo(Vec2 point) {
    cairo_move_to(surface->cairo, point.x, point.y);
    return *this;
}

Painter& Painter::LineTo(Vec2 point) {
    cairo_line_to(surface->cairo, point.x, point.y);
    return *this;
}

Painter& Painter::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point) {
    cairo_curve_to(surface->cairo, firstControl.x, firstControl.y, secondControl.x, secondControl.y, point.x, point.y);
    return *this;
}

Painter& Painter::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees) {
    // Cairo adds full turns to an end angle below the start, so 270 to 90 runs through 360.
    cairo_arc(surface->cairo, center.x, center.y, radius, glm::radians(fromDegrees), glm::radians(toDegrees));
    return *this;
}

Painter& Painter::Close() {
    cairo_close_path(surface->cairo);
    return *this;
}

Painter& Painter::Fill(const Ink& ink) {
    surface->Use(ink);
    cairo_fill(surface->cairo);
    return *this;
}

Painter& Painter::Stroke(const Ink& ink, float width) {
    surface->Use(ink);
    // The width is measured under the transform in force now, so a scale pushed around this call
    // thickens the line.
    cairo_set_line_width(surface->cairo, width);
    cairo_stroke(surface->cairo);
    return *this;
}

Painter& Painter::FillOutlined(const Ink& ink, const Ink& rim, float width) {
    surface->Use(rim);
    // A stroke is centred on the path, so a rim of 3 needs a line of 6, whose inner half the fill
    // then covers. The path is preserved for that fill; a see-through ink would let the inner half
    // show.
    cairo_set_line_width(surface->cairo, 2 * width);
    cairo_stroke_preserve(surface->cairo);
    return Fill(ink);
}

Painter& Painter::Erase() {
    // Push is here only to save the operator, so that Pop brings normal painting back.
    Push();
    cairo_set_operator(surface->cairo, CAIRO_OPERATOR_CLEAR);
    cairo_fill(surface->cairo);
    return Pop();
}

Painter& Painter::Clip() {
    // Cairo can only narrow a clip, by intersecting it with the present one, so call Push first if
    // the old clip is wanted back.
    cairo_clip(surface->cairo);
    return *this;
}

Painter& Painter::Flood(const Ink& ink) {
    surface->Use(ink);
    cairo_paint(surface->cairo);
    return *this;
}

Painter& Painter::Draw(const Bitmap& picture, PaintArea area, float alpha) {
    surface->Draw(ToImage(picture).get(), area, alpha);
    return *this;
}

Painter& Painter::Push(Vec2 origin, float degrees, Vec2 scale) {
    cairo_save(surface->cairo);
    // In this order a point is scaled, then turned, then moved: origin (100, 50), 90 degrees and
    // scale 2 take (10, 0) to (100, 70).
    cairo_translate(surface->cairo, origin.x, origin.y);
    cairo_rotate(surface->cairo, glm::radians(degrees));
    cairo_scale(surface->cairo, scale.x, scale.y);
    return *this;
}

Painter& Painter::Pop() {
    cairo_restore(surface->cairo);
    return *this;
}

Bitmap Painter::ToBitmap() const {
    cairo_surface_t* image = surface->image.get();
    Bitmap picture{cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)};
    picture.pixels.resize(size_t(picture.width) * picture.height);
    // Cairo's colours are already multiplied by their alpha and are copied as they stand, so
    // half-transparent white comes out near 128 in all four channels.
    const uint32_t* source = Pixels(surface->image);
    for (Color32& pixel : picture.pixels) {
        const uint32_t argb = *source++;
        pixel.a = uint8_t(argb >> 24);
        pixel.r = uint8_t(argb >> 16);
        pixel.g = uint8_t(argb >> 8);
        pixel.b = uint8_t(argb);
    }
    return picture;
}

TexturePtr PaintedTexture(int width, int height, std::function<void(Painter&)> paint, bool repeats) {
    // Holds the size and `paint` by value, because it can run after this function has returned.
    const auto render = [width, height, paint = std::move(paint)] {
        Painter painter(width, height);
        paint(painter);
        return painter.ToBitmap();
    };
    return std::make_shared<Texture>(
        Texture{.paint = BackgroundPaint{[render] { return render; }}, .repeats = repeats});
}

bool SavePng(const Bitmap& picture, const std::filesystem::path& path) {
    return cairo_surface_write_to_png(ToImage(picture).get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace sl
