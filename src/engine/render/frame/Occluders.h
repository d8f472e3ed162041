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
    std::vector<Occluder> boards;
    CoverMap cover;
};

}  // namespace sl
