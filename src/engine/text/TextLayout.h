#pragma once

#include <string_view>
#include <vector>

#include "engine/text/Fonts.h"

namespace sl {

/// A text shaped once, and broken into lines for whichever box it is given.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.2f;

    struct Line {
        size_t begin, end;
        /// In ems, without the spaces at its end.
        float width;
    };

    void SetText(std::string_view text, const TextStyle& newStyle);
    /// The width at full size, with no line broken.
    float NaturalWidth() const { return naturalWidth * style.size; }
    float HeightFor(float width);
    /// Picks the size and the lines.
    void Fit(Vec2 newBox);

    float Size() const { return size; }
    /// It overflows the box even at its least size.
    bool Clipped() const { return clipped; }
    const std::vector<ShapedGlyph>& Glyphs() const { return glyphs; }
    const std::vector<Line>& Lines() const { return lines; }
    /// Where a line's pen starts, from the bottom left of the box.
    Vec2 Origin(size_t line) const;

private:
    /// The widest line, in ems.
    float Break(float ems);

    TextStyle style;
    std::vector<ShapedGlyph> glyphs;
    std::vector<Line> lines;
    float naturalWidth = 0;
    Vec2 box{-1};
    float measuredWidth = -1, measuredHeight = 0;
    float size = 0;
    bool clipped = false;
};

}  // namespace sl
