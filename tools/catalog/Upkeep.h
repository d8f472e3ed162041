#pragma once

#include "catalog/CSVReader.h"
#include "engine/core/Rng.h"

// Bulk changes to the catalog in memory. Exporting the item table afterwards is what keeps them.

namespace sl {

class StoreDatabase;

/// Row i of a designer's sheet sets product i from "Unit Price", "Market Price", "Time Transport" and "Licenses".
/// A row that fails changes nothing. Answers a line about each of those.
std::vector<std::string> AssignSheet(StoreDatabase& database, const std::vector<CSVReader::Row>& rows);

/// Deals the products out at random, five to seven to each license in turn, for as long as they last.
void DealLicenses(StoreDatabase& database, Rng random);

}  // namespace sl
