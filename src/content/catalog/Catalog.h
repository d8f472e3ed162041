#pragma once

#include <filesystem>
#include <vector>

#include "game/core/DataImporterExporter.h"

namespace sl {

class CatalogReader;

/// Fills the database's registries from `dataFolder`/catalog, and gives every item its template and icon.
/// Throws StartupError, naming the file and the entry, for a catalog that does not hold together.
void LoadCatalog(StoreDatabase& database, const std::filesystem::path& dataFolder);

/// The economy tables of `dataFolder`/economy.
std::vector<ConfigDataSet> LoadDataSets(const std::filesystem::path& dataFolder);
/// Imports the set that the game plays. Throws StartupError, naming the file, the row, the column and the reason,
/// for a table that does not import cleanly.
void ImportTables(DataImporterExporter& tables, const std::filesystem::path& dataFolder);

// The steps of LoadCatalog, in order.
void LoadItems(CatalogReader& reader);
void LoadProducts(CatalogReader& reader);
void LoadDecorations(CatalogReader& reader);

}  // namespace sl
