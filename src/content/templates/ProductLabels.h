#pragma once

#include "content/models/ProductLabel.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"

namespace sl {

class ProductSO;

/// The labels of every product, in one texture, so that products of a shape are drawn in one call.
class ProductLabels final : public System {
public:
    static constexpr size_t kMostProducts = label::kCellsAcross * label::kCellsAcross;

    ProductLabels();

    /// For meshes whose texture coordinates lie in the first cell: see `label`.
    const MaterialPtr& GetMaterial() const { return material; }
    /// The uvOffset that shows this product's cell.
    Vec2 OffsetOf(const ProductSO& product) const;
    /// The product's icon, fine enough to fill half of the screen.
    Sprite PosterOf(const ProductSO& product) const;

    /// Gives a product its cell, its unit template and its icon.
    void Dress(ProductSO& product, const ProductLook& look);

private:
    struct Cell {
        std::string key;
        ProductLook look;
        Sprite poster;
    };

    std::shared_ptr<std::vector<Cell>> cells = std::make_shared<std::vector<Cell>>();
    MaterialPtr material;
};

}  // namespace sl
