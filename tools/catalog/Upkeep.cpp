/*
 * Changes prices, delivery times and license membership directly in the StoreDatabase it is given.
 * AssignSheet matches rows to products by position and gathers the failures as text, while
 * DealLicenses replaces the contents of every license. Both work on the same list of products,
 * taken from the items in their order.
 */
#include "catalog/Upkeep.h"

#include <fmt/core.h>

#include "game/core/LicenseSO.h"
#include "game/core/Money.h"
#include "game/core/ProductSO.h"
#include "game/core/StoreDatabase.h"

namespace sl {
namespace {

constexpr int kFewestPerLicense = 5;
constexpr int kMostPerLicense = 7;

// Other items are left out and don't count: if the second of three items is no product, sheet row
// 1 sets the third item.
std::vector<ProductSO*> ProductsOf(const StoreDatabase& database) {
    std::vector<ProductSO*> products;
    for (ItemSO* item : database.allItemData) {
        if (auto* product = dynamic_cast<ProductSO*>(item)) products.push_back(product);
    }
    return products;
}

// Used for the failure messages, so a missing column gives an empty text instead of a second
// error.
std::string TextOf(const CSVReader::Row& row, const char* column) {
    const auto cell = row.find(column);
    return cell == row.end() ? ""
                             : std::visit([](const auto& value) { return fmt::format("{}", value); }, cell->second);
}

// The reader makes 3 an int and 3.5 a float, so both are taken. A missing column and a cell of
// text fail alike.
float NumberOf(const CSVReader::Row& row, const char* column) {
    if (const auto cell = row.find(column); cell != row.end()) {
        if (const int* whole = std::get_if<int>(&cell->second)) return float(*whole);
        if (const float* real = std::get_if<float>(&cell->second)) return *real;
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", column));
}

// Every cell is read and checked before the first assignment, which is what leaves a product
// untouched when its row fails. Keep new checks above the writes.
void AssignRow(const CSVReader::Row& row, ProductSO& product, const std::vector<LicenseSO*>& licenses) {
    const float unitPrice = NumberOf(row, "Unit Price");
    const float marketPrice = NumberOf(row, "Market Price");
    const float deliveryTime = NumberOf(row, "Time Transport");
    const float license = NumberOf(row, "Licenses");
    if (license < 0 || license >= float(licenses.size())) throw std::out_of_range("there is no such license");

    // The sheet prices one unit but the product stores the price of a package: 0.5 a unit in
    // packages of 12 gives 6.
    product.packagePrice = RoundToCents(unitPrice * float(product.packageSize));
    product.marketPrice = RoundToCents(marketPrice);
    product.deliveryTime = deliveryTime;
    // Taken out of every license first, so that the product ends up in exactly one, and only once.
    for (LicenseSO* other : licenses) std::erase(other->items, &product);
    licenses[size_t(license)]->items.push_back(&product);
}

}  // namespace

std::vector<std::string> AssignSheet(StoreDatabase& database, const std::vector<CSVReader::Row>& rows) {
    const std::vector<ProductSO*> products = ProductsOf(database);
    std::vector<std::string> failures;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Each row has its own try, so one failure doesn't stop the rest. Both invalid_argument
        // and out_of_range are logic_errors; other exceptions leave the function.
        try {
            if (i >= products.size()) throw std::out_of_range("there are no more products");
            AssignRow(rows[i], *products[i], database.allLicensesData);
        } catch (const std::logic_error& error) {
            failures.push_back(fmt::format("ID {} (Unit Price {}, Licenses {}): {}", TextOf(rows[i], "ID"),
                                           TextOf(rows[i], "Unit Price"), TextOf(rows[i], "Licenses"), error.what()));
        }
    }
    return failures;
}

// The generator is a copy, so the caller's own does not advance.
void DealLicenses(StoreDatabase& database, Rng random) {
    std::vector<ProductSO*> left = ProductsOf(database);
    for (LicenseSO* license : database.allLicensesData) {
        license->items.clear();
        // The + 1 lets the count reach kMostPerLicense. Once no products are left, the remaining
        // licenses are still cleared and stay empty.
        for (int count = random.Range(kFewestPerLicense, kMostPerLicense + 1); count > 0 && !left.empty(); --count) {
            license->items.push_back(random.Pick(left));
            // A product that has been dealt leaves the pool, so no two licenses share one.
            std::erase(left, license->items.back());
        }
    }
}

}  // namespace sl
