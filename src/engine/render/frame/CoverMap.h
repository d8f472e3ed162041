#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace sl {

/// Which pixels of a picture the boards near the eye surely cover, and how far off they may be there, so that boards
/// together hide what none of them hides alone. A pixel counts as covered only where its centre lies inside a board's
/// face with room to spare, which is where the rasteriser samples it, so that boards meeting edge to edge leave no
/// crack between them.
class CoverMap {
public:
    /// Forgets every board, for a picture of `size` pixels seen through `viewProjection`. A pixel sampled `anywhere`
    /// within it, as in multisampling, counts as covered only where a single face covers all of it.
    void Clear(glm::ivec2 size, const Mat4& viewProjection, bool anywhere);
    /// A flat, convex, opaque face, its corners in order round it. Nearer faces first hide the most.
    void Cover(std::span<const Vec3> face);
    /// Once every face is in, before the first box is tested.
    void Finish();
    /// Whether every pixel that the box could reach is covered by something nearer than all of the box.
    bool Hides(const Bounds& box) const;

private:
    /// 64 pixels of a row: which are covered, and the furthest any of them may be.
    struct Word {
        uint64_t covered;
        float depth;
    };

    Vec2 size{0};
    /// How far from its centre a pixel may be sampled, along each axis.
    float sampled = 0;
    int words = 0;
    Mat4 viewProjection{1};
    std::vector<Word> rows;
    /// For each few rows, what all of them cover, and the furthest.
    std::vector<Word> bands;
    bool empty = true;
};

}  // namespace sl
