#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace sl {

class ObjectiveManager;
class StoreDatabase;

/// The texts of the six economy tables.
struct ConfigDataSet {
    std::string levelData, sectionData, itemData, licenseData, objectiveData, decorData;
};

/// Reads the economy tables into the catalog. Row r after the header sets entry r - 1 of its list.
class DataImporterExporter final : public Component {
public:
    Ref<StoreDatabase> storeDatabase;
    /// Null where only the catalog is wanted.
    Ref<ObjectiveManager> objectiveManager;
    std::vector<ConfigDataSet> configDataSets;

    void SetConfigDataSet(int index) { tables = configDataSets.at(index); }
    /// A row that cannot be read ends its own table's import; the rows before it stay applied. Answers what went wrong.
    std::vector<std::string> ImportAll();

private:
    void ImportItemData();
    /// All of it or nothing.
    void ImportLevel();
    void ImportSections();
    void ImportLicenseData();
    void ImportObjectiveData();
    void ImportDecorData();

    ConfigDataSet tables;
};

}  // namespace sl
