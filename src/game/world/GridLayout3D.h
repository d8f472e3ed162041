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
    /// Lays the children out at once. Otherwise a change of children waits for an EnableLayoutUpdate window.
    void UpdateLayout();

private:
    friend class EnableLayoutUpdate;

    void OnEnable() override;
    void OnChanged(Change change) override;
    void MarkOutdated();

    bool outdated = false;
};

}  // namespace sl
