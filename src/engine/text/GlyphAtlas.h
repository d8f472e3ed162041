#pragma once

#include <bitset>
#include <unordered_map>
#include <vector>

#include "engine/text/Fonts.h"

namespace sl {

/// The distance fields of every glyph drawn so far, on one sheet that serves all sizes. A glyph never moves.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;

    struct Entry {
        /// From the pen, in ems.
        Vec2 min, max;
        /// Of those two corners.
        Vec2 uvMin, uvMax;
    };
    struct Cell {
        int x, y;
        GlyphField field;
    };

    static GlyphAtlas& Shared();

    /// Null for a glyph with nothing to show, and for any new one once the sheet is full.
    const Entry* Find(GlyphId glyph);
    /// Adds the ten figures in this weight, once.
    void PrepareFigures(Weight weight);
    /// In the order they were added.
    const std::vector<Cell>& Cells() const { return cells; }

private:
    std::optional<Entry> Add(GlyphField field);

    std::unordered_map<uint32_t, std::optional<Entry>> entries;
    std::vector<Cell> cells;
    std::bitset<3> figures;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
};

}  // namespace sl
