/*
 * Builds the triangles of a canvas, grouped into batches that share a shader and texture. Clear
 * starts a new list, and Begin sets the transform, clip and fade for the patches that follow.
 * AddBox and AddGlyph work out a brush and hand it to Add, which clips the patch, asks BatchFor
 * where it may go and appends its vertices there.
 */
#include "engine/ui/QuadList.h"

#include "engine/text/GlyphAtlas.h"

namespace sl {

namespace {

/// A middle with fewer square units than this is not worth a patch of its own.
constexpr float kLargeArea = 200 * 200;
/// Room around a shape for its smoothed edge.
constexpr float kFringe = 1.5f;

/// A convex polygon: a quadrilateral, less what a clip has cut from it.
struct Polygon {
    // Each straight cut adds at most one corner to a convex shape, so four corners and four cuts
    // need no more than eight.
    std::array<Vec2, 10> corners;
    size_t count = 0;

    void Add(Vec2 corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    /// The part where `depth` is not negative.
    template <class Depth>
    Polygon Cut(Depth depth) const {
        // Walks the edges, keeping the corners inside and adding a point where an edge crosses the
        // line. Depths of 3 and -1 put that point 3/4 of the way along.
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % count];
            const float a = depth(from), b = depth(to);
            if (a >= 0) kept.Add(from);
            if ((a < 0) != (b < 0)) kept.Add(Lerp(from, to, a / (a - b)));
        }
        return kept;
    }
};

float Extent(const Area& area) {
    return area.Size().x * area.Size().y;
}

QuadList::Shader ShaderFor(QuadKind kind) {
    if (kind == QuadKind::Flat) return QuadList::Shader::Flat;
    return kind == QuadKind::Sprite ? QuadList::Shader::Sprite : QuadList::Shader::Field;
}

bool Overlaps(const QuadList::Batch& batch, const Area& bounds) {
    // Shrunk by a hair, so that patches which merely touch do not count as overlapping.
    const Area inner = bounds.Grown(Vec2(-0.01f));
    return std::ranges::any_of(batch.covered, [&](const Area& area) { return !area.Within(inner).Empty(); });
}

void Cover(QuadList::Batch& batch, const Area& bounds) {
    // Letters in a row, and whatever lies on a panel, join the area before them.
    if (!batch.covered.empty()) {
        Area& last = batch.covered.back();
        // Joining may waste about as much area as the new patch has. After 100 by 40, a patch of
        // 20 by 40 joins across a space of 10 (5200 against 5600) but not across one of 30 (6000).
        if (const Area joined = last.Joined(bounds); Extent(joined) <= Extent(last) + 2 * Extent(bounds)) {
            const bool small = Extent(joined) < kLargeArea;
            // A large area takes in only what already lies inside it. If it grew over empty space,
            // later patches would seem to overlap it and need more batches.
            if (small || joined == last) return void(last = joined);
        }
    }
    batch.covered.push_back(bounds);
}

}  // namespace

void QuadList::Clear() {
    // The counter is shared by all lists, so two lists do not get the same version from their
    // clears.
    static uint64_t lastVersion = 0;
    version = ++lastVersion;
    for (Batch& batch : batches) {
        // The texture is let go, while the emptied vectors keep their memory for the next round.
        batch.texture = nullptr;
        batch.vertices.clear();
        batch.indices.clear();
        batch.covered.clear();
    }
    used = 0;
}

void QuadList::Begin(const Affine& newToCanvas, const Inherited& newState) {
    toCanvas = newToCanvas;
    state = newState;
}

