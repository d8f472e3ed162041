/*
 * Turns the entries of items.json into ItemSO objects and files them in the store database.
 * MakeOfKind picks the concrete class from the entry's kind, then LoadItems fills in what the
 * kinds share and adds the fields peculiar to containers and racks. An unknown kind, model or list
 * name is reported against the JSON value that holds it.
 */
#include "content/catalog/Catalog.h"
#include "content/catalog/CatalogReader.h"
#include "content/templates/ItemModels.h"
#include "game/core/ItemSO.h"
#include "game/world/Kits.h"

namespace sl {
namespace {

ItemSO& MakeOfKind(CatalogReader& reader, const Json& entry) {
    const std::string kind = entry["kind"].String();
    if (kind == "container") return reader.Make<ContainerSO>(entry);
    if (kind == "rack") return reader.Make<RackSO>(entry);
    if (kind == "box") return reader.Make<BoxSO>(entry);
    if (kind == "cleaningKit") {
        auto& kit = reader.Make<CleaningKitSO>(entry);
        kit.bucket = &reader.Find<ItemSO>(entry["bucket"]);
        kit.mop = &reader.Find<ItemSO>(entry["mop"]);
        return kit;
    }
    if (kind == "extinguisherKit") {
        auto& kit = reader.Make<FireExtinguisherKitSO>(entry);
        kit.rack = &reader.Find<ItemSO>(entry["rack"]);
        kit.extinguisher = &reader.Find<ItemSO>(entry["extinguisher"]);
        return kit;
    }
    // A plain item is the last case, so a new kind needs its own branch above this check or its
    // entries are refused here.
    if (kind != "item") entry["kind"].Fail("cannot be \"" + kind + "\"");
    return reader.Make<ItemSO>(entry);
}

}  // namespace

void LoadItems(CatalogReader& reader) {
    StoreDatabase& database = reader.database;
    for (const Json& entry : reader.Entries("items.json")) {
        ItemSO& item = MakeOfKind(reader, entry);
        item.serializationKey = item.name;
        item.itemName = entry["name"].String();
        item.itemNameLocalized = LocalizedString("item." + item.name);
        item.isNew = ReadFlag(entry, "isNew");
        const std::string model = entry["model"].String();
        if (!DressItem(item, model)) entry["model"].Fail("cannot be \"" + model + "\"");
        if (auto* container = dynamic_cast<ContainerSO*>(&item)) {
            // Both fields repeat values of the item itself, so this has to follow the localized
            // name and DressItem above.
            container->containerTypeLocalized = item.itemNameLocalized;
            container->containerIcon = item.itemIcon;
        }
        if (auto* rack = dynamic_cast<RackSO*>(&item)) rack->rackName = item.itemNameLocalized;

        database.allItemData.push_back(&item);
        // The list is optional: an item without one is found in allItemData alone.
        if (const auto list = entry.Find("list")) {
            constexpr const char* kLists[] = {"furniture", "trash"};
            (ReadChoice(*list, kLists) == 0 ? database.allFurnituresData : database.allTrashData).push_back(&item);
        }
    }
}

}  // namespace sl
