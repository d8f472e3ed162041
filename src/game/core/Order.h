#pragma once

#include "engine/storage/Archive.h"

namespace sl {

class ItemSO;

/// Some packages of one item: a line of the cart, of the delivery queue and of the world record.
struct Order {
    /// More than anyone would tap into a cart. A saved order beyond it is damage, and would bury the street.
    static constexpr int kMostPackages = 999;

    std::string itemDataKey;
    int amount = 0;

    Order() = default;
    Order(const ItemSO& itemData, int packages);

    /// The catalog's first entry when it does not hold the key.
    ItemSO& GetItemData() const;
    void Fields(Archive& archive) { archive("itemDataKey", itemDataKey)("amount", amount); }
};

}  // namespace sl
