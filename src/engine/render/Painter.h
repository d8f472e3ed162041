#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace sl {

/// A rectangle on a picture: its top left corner and its size.
struct PaintArea {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    PaintArea Inset(float margin) const { return {x + margin, y + margin, width - 2 * margin, height - 2 * margin}; }
};

/// What a shape is filled or stroked with: one colour, or a gradient through evenly spaced colours.
struct Ink {
    enum class Kind { Solid, Linear, Radial };

    Ink(Color color) : colors{color} {}
    Ink(uint32_t rgb) : Ink(Color::Hex(rgb)) {}
    static Ink Linear(Vec2 from, Vec2 to, std::vector<Color> colors);
    static Ink Radial(Vec2 center, float radius, std::vector<Color> colors);

    std::vector<Color> colors;
    Kind kind = Kind::Solid;
    Vec2 from, to;
};

/// How a Painter sets a line of Inter.
struct Lettering {
    enum class Weight { Medium, Bold, Black };
    enum class Anchor { Left, Center, Right };

    float size = 32;
    /// A longer line shrinks to fit. 0: no limit.
    float maxWidth = 0;
    Weight weight = Weight::Bold;
    Anchor anchor = Anchor::Center;
    /// Extra room between letters, as a fraction of the size.
    float tracking = 0;
};

/// Paints a picture, in pixels from the top left corner with y downward. Shapes add to a path, which Fill, Stroke,
/// Erase or Clip then uses up:
///
///     p.RoundRect({8, 8, 240, 112}, 16).Fill(0x12877A);
///     p.Text("Oat Crunch", {128, 64}, {.size = 48, .maxWidth = 220}).Fill(kWhite);
///
/// Painters share nothing that changes, so each thread may have its own.
class Painter {
public:
    /// Starts out transparent.
    Painter(int width, int height);
    ~Painter();

    Painter& Rect(PaintArea area);
    Painter& RoundRect(PaintArea area, float radius);
    Painter& Circle(Vec2 center, float radius) { return Ellipse(center, Vec2(radius)); }
    Painter& Ellipse(Vec2 center, Vec2 radii);
    Painter& Polygon(const std::vector<Vec2>& corners);
    Painter& Star(Vec2 center, float outerRadius, float innerRadius, int points = 5);
    Painter& Line(Vec2 from, Vec2 to) { return MoveTo(from).LineTo(to); }
    Painter& MoveTo(Vec2 point);
    Painter& LineTo(Vec2 point);
    Painter& CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point);
    /// Clockwise, in degrees from +X; joined to the path so far.
    Painter& Arc(Vec2 center, float radius, float fromDegrees, float toDegrees);
    Painter& Close();
    /// The outlines of one line of text, its capitals centred on `at.y`.
    Painter& Text(std::string_view text, Vec2 at, const Lettering& lettering = {});
    /// The outline of a Material icon, by its name: "shopping_cart".
    Painter& Icon(std::string_view name, Vec2 center, float size);

    Painter& Fill(const Ink& ink);
    /// With round ends and corners.
    Painter& Stroke(const Ink& ink, float width);
    /// Fills the path over a rim that reaches `width` beyond it.
    Painter& FillOutlined(const Ink& ink, const Ink& rim, float width);
    Painter& Erase();
    /// Keeps later painting inside the path, until the next Pop.
    Painter& Clip();

    /// Covers everything within the clip.
    Painter& Flood(const Ink& ink);
    /// One colour emoji, given as UTF-8. The font's pictures are 128 pixels high, and blur beyond that.
    Painter& Emoji(std::string_view emoji, Vec2 center, float size);
    Painter& Draw(const Bitmap& picture, PaintArea area, float alpha = 1);

    /// Moves the origin, then turns clockwise and scales about it, until the matching Pop.
    Painter& Push(Vec2 origin = {}, float degrees = 0, Vec2 scale = Vec2(1));
    Painter& Pop();

    Bitmap ToBitmap() const;

private:
    struct Surface;
    std::unique_ptr<Surface> surface;
};

/// A texture that `paint` paints when it is first wanted. That may be on another thread, so it must not read the game.
TexturePtr PaintedTexture(int width, int height, std::function<void(Painter&)> paint, bool repeats = false);

/// False when the file cannot be written.
bool SavePng(const Bitmap& picture, const std::filesystem::path& path);

}  // namespace sl
