/*
 * Packs product labels into a square grid on one texture and builds the units that show them. A
 * product's index in the list decides its cell, so entries must keep their order once offsets have
 * been handed out. Dress has to come before the lookups, which find a product by its serialization
 * key and expect it to be there.
 */
#include "content/templates/ProductLabels.h"

#include "engine/render/BackgroundPaint.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ProductSO.h"
#include "game/world/Item.h"

namespace sl {
namespace {

constexpr float kDetailDistance = 3.5f;
/// A can is then a few pixels wide, too few to tell six sides from four.
constexpr float kOutlineDistance = 7;
constexpr int kPosterSharpness = 2;

// Runs along a row, then on to the next, in fractions of the texture. With 8 cells across, index
// 10 is column 2 of row 1, at (0.25, 0.125).
Vec2 CellCorner(size_t index) {
    return Vec2(index % label::kCellsAcross, index / label::kCellsAcross) / float(label::kCellsAcross);
}

}  // namespace

ProductLabels::ProductLabels() {
    constexpr int kSide = label::kCellsAcross * label::kCellPixels;
    // The list is still empty here. The closure shares it, so it paints the cells that exist by
    // the time it runs.
    const auto paint = [all = cells](Painter& painter) {
        for (size_t i = 0; i < all->size(); ++i) {
            PaintLabelCell(painter.Push(CellCorner(i) * float(kSide)), (*all)[i].look);
            painter.Pop();
        }
    };
    material = MakeMaterial({.texture = PaintedTexture(kSide, kSide, paint)});
    Scene::Get<ExpectedTextures>().Add(material->texture);
}

Vec2 ProductLabels::OffsetOf(const ProductSO& product) const {
    return CellCorner(std::ranges::find(*cells, product.serializationKey, &Cell::key) - cells->begin());
}

Sprite ProductLabels::PosterOf(const ProductSO& product) const {
    return std::ranges::find(*cells, product.serializationKey, &Cell::key)->poster;
}

void ProductLabels::Dress(ProductSO& product, const ProductLook& look) {
    // A reloaded scene brings the same products again.
    if (std::ranges::count(*cells, product.serializationKey, &Cell::key) == 0) {
        // Must precede OffsetOf below, which looks for this entry.
        cells->push_back({product.serializationKey, look, PackageIcon(look, kPosterSharpness)});
    }
    product.itemIcon = PackageIcon(look);
    // The offset is worked out once and copied, while the material is read through this object,
    // which must outlive the template.
    product.itemTemplate = [this, &product, &model = ModelOf(look.shape),
                            offset = OffsetOf(product)](GameObject& unit) {
        unit.name = product.name;
        GameObject& graphic = unit.AddChild("Graphic");
        graphic.transform->SetLocalScale(product.unitSize);
        MeshRenderer& renderer = graphic.Add<MeshRenderer>(model.near, material);
        renderer.farMesh = model.far;
        renderer.farDistance = kDetailDistance;
        renderer.distantMesh = model.distant;
        renderer.distantDistance = kOutlineDistance;
        // Units of a shape share mesh and material, and only this offset tells their labels apart.
        renderer.uvOffset = offset;
        Item& item = unit.Add<Item>();
        item.productData = &product;
        item.graphic = graphic.transform;
    };
}

}  // namespace sl
