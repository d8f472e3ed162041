/*
 * Flattens the prices, levels and delivery times of a StoreDatabase into one string, so that two
 * databases can be compared with a single string comparison. The text follows the order of
 * `assets`, so the same values in another order give another text.
 */
#pragma once

#include <string>

#include <fmt/core.h>

#include "game/core/DecorSO.h"
#include "game/core/LicenseSO.h"
#include "game/core/ProductSO.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"

namespace sl {

/// Every value that the item, section, license and decoration tables set, as text to compare.
inline std::string EconomyValues(const StoreDatabase& database) {
    std::string text;
    for (const auto& asset : database.assets) {
        if (auto* item = dynamic_cast<ItemSO*>(asset.get())) {
            text += fmt::format("{} {} {}\n", item->name, item->packagePrice, item->deliveryTime);
        }
        // Not an else branch: a product is an item as well, so it writes its item line above and
        // then this one.
        if (auto* product = dynamic_cast<ProductSO*>(asset.get())) text += fmt::format("{}\n", product->marketPrice);
        if (auto* section = dynamic_cast<SectionSO*>(asset.get())) {
            text += fmt::format("{} {}\n", section->price, section->requiredLevel);
        }
        if (auto* license = dynamic_cast<LicenseSO*>(asset.get())) {
            text += fmt::format("{} {}\n", license->price, license->requiredLevel);
            // The names follow the order of `items`, so a license that lists the same products in
            // another order compares as different.
            for (const ProductSO* product : license->items) text += product->name;
        }
        if (auto* decor = dynamic_cast<DecorSO*>(asset.get())) {
            text += fmt::format("{} {}\n", decor->price, decor->requiredLevel);
        }
    }
    return text;
}

}  // namespace sl
