#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace sl {

class GridLayout3D;

/// The grids whose children have changed since they were last laid out.
struct OutdatedLayouts final : System {
    std::vector<Ref<GridLayout3D>> grids;
};

/// Keeps the cartons' grids up to date for a while after one of them asks.
class EnableLayoutUpdate final : public Component {
public:
    /// Seconds until the window closes.
    float activeTime = 0;

    /// Opens the window, or starts its time again.
    void Activate() { activeTime = kWindowSeconds; }

private:
    static constexpr float kWindowSeconds = 10;

    void Update() override;
};

}  // namespace sl
