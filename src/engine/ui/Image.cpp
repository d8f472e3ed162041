/*
 * Turns one widget's state into quads: a styled box, a sprite or an icon, whichever was set last.
 * The setters store a value and ask for a redraw, and Draw later picks the path from that state.
 * Boxes are built up from back to front, as shadow, lip and face, and the face and an unsliced
 * sprite go through one shared step that cuts them down to the fill amount.
 */
#include "engine/ui/Image.h"

#include "engine/ui/QuadList.h"

namespace sl {

namespace {

/// Room around a box for its smoothed edge.
constexpr Vec2 kFringe{1.5f};

/// Icons that are bare strokes look frail beside heavy type, so their edges are pushed out by this share of their size.
constexpr float kHairlineBoost = 0.028f;

bool IsHairline(Icon icon) {
    using enum Icon;
    constexpr Icon kHairlines[] = {Add,     Remove,    Check,       Close,        ArrowBack, ArrowForward,
                                   ArrowUp, ArrowDown, ChevronLeft, ChevronRight, ChevronUp, ChevronDown};
    return std::ranges::count(kHairlines, icon) > 0;
}

// The radius is held to half the shorter side, so a 200 by 60 box with kRound gets 30, the ends of
// a pill. Callers that need the radius in use must read it back from shape.z, not from the style.
QuadBrush RoundedBrush(const Area& box, float radius, Color top, Color bottom, float blur) {
    const Vec2 half = box.Size() * 0.5f;
    radius = std::min({radius, half.x, half.y});
    return {.kind = QuadKind::Box,
            .box = box,
            .top = top,
            .bottom = bottom,
            .uv = {-half, half},
            .shape = {half - radius, radius, 0},
            .blur = blur};
}

/// The largest part of `box` that is `aspect` times as wide as it is tall.
Area Fitted(const Area& box, float aspect) {
    // A 300 by 100 box at aspect 2 gives min(100, 150) = 100 for the height, so a centred 200 by
    // 100. The aspect must be above 0.
    const float height = std::min(box.Size().y, box.Size().x / aspect);
    return Area{box.Center(), box.Center()}.Grown(Vec2(aspect, 1) * height * 0.5f);
}

}  // namespace

void Image::SetStyle(const BoxStyle& value) {
    style = value;
    Redraw();
}

void Image::SetSprite(const Sprite& value) {
    // The sprite stays stored while an icon shows, so an equal sprite alone is no reason to return
    // early.
    if (shows == Shows::Sprite && sprite == value) return;
    shows = Shows::Sprite;
    sprite = value;
    Redraw();
}

void Image::SetAspect(float value) {
    aspect = value;
    Redraw();
}

void Image::SetSlices(float fraction, float units) {
    sliceFraction = fraction;
    sliceUnits = units;
    Redraw();
}

void Image::SetIcon(Icon value) {
    if (shows == Shows::Icon && icon == value) return;
    shows = Shows::Icon;
    icon = value;
    Redraw();
}

void Image::SetFill(float amount) {
    // Written so that NaN fails the comparison and becomes 0 as well.
    amount = amount > 0 ? std::min(amount, 1.f) : 0;
    if (std::exchange(fill, amount) != amount) Redraw();
}

void Image::SetFillMode(FillMode mode) {
    fillMode = mode;
    Redraw();
}

void Image::Draw(QuadList& quads, Vec2 size) {
    const Area box{{}, size};
    // An icon heeds the fill only here: at 0 it vanishes, and at any other amount it is drawn
    // whole.
    if (box.Empty() || fill == 0) return;
    if (shows == Shows::Box) {
        DrawBox(quads, box);
    } else if (shows == Shows::Sprite) {
        if (sprite) DrawSprite(quads, box);
    } else if (icon != Icon::None) {
        const Area square = Fitted(box, 1);
        const GlyphId glyph = fonts::GlyphOf(icon);
        const float bold = IsHairline(icon) ? square.Size().x * kHairlineBoost : 0;
        if (style.shadowColor.a > 0) {
            quads.AddGlyph(glyph, square.min - Vec2(0, style.shadowDrop), square.Size().x,
                           style.shadowColor * kWhite.WithAlpha(GetColor().a), bold);
        }
        quads.AddGlyph(glyph, square.min, square.Size().x, GetColor(), bold);
    }
}

// Interface skips drawing the world and the widgets behind an opaque widget that fills the screen,
// so a doubtful case has to answer false. Sprites and icons do so whatever their pixels.
bool Image::Opaque() const {
    const bool square = style.radius == 0 && style.border == 0 && style.blur == 0;
    return shows == Shows::Box && square && fill == 1 && GetColor().a >= 1;
}

void Image::DrawBox(QuadList& quads, const Area& box) const {
    const Color tint = GetColor();
    if (style.shadowColor.a > 0 && tint.a > 0) {
        const Color shade = style.shadowColor * kWhite.WithAlpha(tint.a);
        const Area under = box.Moved({0, -style.shadowDrop});
        const bool hidden = tint.a >= 1 && style.shadowDrop <= style.shadow;
        quads.AddBox(under.Grown(kFringe + style.shadow), RoundedBrush(under, style.radius, shade, shade, style.shadow),
                     hidden);
    }
    if (style.lip > 0) {
        const Color side = tint.Shaded(style.lipShade);
        const QuadBrush brush = RoundedBrush(box, style.radius, side, side, 0);
        // The face's lower corners curve up from the top of the lip, and the side shows beside
        // them, so the strip must reach one radius higher: lip 8 and radius 12 make it 20 tall.
        // The brush still describes the whole box.
        const Area bottom{box.min, {box.max.x, box.min.y + style.lip + brush.shape.z}};
        quads.Add(bottom.Grown(kFringe), brush);
    }
    // A clear colour can still have a border to draw.
    if (tint.a <= 0 && style.border <= 0) return;

    const Area top = box.Inset({0, style.lip, 0, 0});
    QuadBrush brush =
        RoundedBrush(top, style.radius, tint.Shaded(style.gradient.x), tint.Shaded(style.gradient.y), style.blur);
    brush.shape.w = style.border;
    brush.borderColor = style.borderColor;
    if (style.radius == 0 && style.border == 0 && style.blur == 0) brush.kind = QuadKind::Flat;
    DrawFilled(quads, brush.kind == QuadKind::Flat ? top : top.Grown(kFringe + style.blur), brush);
}

void Image::DrawSprite(QuadList& quads, Area box) const {
    if (aspect > 0) box = Fitted(box, aspect);
    // Swapped in y, so that the bottom of the box takes uvMax.y.
    const Area uv{{sprite.uvMin.x, sprite.uvMax.y}, {sprite.uvMax.x, sprite.uvMin.y}};
    QuadBrush brush{QuadKind::Sprite, box, GetColor(), GetColor(), kClear, uv, {}, 0, &sprite.texture};
    if (sliceUnits <= 0) return DrawFilled(quads, box, brush);

    // Edges of 30 units in a box 40 tall are held to 20, which leaves the middle row no height
    // instead of letting the cuts cross. uvEdge keeps the sign of the swapped y, so it steps the
    // right way.
    const Vec2 edge = glm::min(Vec2(sliceUnits), box.Size() * 0.5f), uvEdge = uv.Size() * sliceFraction;
    const Vec2 cuts[] = {box.min, box.min + edge, box.max - edge, box.max};
    const Vec2 uvCuts[] = {uv.min, uv.min + uvEdge, uv.max - uvEdge, uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            brush.box = {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            brush.uv = {{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}};
            quads.Add(brush.box, brush);
        }
    }
}

void Image::DrawFilled(QuadList& quads, const Area& patch, const QuadBrush& brush) const {
    if (fill < 1 && fillMode == FillMode::Radial) {
        constexpr float kEighths = 8;
        const auto onEdge = [&](float eighths) {
            const float angle = eighths / kEighths * 2 * kPi;
            const Vec2 way(std::sin(angle), std::cos(angle));
            // Dividing by the larger component pushes the direction out to the rectangle's edge.
            // One eighth gives (1, 1), exactly a corner, so no triangle has to bend around one.
            return patch.Center() + way / std::max(std::abs(way.x), std::abs(way.y)) * patch.Size() * 0.5f;
        };
        // A fill of 0.3 is 2.4 eighths: two whole triangles and one from 2 to 2.4.
        for (float from = 0; from < fill * kEighths; ++from) {
            const Vec2 corners[] = {patch.Center(), onEdge(from), onEdge(std::min(from + 1, fill * kEighths))};
            quads.Add(corners, brush);
        }
        return;
    }
    Area part = patch;
    const int axis = fillMode == FillMode::FromBottom || fillMode == FillMode::FromTop;
    // With 200 units across and a fill of 0.25, 150 are missing: FromLeft takes them off the right
    // end, FromRight off the left.
    const float missing = patch.Size()[axis] * (1 - fill);
    if (fillMode == FillMode::FromRight || fillMode == FillMode::FromTop) {
        part.min[axis] += missing;
    } else {
        part.max[axis] -= missing;
    }
    brush.kind == QuadKind::Box ? quads.AddBox(part, brush, GetColor().a <= 0) : quads.Add(part, brush);
}

Tween TweenFill(Image& target, float to, float seconds) {
    return TweenValue(
        target, Property::Value, [&] { return target.Fill(); }, [&](float fill) { target.SetFill(fill); }, to, seconds);
}

}  // namespace sl
