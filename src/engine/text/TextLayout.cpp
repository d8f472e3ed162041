#include "engine/text/TextLayout.h"

#include <utility>

namespace sl {

namespace {

constexpr float kCapHeight = 0.727f;
/// A box may be this much too small before it counts, since a box fitted to a text is so only up to rounding.
constexpr float kSlack = 0.5f;
constexpr float kShrinkStep = 0.95f;

}  // namespace

void TextLayout::SetText(std::string_view text, const TextStyle& newStyle) {
    static std::vector<RichChar> characters;
    style = newStyle;
    ParseRichText(text, style.rich, characters);
    fonts::Shape(characters, style.weight, glyphs);
    naturalWidth = Break(INFINITY);
    box = Vec2(-1);
    measuredWidth = -1;
}

float TextLayout::HeightFor(float width) {
    if (width != measuredWidth) {
        Fit({width, INFINITY});
        measuredWidth = width;
        // A single line keeps its height as it shrinks, so that rows of them stay level.
        measuredHeight = lines.size() * kLineHeight * (style.wraps ? size : style.size);
    }
    return measuredHeight;
}

void TextLayout::Fit(Vec2 newBox) {
    if (newBox == box) return;
    box = newBox;
    const Vec2 room = box + kSlack;
    for (size = style.size;; size = std::max(size * kShrinkStep, style.minSize)) {
        const float widest = Break(style.wraps ? room.x / size : INFINITY);
        // The first line needs no room above its letters, nor the last below.
        const float tall = (lines.size() - 1) * kLineHeight + 1;
        clipped = !glyphs.empty() && (widest * size > room.x || tall * size > room.y);
        if (!clipped || size <= std::max(style.minSize, 1.f)) return;
    }
}

Vec2 TextLayout::Origin(size_t line) const {
    const Vec2 block = Vec2(lines[line].width, lines.size() * kLineHeight) * size;
    const Vec2 corner = (box - block) * Fraction(style.align);
    return corner + Vec2(0, (lines.size() - 1 - line) * kLineHeight + (kLineHeight - kCapHeight) / 2) * size;
}

float TextLayout::Break(float ems) {
    lines.clear();
    Line line{0, 0, 0};
    float pen = 0;
    for (size_t begin = 0, end; begin < glyphs.size(); begin = end) {
        const char32_t first = glyphs[begin].source.code;
        end = begin + 1;
        if (first == '\n') {
            lines.push_back(std::exchange(line, {end, end, 0}));
            pen = 0;
            continue;
        }
        float width = glyphs[begin].advance;
        if (first > ' ') {
            // A word runs to the next space, or through a hyphen that follows a letter.
            const auto afterHyphen = [&] { return end > begin + 1 && glyphs[end - 1].source.code == '-'; };
            while (end < glyphs.size() && glyphs[end].source.code > ' ' && !afterHyphen()) {
                width += glyphs[end++].advance;
            }
            if (pen + width > ems && line.end > line.begin) {
                lines.push_back(std::exchange(line, {begin, begin, 0}));
                pen = 0;
            }
            line.end = end;
            line.width = pen + width;
        }
        pen += width;
    }
    lines.push_back(line);
    return std::ranges::max(lines, {}, &Line::width).width;
}

}  // namespace sl
