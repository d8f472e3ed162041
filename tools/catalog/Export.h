#pragma once

#include <string>

// The catalog's present values, as the tables that the game imports.

namespace sl {

class ObjectiveConfigs;
class StoreDatabase;

std::string ExportItemData(const StoreDatabase& database);
/// Not the table in use, but a plain ramp of 100 levels to start a new one from.
std::string ExportLevelData();
std::string ExportSectionData(const StoreDatabase& database);
std::string ExportLicense(const StoreDatabase& database);
std::string ExportObjectiveReward(const ObjectiveConfigs& journey);

}  // namespace sl
