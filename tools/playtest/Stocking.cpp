/*
 * Puts furniture and goods into the store directly, with no touches and no purchase. A piece is
 * spawned from the catalog and then installed, which also enters it with the store if it is a
 * container. FillFaces goes over the faces of a container, draws a product for each empty one
 * through NextSuitable and has StockFace fill it. The caller owns the `next` counter, so the
 * rotation through the products can carry on from one container to another.
 */
#include "playtest/Stocking.h"

#include <numeric>

#include "game/core/LicenseSO.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/ItemArea.h"
#include "game/world/StoreProperties.h"
#include "playtest/Ledger.h"

namespace sl {

void SkipButtonLessons() {
    Refs().saveManager->tutorialSaveData = {.place = true, .setPrice = true};
    Refs().saveManager->SaveTutorialData();
}

void Install(Placeable& piece) {
    piece.StandIn(Refs().storeProperties);
    if (auto* container = dynamic_cast<Container*>(&piece)) Refs().storeProperties->AddContainer(container);
}

Placeable& StandFurniture(std::string_view key, layout::Spot spot) {
    Placeable& piece = *Refs().storeDatabase->GetItem(key).Spawn(spot.position, spot.Rotation())->Get<Placeable>();
    Install(piece);
    return piece;
}

std::vector<ProductSO*> LicensedProducts(bool ownedOnly) {
    const StoreDatabase& database = *Refs().storeDatabase;
    std::vector<ProductSO*> products;
    for (const LicenseSO* license : ownedOnly ? database.licensesUnlocked : database.allLicensesData) {
        products.insert(products.end(), license->items.begin(), license->items.end());
    }
    return products;
}

// `next` only grows, and the modulo wraps it. With 3 products and `next` at 4, the indexes tried
// are 1, 2 and 0, and `next` ends at 7 if none fits. An empty list skips the loop, so nothing is
// divided by zero.
ProductSO* NextSuitable(const ItemArea& face, const std::vector<ProductSO*>& products, size_t& next) {
    for (size_t tried = 0; tried < products.size(); ++tried) {
        ProductSO* product = products[next++ % products.size()];
        if (face.Accepts(*product)) return product;
    }
    return nullptr;
}

void StockFace(ItemArea& face, ProductSO& product, int units) {
    Scene::Get<Ledger>().AllowCheat();
    if (!product.userSetPriced) product.SetPrice(product.marketPrice);
    // Units go into the first slots: 3 units take slots 0, 1 and 2.
    std::vector<int> slots(units);
    std::iota(slots.begin(), slots.end(), 0);
    face.Stock(product, slots);
}

void FillFaces(Container& container, const std::vector<ProductSO*>& products, size_t& next) {
    for (const Ref<ItemArea>& face : container.itemAreas) {
        if (face->productData) continue;
        if (ProductSO* product = NextSuitable(*face, products, next))
            StockFace(*face, *product, face->Capacity(*product));
    }
}

}  // namespace sl
