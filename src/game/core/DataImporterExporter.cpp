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

template <class List>
auto& Entry(const List& list, size_t index, const char* what) {
    if (index >= list.size()) throw std::out_of_range(fmt::format("there is no {} {}", what, int(index)));
    return *list[index];
}

template <class T>
void ImportPriceAndLevel(const TableRow& row, T& target) {
    const float price = row.Real(1);
    target.requiredLevel = row.Whole(2);
    target.price = price;
}

template <class T>
void ImportPricesAndLevels(std::string_view table, const std::vector<T*>& targets, const char* what) {
    size_t index = 0;
    for (const TableRow& row : RowsOf(table)) ImportPriceAndLevel(row, Entry(targets, index++, what));
}

}  // namespace

std::vector<std::string> DataImporterExporter::ImportAll() {
    const std::pair<const char*, void (DataImporterExporter::*)()> imports[] = {
        {"items", &DataImporterExporter::ImportItemData},
        {"levels", &DataImporterExporter::ImportLevel},
        {"sections", &DataImporterExporter::ImportSections},
        {"licenses", &DataImporterExporter::ImportLicenseData},
        {"objectives", &DataImporterExporter::ImportObjectiveData},
        {"decorations", &DataImporterExporter::ImportDecorData},
    };
    std::vector<std::string> failures;
    for (const auto& [table, importTable] : imports) {
        try {
            (this->*importTable)();
        } catch (const std::exception& error) {
            Log::Loss("{}", failures.emplace_back(fmt::format("The {} table is faulty: {}", table, error.what())));
        }
    }
    return failures;
}

void DataImporterExporter::ImportItemData() {
    for (LicenseSO* license : storeDatabase->allLicensesData) license->items.clear();
    size_t index = 0;
    for (const TableRow& row : RowsOf(tables.itemData)) {
        float price = row.Real(2);
        const int deliveryTime = row.Whole(5);
        ItemSO& item = Entry(storeDatabase->allItemData, index++, "item");
        if (auto* product = dynamic_cast<ProductSO*>(&item)) {
            LicenseSO& license = Entry(storeDatabase->allLicensesData, row.Whole(4), "license");
            product->marketPrice = row.Real(3);
            price = RoundToCents(price * float(product->packageSize));
            license.items.push_back(product);
        }
        item.packagePrice = price;
        item.deliveryTime = float(deliveryTime);
    }
}

void DataImporterExporter::ImportLevel() {
    std::vector<LevelConfig> levels;
    for (const TableRow& row : RowsOf(tables.levelData)) levels.push_back({row.Whole(1), row.Whole(2), row.Whole(3)});
    if (levels.empty()) throw std::invalid_argument("it has no rows");
    storeDatabase->levelExpConfig = std::move(levels);
}

void DataImporterExporter::ImportSections() {
    std::vector<SectionSO*> sections = storeDatabase->allSections;
    for (SectionSO* storage : storeDatabase->allStorageSections) sections.push_back(storage);
    const std::vector<TableRow> rows = RowsOf(tables.sectionData);
    for (size_t i = 0; i < sections.size(); ++i) {
        if (i == rows.size()) throw std::out_of_range("it has fewer rows than there are sections");
        ImportPriceAndLevel(rows[i], *sections[i]);
    }
}

void DataImporterExporter::ImportLicenseData() {
    ImportPricesAndLevels(tables.licenseData, storeDatabase->allLicensesData, "license");
}

void DataImporterExporter::ImportObjectiveData() {
    if (!objectiveManager) return;
    const auto& objectives = objectiveManager->ActiveJourney().objectives;
    size_t index = 0;
    for (const TableRow& row : RowsOf(tables.objectiveData))
        Entry(objectives, index++, "objective").energyReward = row.Whole(1);
}

void DataImporterExporter::ImportDecorData() {
    ImportPricesAndLevels(tables.decorData, storeDatabase->allDecors, "decoration");
}

}  // namespace sl
