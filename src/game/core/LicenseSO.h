#pragma once

#include <vector>

#include "engine/text/LocalizedString.h"
#include "game/core/Asset.h"

namespace sl {

class ProductSO;

/// The right to order a group of products. Once owned, it is saved under the asset's name.
class LicenseSO final : public Asset {
public:
    std::string licenseName;
    /// The name as the player reads it.
    LocalizedString title;
    std::vector<ProductSO*> items;
    float price = 0;
    int requiredLevel = 0;
};

}  // namespace sl
