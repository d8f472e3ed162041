/*
 * Stores an order's item by its serialization key and looks it up in the catalog when asked.
 */
#include "game/core/Order.h"

#include "game/core/ItemSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"

namespace sl {

Order::Order(const ItemSO& itemData, int packages) : itemDataKey(itemData.serializationKey), amount(packages) {}

ItemSO& Order::GetItemData() const {
    const StoreDatabase& database = *Refs().storeDatabase;
    const auto entry = database.allItemDataDictionary.find(itemDataKey);
    // The fallback needs a catalog with at least one entry, as at(0) throws on an empty one.
    return entry != database.allItemDataDictionary.end() ? *entry->second : *database.allItemData.at(0);
}

}  // namespace sl
