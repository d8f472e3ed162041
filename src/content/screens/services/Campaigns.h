#pragma once

#include <array>

#include "engine/core/Color.h"

namespace sl {

class ProductSO;

/// What the house ads have to say for one of the catalog's brands.
struct Campaign {
    /// Its texts are "campaign.NAME.slogan" and "campaign.NAME.line".
    const char* name;
    /// Catalog keys; the first is the star of the picture.
    std::array<const char*, 3> productKeys;
    /// White text reads on `deep`, and `deep` text on `bright`.
    Color deep, bright;

    const ProductSO& Product(size_t index) const;
};

/// The campaigns take turns, so any `turn` will do.
const Campaign& CampaignAt(int turn);

}  // namespace sl
