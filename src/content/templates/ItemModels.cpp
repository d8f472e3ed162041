/*
 * Maps the model name in a catalog entry to the function that furnishes the item, and runs it. A
 * new model needs a row in this table, or its items are reported as unknown.
 */
#include "content/templates/ItemModels.h"

#include <map>

#include "content/templates/CheckoutTemplate.h"
#include "content/templates/ComputerTemplate.h"
#include "content/templates/SlotMachineTemplate.h"
#include "content/templates/StockTemplates.h"
#include "content/templates/UpkeepTemplates.h"
#include "game/core/ItemSO.h"

namespace sl {

bool DressItem(ItemSO& item, std::string_view model) {
    // Built once, on the first call. The keys are views of string literals, which last as long as
    // the program. The lambdas fix an extra argument, such as 2 bays or 1, and must capture
    // nothing, or they would not convert to plain function pointers.
    static const std::map<std::string_view, void (*)(ItemSO&)> kModels = {
        {"Shelf", [](ItemSO& shelf) { FurnishShelf(shelf, 2); }},
        {"ShelfSmall", [](ItemSO& shelf) { FurnishShelf(shelf, 1); }},
        {"Fridge", FurnishFridge},
        {"FridgeDouble", FurnishDoubleFridge},
        {"Freezer", FurnishFreezer},
        {"Rack", FurnishRack},
        {"Computer", FurnishComputer},
        {"SlotMachine", FurnishSlotMachine},
        {"CashierTable", FurnishCashierTable},
        {"TrashBin", FurnishBin},
        {"CleaningKit", FurnishCleaningKit},
        {"CleaningBucket", FurnishBucket},
        {"CleaningMop", FurnishMop},
        {"FireExtinguisherKit", FurnishExtinguisherKit},
        {"FireExtinguisherRack", FurnishExtinguisherRack},
        {"FireExtinguisher", FurnishExtinguisher},
        {"LitterCan", [](ItemSO& litter) { FurnishLitter(litter, Litter::Can); }},
        {"LitterBananaPeel", [](ItemSO& litter) { FurnishLitter(litter, Litter::BananaPeel); }},
        {"LitterPaperCup", [](ItemSO& litter) { FurnishLitter(litter, Litter::PaperCup); }},
        {"LitterSnackBag", [](ItemSO& litter) { FurnishLitter(litter, Litter::SnackBag); }},
        {"Carton", FurnishCarton},
    };
    // An exact match, including case. An unknown name leaves the item untouched.
    const auto entry = kModels.find(model);
    if (entry != kModels.end()) entry->second(item);
    return entry != kModels.end();
}

}  // namespace sl
