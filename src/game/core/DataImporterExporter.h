#pragma once

#include <functional>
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

/// Why one table was refused. `table` is its name: "items", "levels", "sections", "licenses", "objectives" or
/// "decorations".
struct TableFault {
    std::string table, reason;
};

/// Reads the economy tables into the catalog. Row r after the header sets entry r - 1 of its list.
class DataImporterExporter final : public Component {
public:
    /// The set that the game plays.
    static constexpr int kPlayedDataSet = 2;

    Ref<StoreDatabase> storeDatabase;
    /// Null where only the catalog is wanted.
    Ref<ObjectiveManager> objectiveManager;
    std::vector<ConfigDataSet> configDataSets;

    void SetConfigDataSet(int index) { tables = configDataSets.at(index); }
    /// Each table is applied whole or not at all: one that cannot be read is logged and changes nothing, and the
    /// others are still applied.
    std::vector<TableFault> ImportAll();

private:
    /// What a table would change, once every row of it has been read.
    using Changes = std::vector<std::function<void()>>;

    Changes ImportItemData() const;
    Changes ImportLevel() const;
    Changes ImportSections() const;
    Changes ImportLicenseData() const;
    Changes ImportObjectiveData() const;
    Changes ImportDecorData() const;

    ConfigDataSet tables;
};

}  // namespace sl
