#pragma once

#include <vector>

#include "engine/render/BackPanel.h"
#include "engine/render/frame/CoverMap.h"
#include "engine/render/frame/View.h"

namespace sl {

/// The boards near the eye, gathered once a frame, so that what stands behind them, one or several together, is not
/// drawn.
class Occluders {
public:
    /// A light's view leaves nothing out, as it sees the boards from elsewhere.
    void Gather(const View& view);
    bool Hide(Vec3 center, float radius) const;
    bool Hide(const Bounds& box) const;

private:
    /// A board, with the cone from the eye that holds all of it: whatever lies outside it is not behind the board.
    struct Board {
        Occluder board;
        Vec3 toward;
        float cosine;
    };

    /// The boards that may hide what has this point in it.
    template <typename Hides>
    bool AnyBoard(Vec3 inside, const Hides& hides) const;

    Vec3 eye;
    std::vector<Board> boards;
    CoverMap cover;
};

}  // namespace sl
