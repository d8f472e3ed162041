#pragma once

#include <string_view>
#include <vector>

#include "content/level/Layout.h"
#include "game/world/Container.h"

// Furnishes and stocks the main store without a delivery, for the stages and the tests.

namespace sl {

class ProductSO;

/// Counts the first-use lessons of Place and Set Price as seen.
void SkipButtonLessons();

/// Makes furniture a part of the store, where it is.
void Install(Placeable& piece);
/// A piece of the catalog's furniture, standing placed in the store.
Placeable& StandFurniture(std::string_view key, layout::Spot spot);

/// The products of the owned licenses, or of all of them.
std::vector<ProductSO*> LicensedProducts(bool ownedOnly);

/// The first of `products` that suits an empty face, starting from `next`, which it moves on. Null if none does.
ProductSO* NextSuitable(const ItemArea& face, const std::vector<ProductSO*>& products, size_t& next);
/// Of an empty face. A product that has no price yet gets the market's.
void StockFace(ItemArea& face, ProductSO& product, int units);
/// Fills each empty face with the next suitable product.
void FillFaces(Container& container, const std::vector<ProductSO*>& products, size_t& next);

}  // namespace sl
