#pragma once

#include <span>
#include <vector>

#include "engine/text/Fonts.h"
#include "engine/ui/Widget.h"

namespace sl {

struct QuadVertex {
    Vec3 position;
    /// Into the glyph atlas or the sprite; for a rounded box, from its centre.
    Vec2 uv;
    /// A rounded box: half its size less the radius, the radius, the border's width. A glyph: the units that the
    /// field's values span, the units that the atlas spans, and how far the edge is pushed out.
    Vec4 shape;
    /// How far the edge is blurred, and the QuadKind.
    Vec2 look;
    /// Both premultiplied.
    Color32 color, borderColor;
};

enum class QuadKind { Box, Glyph, Sprite, Flat };

/// How a patch is filled: `box` is where the shape, glyph or sprite lies, and the gradient runs down it.
struct QuadBrush {
    QuadKind kind = QuadKind::Flat;
    Area box;
    Color top, bottom;
    Color borderColor = kClear;
    /// At the box's bottom left and top right.
    Area uv;
    Vec4 shape;
    float blur = 0;
    const TexturePtr* texture = nullptr;
};

/// The triangles of a canvas, in as few batches as keep what overlaps in order.
class QuadList {
public:
    /// Mixed draws every kind, at a higher price for each pixel.
    enum class Shader { Flat, Field, Sprite, Mixed };

    struct Batch {
        Shader shader = Shader::Flat;
        TexturePtr texture;
        std::vector<QuadVertex> vertices;
        std::vector<uint32_t> indices;
        /// What it covers, roughly.
        std::vector<Area> covered;
    };

    /// A `mixed` list uses that shader alone, which suits many small canvases drawn together.
    explicit QuadList(bool mixed = false) : mixes(mixed) {}

    std::span<const Batch> Batches() const { return {batches.data(), used}; }
    /// Differs after every Clear.
    uint64_t Version() const { return version; }
    void Clear();

    /// Sets where the next patches go and how they are faded and clipped.
    void Begin(const Affine& newToCanvas, const Inherited& newState);
    /// A convex polygon of at most four corners.
    void Add(std::span<const Vec2> corners, const QuadBrush& brush);
    void Add(const Area& patch, const QuadBrush& brush);
    /// The part of a rounded box that is inside `patch`. A big one's middle is drawn flat, or not at all if `hollow`.
    void AddBox(const Area& patch, const QuadBrush& brush, bool hollow = false);
    /// `bold` pushes the edge outward.
    void AddGlyph(GlyphId glyph, Vec2 pen, float size, Color color, float bold = 0, float blur = 0);

private:
    Batch& BatchFor(const QuadBrush& brush, const Area& bounds);
    Color32 Shade(Color color) const;

    bool mixes;
    /// Those past `used` are kept for their memory.
    std::vector<Batch> batches;
    size_t used = 0;
    uint64_t version = 0;
    Affine toCanvas;
    Inherited state;
};

}  // namespace sl
