#include "game/world/GridLayout3D.h"

namespace sl {

Vec3 GridLayout3D::CellPosition(int index) const {
    const int across = std::max(columns, 1), deep = std::max(rows, 1);
    const int column = index % across, row = index / across % deep, level = index / (across * deep);
    return {(column - (across - 1) * 0.5f) * columnSpacing, level * layerSpacing,
            (row - (deep - 1) * 0.5f) * rowSpacing};
}

void GridLayout3D::UpdateLayout() {
    int index = 0;
    for (GameObject* child : gameObject->Children()) child->transform->SetLocalPosition(CellPosition(index++));
}

}  // namespace sl
