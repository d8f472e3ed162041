/*
 * Turns the coverage of an anti-aliased shape into a signed distance field. Each edge pixel is
 * read as a short straight piece of edge, placed by its coverage and the slope around it, and
 * every field pixel within reach keeps its smallest squared distance to such a piece. A last pass
 * takes roots, adds the sign and scales to bytes.
 */
#include "engine/text/DistanceField.h"

#include "engine/core/Math.h"

namespace sl {

namespace {

/// Half the length of the piece of edge that one pixel stands for.
constexpr float kHalfPiece = 0.4f;

/// How far along `outward` from a pixel's centre lies the straight edge that leaves `cover` of it inside.
float EdgeOffset(float cover, Vec2 outward) {
    // By symmetry only the smaller part, covered or not, is measured, and the sign is put back at
    // the end. That part is a triangle if the edge cuts off a corner, otherwise a slanted strip.
    // With `outward` (1, 0) and a cover of 0.75 the offset is (0.5 - 0.25) * 1 = 0.25.
    const auto [least, most] = std::minmax({std::abs(outward.x), std::abs(outward.y)});
    const float smallerPart = std::min(cover, 1 - cover);
    const bool cutsCorner = smallerPart < least / most / 2;
    const float offset =
        cutsCorner ? (least + most) / 2 - std::sqrt(2 * least * most * smallerPart) : (0.5f - smallerPart) * most;
    return std::copysign(offset, cover - 0.5f);
}

}  // namespace

Greymap DistanceField(const Greymap& coverage, int spread) {
    const auto cover = [&](int x, int y) {
        const bool within = x >= 0 && y >= 0 && x < coverage.width && y < coverage.height;
        return within ? coverage.values[y * coverage.width + x] / 255.f : 0;
    };
    Greymap field{coverage.width + 2 * spread, coverage.height + 2 * spread};
    // Starting at the full reach leaves pixels that no piece comes near at exactly `spread`.
    std::vector<float> squares(size_t(field.width) * field.height, float(spread * spread));

    // Each pixel on the edge offers its piece of it to all the pixels within reach.
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            const float here = cover(x, y);
            if (here == 0) continue;
            const float left = cover(x - 1, y), right = cover(x + 1, y), up = cover(x, y - 1), down = cover(x, y + 1);
            // A full pixel beside an empty one is kept, as the edge runs along its border, at an
            // offset of 0.5.
            if (here == 1 && std::min({left, right, up, down}) > 0) continue;
            const float falling = cover(x - 1, y - 1) - cover(x + 1, y + 1);
            const float rising = cover(x - 1, y + 1) - cover(x + 1, y - 1);
            const Vec2 slope =
                Vec2(left - right, up - down) * std::sqrt(2.f) + Vec2(falling + rising, falling - rising);
            // A lone symmetric dot has no slope, and normalizing zero would give NaN.
            const Vec2 outward = slope == Vec2() ? Vec2(1, 0) : glm::normalize(slope);
            const float offset = EdgeOffset(here, outward);
            for (int dy = -spread; dy <= spread; ++dy) {
                // Points at the field pixel for `dx` 0; the margin of `spread` keeps negative
                // steps inside the field.
                float* row = &squares[size_t(y + spread + dy) * field.width + x + spread];
                for (int dx = -spread; dx <= spread; ++dx) {
                    const float across = float(dx) * outward.x + float(dy) * outward.y - offset;
                    const float along = std::abs(float(dx) * outward.y - float(dy) * outward.x);
                    const float beyond = along - std::min(along, kHalfPiece);
                    row[dx] = std::min(row[dx], across * across + beyond * beyond);
                }
            }
        }
    }

    field.values.reserve(squares.size());
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const float depth =
                std::copysign(std::sqrt(squares[y * field.width + x]), cover(x - spread, y - spread) - 0.5f);
            // A depth of -spread gives 0.5, stored as 0; the edge gives 128; +spread gives 256.5,
            // held to 255.
            field.values.push_back(uint8_t(std::min(128.5f + 128 * depth / float(spread), 255.f)));
        }
    }
    return field;
}

}  // namespace sl
