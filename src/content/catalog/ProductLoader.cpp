/*
 * Reads the packages into a temporary map, then builds products that refer to them by key and puts
 * them at the front of the item table. Package dimensions are checked once, in ReadPackage, and
 * several products may share the result. Containers and cartons are looked up by name, so
 * LoadItems has to have run first.
 */
#include <map>

#include "content/catalog/Catalog.h"
#include "content/catalog/CatalogReader.h"
#include "content/models/Packing.h"
#include "content/templates/ProductLabels.h"
#include "game/core/SaveKeys.h"

namespace sl {
namespace {

// In the order of their enumerations.
constexpr const char* kShapes[] = {"box", "can", "jar", "bottle", "bag", "tub", "carton"};
constexpr const char* kAreaTypes[] = {"Grid9",     "Grid12",    "Grid8",     "Grid4",     "Grid12_2", "Grid9_45Degree",
                                      "Grid6",     "Grid16",    "Grid1x1x3", "Grid1x1x5", "Grid2x4",  "Grid2x1x2",
                                      "Grid3x2x2", "Grid1x2x2", "Grid1x3",   "Grid2x1x4", "Grid5x3",  "Grid1x1x1"};

/// A size and shape of package, with how it stands on a shelf and lies in its carton.
struct Package {
    PackageShape shape;
    Vec3 size;
    AreaType areaType;
    BoxData boxData;
};

bool Fits(Vec3 size, Vec3 room) {
    return glm::all(glm::lessThanEqual(size, room));
}

// Reads a package and proves that it fits in both places it will be seen: arranged in its shelf
// layout, and packed in its carton.
Package ReadPackage(const CatalogReader& reader, const Json& entry) {
    Package package{PackageShape(ReadChoice(entry["shape"], kShapes)), ReadSize(entry["size"]),
                    AreaType(ReadChoice(entry["areaType"], kAreaTypes))};
    // Columns run along x, layers along y and rows along z, so multiplying by the size gives the
    // space that a full face takes up.
    const SlotLayout slots = LayoutOf(package.areaType);
    if (!Fits(package.size * Vec3(slots.columns, slots.layers, slots.rows), kFaceSize)) {
        entry.Fail("does not fit a shelf face");
    }

    const auto boxType = BoxType(ReadChoice(entry["boxType"], kBoxTypeNames));
    // Counts are whole packages, so a fraction is rounded up: 2.5 across is checked and stored as
    // 3. Across and deep, the packages are spread evenly over the carton, so a room 0.6 wide with
    // 3 in it gives a spacing of 0.2; upwards they rest on one another, at the package's own
    // height.
    const Vec3 count = glm::ceil(ReadSize(entry["inCarton"])), room = InnerSizeOf(boxType);
    if (!Fits(package.size * count, room)) entry.Fail("does not fit its carton");
    package.boxData = {boxType,        &reader.Find<BoxSO>(entry["boxType"]),
                       int(count.x),   int(count.y),
                       int(count.z),   room.x / count.x,
                       package.size.y, room.z / count.z};
    return package;
}

ProductSO& ReadProduct(CatalogReader& reader, const Json& entry, const Package& package) {
    auto& product = reader.Make<ProductSO>(entry);
    reader.Claim(entry, saveKey::PriceWasSet(product.name));
    product.serializationKey = product.name;
    product.type = ItemType::Product;
    product.itemName = entry["name"].String();
    product.itemBrand = entry["brand"].String();
    product.itemNameLocalized = LocalizedString::Plain(product.itemName);
    product.rate = entry["rate"].Float();
    product.isNew = ReadFlag(entry, "isNew");
    product.unitSize = package.size;
    product.areaType = package.areaType;
    product.boxData = package.boxData;
    // The number of packages in a full carton: 3 across, 2 high and 4 deep make 24.
    product.packageSize = package.boxData.x * package.boxData.y * package.boxData.z;
    for (const Json& kind : entry["displayIn"].Items())
        product.containerTypes.push_back(&reader.Find<ContainerSO>(kind));
    if (product.containerTypes.empty()) entry["displayIn"].Fail("must name some furniture");

    const std::vector<Json> colors = entry["colors"].Items();
    if (colors.size() != 2) entry["colors"].Fail("must be two colours");
    // Comes last because the label is made from the name and brand set above.
    Scene::Get<ProductLabels>().Dress(
        product, {product.itemName, product.itemBrand, entry["picture"].String(), ReadColor(colors[0]),
                  ReadColor(colors[1]), package.shape, package.size});
    return product;
}

}  // namespace

void LoadProducts(CatalogReader& reader) {
    std::map<std::string, Package> packages;
    for (const Json& entry : reader.Entries("packages.json")) {
        // ReadPackage runs before the key is tried, so an entry that repeats a key is still
        // checked for size first.
        if (!packages.emplace(entry["key"].String(), ReadPackage(reader, entry)).second) entry.Fail("repeats a key");
    }

    std::vector<ItemSO*> products;
    for (const Json& entry : reader.Entries("products.json")) {
        const auto package = packages.find(entry["package"].String());
        if (package == packages.end()) entry["package"].Fail("is not in packages.json");
        // Tested before the product is added, so exactly kMostProducts are accepted and the next
        // one fails.
        if (products.size() == ProductLabels::kMostProducts) entry.Fail("is one more than the label atlas holds");
        products.push_back(&ReadProduct(reader, entry, package->second));
    }
    // They refer to furniture and cartons, but come first in the items table.
    reader.database.allItemData.insert(reader.database.allItemData.begin(), products.begin(), products.end());
}

}  // namespace sl
