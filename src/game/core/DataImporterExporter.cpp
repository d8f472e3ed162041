/*
 * Parses the chosen economy texts and writes them into the catalog and the active objectives. Each
 * reader only builds a list of closures, and ImportAll runs them once that reader has returned, so
 * an exception while reading leaves the table's targets untouched. SetConfigDataSet has to choose
 * the texts before ImportAll. Rows mostly match entries by position, so the order of the catalog
 * lists is part of the data format.
 */
#include "game/core/DataImporterExporter.h"

#include "engine/core/Log.h"
#include "game/core/DecorSO.h"
#include "game/core/LicenseSO.h"
#include "game/core/Money.h"
#include "game/core/ProductSO.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"
#include "game/core/Table.h"
#include "game/progression/ObjectiveManager.h"

namespace sl {
namespace {

/// The entry that `row` names in `column`, or, for the tables matched row for row, the one at the row's own place.
template <class List>
auto& Entry(const List& list, size_t index, const char* what, const TableRow& row, size_t column = 0) {
    // A table with more rows than its list is refused here: with 10 entries, index 10 already
    // throws. A negative number becomes a huge size_t and fails the same test.
    if (index >= list.size())
        throw std::out_of_range(fmt::format("{} points at {} {}, and there is none", row.Place(column), what, index));
    return *list[index];
}

template <class T>
std::function<void()> PriceAndLevel(const TableRow& row, T& target) {
    // The cells are parsed now and captured by value, so a bad number throws before anything is
    // written. The target is held by reference and has to live until the change runs.
    return [&target, price = row.Real(1), level = row.Whole(2)] {
        target.price = price;
        target.requiredLevel = level;
    };
}

template <class T>
std::vector<std::function<void()>> PricesAndLevels(std::string_view table, const std::vector<T*>& targets,
                                                   const char* what) {
    std::vector<std::function<void()>> changes;
    size_t index = 0;
    // Fewer rows than targets are accepted, and the remaining targets keep their values.
    for (const TableRow& row : RowsOf(table)) changes.push_back(PriceAndLevel(row, Entry(targets, index++, what, row)));
    return changes;
}

}  // namespace

std::vector<TableFault> DataImporterExporter::ImportAll() {
    const std::pair<const char*, Changes (DataImporterExporter::*)() const> imports[] = {
        {"items", &DataImporterExporter::ImportItemData},
        {"levels", &DataImporterExporter::ImportLevel},
        {"sections", &DataImporterExporter::ImportSections},
        {"licenses", &DataImporterExporter::ImportLicenseData},
        {"objectives", &DataImporterExporter::ImportObjectiveData},
        {"decorations", &DataImporterExporter::ImportDecorData},
    };
    std::vector<TableFault> faults;
    for (const auto& [table, read] : imports) {
        try {
            // The reader's call finishes before the first change runs, which is what keeps a
            // half-read table from being half applied.
            for (const auto& change : (this->*read)()) change();
        } catch (const std::exception& error) {
            const TableFault& fault = faults.emplace_back(table, error.what());
            Log::Loss("The {} table is refused whole, and changes nothing: {}", fault.table, fault.reason);
        }
    }
    return faults;
}

DataImporterExporter::Changes DataImporterExporter::ImportItemData() const {
    StoreDatabase& database = *storeDatabase;
    // So that a second import does not list a product twice.
    Changes changes{[&database] {
        // Runs as the first change, ahead of those that refill the lists. A refused table does not
        // get this far, and a product without a row ends up in no license.
        for (LicenseSO* license : database.allLicensesData) license->items.clear();
    }};
    size_t index = 0;
    for (const TableRow& row : RowsOf(tables.itemData)) {
        const float price = row.Real(2);
        const float deliveryTime = float(row.Whole(5));
        ItemSO& item = Entry(database.allItemData, index++, "item", row);
        auto* product = dynamic_cast<ProductSO*>(&item);
        if (!product) {
            // For an item that is not a product, columns 3 and 4 are not read, and the price is
            // taken as the whole package's.
            changes.push_back([&item, price, deliveryTime] {
                item.packagePrice = price;
                item.deliveryTime = deliveryTime;
            });
            continue;
        }
        LicenseSO& license = Entry(database.allLicensesData, row.Whole(4), "license", row, 4);
        // For a product the table prices one unit: 1.25 with a package size of 12 is stored as a
        // package price of 15.00.
        changes.push_back([product, &license, deliveryTime, marketPrice = row.Real(3),
                           packagePrice = RoundToCents(price * float(product->packageSize))] {
            product->marketPrice = marketPrice;
            product->packagePrice = packagePrice;
            product->deliveryTime = deliveryTime;
            license.items.push_back(product);
        });
    }
    return changes;
}

DataImporterExporter::Changes DataImporterExporter::ImportLevel() const {
    std::vector<LevelConfig> levels;
    for (const TableRow& row : RowsOf(tables.levelData)) levels.push_back({row.Whole(1), row.Whole(2), row.Whole(3)});
    if (levels.empty()) throw std::invalid_argument("it has no rows");
    return {[&database = *storeDatabase, levels] { database.levelExpConfig = levels; }};
}

DataImporterExporter::Changes DataImporterExporter::ImportSections() const {
    // Shop sections come first and storage follows: after 20 of the former, the first storage
    // section reads rows[20].
    std::vector<SectionSO*> sections = storeDatabase->allSections;
    for (SectionSO* storage : storeDatabase->allStorageSections) sections.push_back(storage);
    const std::vector<TableRow> rows = RowsOf(tables.sectionData);
    // Checked up front because the rows are indexed directly below. Surplus rows are ignored,
    // unlike where Entry does the lookup.
    if (rows.size() < sections.size()) throw std::out_of_range("it has fewer rows than there are sections");
    Changes changes;
    for (size_t i = 0; i < sections.size(); ++i) changes.push_back(PriceAndLevel(rows[i], *sections[i]));
    return changes;
}

DataImporterExporter::Changes DataImporterExporter::ImportLicenseData() const {
    return PricesAndLevels(tables.licenseData, storeDatabase->allLicensesData, "license");
}

DataImporterExporter::Changes DataImporterExporter::ImportObjectiveData() const {
    if (!objectiveManager) return {};
    // The rewards go to the journey that is active at this moment, so it has to be chosen before
    // the import.
    const auto& objectives = objectiveManager->ActiveJourney().objectives;
    Changes changes;
    size_t index = 0;
    for (const TableRow& row : RowsOf(tables.objectiveData)) {
        changes.push_back([&objective = Entry(objectives, index++, "objective", row), reward = row.Whole(1)] {
            objective.energyReward = reward;
        });
    }
    return changes;
}

DataImporterExporter::Changes DataImporterExporter::ImportDecorData() const {
    return PricesAndLevels(tables.decorData, storeDatabase->allDecors, "decoration");
}

}  // namespace sl