void QuadList::Add(std::span<const Vec2> corners, const QuadBrush& brush) {
    Polygon polygon;
    // Starts inside out, so that the first corner replaces both ends.
    Area bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (Vec2 corner : corners) {
        polygon.Add(corner);
        const Vec2 shown = toCanvas(corner);
        bounds = bounds.Joined({shown, shown});
    }
    const Area visible = bounds.Within(state.clip);
    if (visible.Empty() || brush.box.Empty()) return;
    if (visible != bounds) {
        for (int axis : {0, 1}) {
            // The clip is in canvas space but the polygon stays in its own, so depths are measured
            // through the transform. This also cuts turned boxes correctly.
            polygon = polygon.Cut([&](Vec2 point) { return toCanvas(point)[axis] - state.clip.min[axis]; });
            polygon = polygon.Cut([&](Vec2 point) { return state.clip.max[axis] - toCanvas(point)[axis]; });
        }
    }

    Batch& batch = BatchFor(brush, visible);
    const uint32_t first = uint32_t(batch.vertices.size());
    const Color32 borderColor = Shade(brush.borderColor);
    for (uint32_t i = 0; i < polygon.count; ++i) {
        // The place within the brush's box, not within the patch, decides the texture and
        // gradient. A clipped or split patch therefore shows the same picture as the whole.
        const Vec2 corner = polygon.corners[i], across = (corner - brush.box.min) / brush.box.Size();
        batch.vertices.push_back({Vec3(toCanvas(corner), 0), brush.uv.min + brush.uv.Size() * across, brush.shape,
                                  Vec2(brush.blur, brush.kind), Shade(Lerp(brush.bottom, brush.top, Clamp01(across.y))),
                                  borderColor});
        // A fan around the first corner: four corners give 0 1 2 and 0 2 3.
        if (i >= 2) batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
}

void QuadList::Add(const Area& patch, const QuadBrush& brush) {
    if (patch.Empty()) return;
    const Vec2 corners[] = {patch.min, {patch.max.x, patch.min.y}, patch.max, {patch.min.x, patch.max.y}};
    Add(corners, brush);
}

// Splits a large box so that its middle avoids the costlier shader. At the diagonal a round corner
// lies about 0.29 of its radius in from each side, hence the factor of 0.3. A radius of 40 with a
// border of 2 and no blur gives a rim of 15.5.
void QuadList::AddBox(const Area& patch, const QuadBrush& brush, bool hollow) {
    // This far in, a corner's curve has been left behind.
    const float rim = std::max(brush.shape.z * 0.3f, 0.f) + brush.shape.w + brush.blur + kFringe;
    const Area middle = brush.box.Inset(rim).Within(patch);
    if (mixes || middle.Empty() || Extent(middle) < kLargeArea) return Add(patch, brush);

    if (!hollow) {
        QuadBrush flat = brush;
        // Only the kind changes, so the gradient runs on across the seam.
        flat.kind = QuadKind::Flat;
        Add(middle, flat);
    }
    // The rim meets the middle corner to corner, or the seam would sparkle.
    const Vec2 outer[] = {patch.min, {patch.max.x, patch.min.y}, patch.max, {patch.min.x, patch.max.y}};
    const Vec2 inner[] = {middle.min, {middle.max.x, middle.min.y}, middle.max, {middle.min.x, middle.max.y}};
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        const Vec2 corners[] = {outer[side], outer[next], inner[next], inner[side]};
        Add(corners, brush);
    }
}

void QuadList::AddGlyph(GlyphId glyph, Vec2 pen, float size, Color color, float bold, float blur) {
    const GlyphAtlas::Entry* entry = GlyphAtlas::Shared().Find(glyph);
    if (!entry) return;
    const float spread = GlyphField::kSpread * size;
    // The edge cannot be pushed further than the field's values reach, so it stops a little short
    // of that.
    bold = std::min(bold, spread * 0.8f);
    const Area box{pen + entry->min * size, pen + entry->max * size};
    // Most of the field's margin stays empty unless the edge is pushed out into it.
    const float empty = mixes ? 0 : std::max(spread - bold - blur - kFringe, 0.f);
    // Only the patch is inset. The brush keeps the full box, so the atlas coordinates still line
    // up.
    Add(box.Inset(empty), {.kind = QuadKind::Glyph,
                           .box = box,
                           .top = color,
                           .bottom = color,
                           .uv = {entry->uvMin, entry->uvMax},
                           .shape = {2 * spread, box.Size().x / (entry->uvMax.x - entry->uvMin.x), bold, 0},
                           .blur = blur});
}

QuadList::Batch& QuadList::BatchFor(const QuadBrush& brush, const Area& bounds) {
    const Shader shader = mixes ? Shader::Mixed : ShaderFor(brush.kind);
    const auto suits = [&](const Batch& batch) {
        // A patch or batch without a texture goes with any.
        return batch.shader == shader && (!brush.texture || !batch.texture || batch.texture == *brush.texture);
    };
    // The patch may join an earlier batch as long as nothing drawn since lies under it.
    size_t index = used;
    // Searches from the newest batch back. A suitable one is taken even if it overlaps, since
    // later triangles in a batch are drawn over earlier ones. An unsuitable one that overlaps ends
    // the search, because going behind it would change the order.
    for (size_t i = used; i-- > 0;) {
        if (suits(batches[i])) {
            index = i;
            break;
        }
        if (Overlaps(batches[i], bounds)) break;
    }
    // A batch left over from before Clear is used again if there is one. Growing the vector can
    // move the batches, so the reference is taken afterwards.
    if (index == used && ++used > batches.size()) batches.emplace_back();
    Batch& batch = batches[index];
    batch.shader = shader;
    if (brush.texture) batch.texture = *brush.texture;
    Cover(batch, bounds);
    return batch;
}

Color32 QuadList::Shade(Color color) const {
    if (state.greyed) {
        // Keeps the brightness but squeezes it into 0.22 to 0.97, then tints it slightly blue.
        const float grey = 0.22f + 0.75f * (0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
        color = {grey * 0.97f, grey, grey * 1.04f, color.a};
    }
    const float alpha = Clamp01(color.a * state.alpha);
    // Colour is multiplied by the faded alpha: white at half alpha becomes 0.5 in all four
    // channels.
    return Color{Clamp01(color.r) * alpha, Clamp01(color.g) * alpha, Clamp01(color.b) * alpha, alpha};
}

}  // namespace sl
