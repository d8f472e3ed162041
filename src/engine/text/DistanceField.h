#pragma once

#include <cstdint>
#include <vector>

namespace sl {

/// One byte a pixel, top row first.
struct Greymap {
    int width = 0, height = 0;
    std::vector<uint8_t> values;
};

/// How far each pixel is from the edge of an anti-aliased shape: 128 on it, 0 at `spread` pixels outside, 255 as far
/// inside. The field is larger than `coverage` by `spread` all round.
/// FreeType can do this too, but at several milliseconds a glyph, so that a page of new text would be a hitch.
Greymap DistanceField(const Greymap& coverage, int spread);

}  // namespace sl
