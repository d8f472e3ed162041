#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/core/ItemSO.h"

namespace sl {

enum class BoxType { Box8x8x8, Box15x15x15, Box20x10x7, Box20x20x10, Box20x20x20, Box30x20x20, Box40x26x26 };

/// How a shelf face lays a product out.
enum class AreaType {
    Grid9,
    Grid12,
    Grid8,
    Grid4,
    Grid12_2,
    Grid9_45Degree,
    Grid6,
    Grid16,
    Grid1x1x3,
    Grid1x1x5,
    Grid2x4,
    Grid2x1x2,
    Grid3x2x2,
    Grid1x2x2,
    Grid1x3,
    Grid2x1x4,
    Grid5x3,
    Grid1x1x1,
};

enum class AreaHeight { Low, Mid, High };

/// How a product lies in its carton: `x` across, `y` high and `z` deep, with the spacings from centre to centre.
struct BoxData {
    BoxType boxType = BoxType::Box20x20x20;
    BoxSO* boxSO = nullptr;
    int x = 1, y = 1, z = 1;
    float spacingX = 0, spacingY = 0, spacingZ = 0;
};

/// Something sold by the unit.
class ProductSO final : public ItemSO {
public:
    float marketPrice = 0;
    /// The player's retail price.
    float price = 0;
    int packageSize = 1;
    std::vector<ContainerSO*> containerTypes;
    AreaType areaType = AreaType::Grid9;
    bool userSetPriced = false;
    BoxData boxData;
    /// The size of one unit, whose origin is at its centre.
    Vec3 unitSize;
    Event<float> onPriceChange;

    /// Loads the saved retail price.
    void Init();
    void SetPrice(float amount);
    float GetUnitPrice() const override { return packagePrice / float(packageSize); }
    /// A full, closed carton.
    Ref<GameObject> Spawn(Vec3 position, Quat rotation) const override;
};

}  // namespace sl
