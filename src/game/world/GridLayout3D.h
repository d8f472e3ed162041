#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// Lays its object's children out, in order, in columns (X), rows (Z) and layers (Y). A layer is centred on the object,
/// and the first is level with it.
class GridLayout3D final : public Component {
public:
    int columns = 1, rows = 1, layers = 1;
    /// From the middle of one cell to the middle of the next.
    float columnSpacing = 0, rowSpacing = 0, layerSpacing = 0;

    Vec3 CellPosition(int index) const;
    /// Whoever changes the children calls this, so a grid at rest costs nothing.
    void UpdateLayout();
};

}  // namespace sl
