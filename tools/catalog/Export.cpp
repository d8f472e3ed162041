/*
 * Writes the values held in memory as comma-separated tables, one function for each table, each
 * returning the whole text with its header line first. Nothing is read from or written to disk
 * here. Apart from the level ramp, rows follow the order of the lists they come from, and items
 * refer to licenses by position.
 */
#include "catalog/Export.h"

#include <fmt/core.h>

#include "game/core/LicenseSO.h"
#include "game/core/Money.h"
#include "game/core/ProductSO.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"
#include "game/progression/ObjectiveManager.h"

namespace sl {
namespace {

constexpr int kLevels = 100;
// Multiplied by the level, so level 3 asks for 3000 experience and gives 15 energy and 150 cash.
constexpr LevelConfig kPerLevel{.expRequired = 1000, .energy = 5, .cash = 50};

/// The tables have no quoting.
std::string Cell(std::string text) {
    // A comma in a name would shift every later column of its row, so "Beans, red" is written as
    // "Beans. red".
    std::ranges::replace(text, ',', '.');
    return text;
}

// The item table names a license by its place in the list, so reordering allLicensesData changes
// what an exported index means.
size_t LicenseIndexOf(const ProductSO* product, const std::vector<LicenseSO*>& licenses) {
    for (size_t i = 0; i < licenses.size(); ++i) {
        if (std::ranges::count(licenses[i]->items, product)) return i;
    }
    return 0;
}

}  // namespace

std::string ExportItemData(const StoreDatabase& database) {
    std::string table = "Serialization Key,Name,Unit Price,Market Price,License Index,Delivery Time\n";
    for (const ItemSO* item : database.allItemData) {
        const auto* product = dynamic_cast<const ProductSO*>(item);
        // A product has a price per unit, a market price and a license. Another item has its
        // package price alone, and the two bare commas keep its delivery time in the sixth column.
        const std::string prices =
            product ? fmt::format("{},{},{}", RoundToCents(product->GetUnitPrice()), product->marketPrice,
                                  LicenseIndexOf(product, database.allLicensesData))
                    : fmt::format("{},,", item->packagePrice);
        table += fmt::format("{},{},{},{}\n", item->serializationKey, Cell(item->itemName + " " + item->itemBrand),
                             prices, std::lround(item->deliveryTime));
    }
    return table;
}

std::string ExportLevelData() {
    std::string table = "Level,Exp Required,Energy,Cash\n";
    for (int i = 1; i <= kLevels; ++i) {
        table +=
            fmt::format("Level {},{},{},{}\n", i, kPerLevel.expRequired * i, kPerLevel.energy * i, kPerLevel.cash * i);
    }
    return table;
}

std::string ExportSectionData(const StoreDatabase& database) {
    std::string table = "Section Name,Price,Required Level\n";
    // Store sections come first and storage sections follow in the same table, with nothing in a
    // row to tell them apart but the order and the name.
    for (const auto* sections : {&database.allSections, &database.allStorageSections}) {
        for (const SectionSO* section : *sections) {
            table += fmt::format("{},{},{}\n", Cell(section->sectionName), section->price, section->requiredLevel);
        }
    }
    return table;
}

std::string ExportLicense(const StoreDatabase& database) {
    std::string table = "LicenseName,Price,Required Level\n";
    for (const LicenseSO* license : database.allLicensesData) {
        table += fmt::format("{},{},{}\n", Cell(license->licenseName), license->price, license->requiredLevel);
    }
    return table;
}

std::string ExportObjectiveReward(const ObjectiveConfigs& journey) {
    std::string table = "ObjectiveIndex,Reward\n";
    // The index is the objective's place in the journey, counted from zero, unlike the levels,
    // which count from one.
    for (size_t i = 0; i < journey.objectives.size(); ++i)
        table += fmt::format("{},{}\n", i, journey.objectives[i]->energyReward);
    return table;
}

}  // namespace sl
