#include <fstream>

#include <gmock/gmock.h>

#include "content/catalog/Catalog.h"
#include "engine/core/Resources.h"
#include "game/core/LicenseSO.h"
#include "game/core/ProductSO.h"
#include "game/core/StoreDatabase.h"
#include "playtest/TemporaryFolder.h"
#include "support/TestScene.h"

namespace sl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Catalog : public testing::Test {
protected:
    Catalog() {
        LoadCatalog(*database, ResourcePath("data"));
        tables->storeDatabase = database;
        tables->configDataSets = LoadDataSets(ResourcePath("data"));
    }
    ConfigDataSet& Set() { return tables->configDataSets[2]; }
    std::vector<std::string> Import() {
        tables->SetConfigDataSet(2);
        return tables->ImportAll();
    }

    TestScene scene;
    Ref<StoreDatabase> database = scene.Make<StoreDatabase>();
    Ref<DataImporterExporter> tables = scene.Make<DataImporterExporter>();
};

TEST_F(Catalog, TheShippedTablesMatchItRowForRow) {
    Import();
    EXPECT_THAT(Import(), ElementsAre());
    EXPECT_EQ(database->levelExpConfig.size(), 50u);
    for (const LicenseSO* license : database->allLicensesData) {
        EXPECT_THAT(license->items.size(), testing::AllOf(testing::Ge(4u), testing::Le(7u))) << license->name;
        for (const ProductSO* product : license->items) EXPECT_GT(product->marketPrice, product->GetUnitPrice());
    }
    size_t place = 0;
    for (const ItemSO* item : database->allItemData) {
        place = Set().itemData.find('\n', place) + 1;
        EXPECT_TRUE(Set().itemData.substr(place).starts_with(item->serializationKey + ",")) << item->name;
    }
}

TEST_F(Catalog, ABadRowEndsItsOwnTableAndNoOther) {
    Import();
    Set().itemData = "header\nx,x, 0.125 ,0.3,2,15\r\nx,x,7,8,99,15";
    Set().levelData = "header\nx,1,2,3\n";
    Set().licenseData = "header\nx,12.5,3";
    EXPECT_THAT(Import(), ElementsAre(HasSubstr("no license 99"), HasSubstr("levels")));

    ProductSO& first = database->GetProduct("Cereal");
    EXPECT_EQ(first.packagePrice, 1.12f) << "nine units at 0.125, to the even cent";
    EXPECT_THAT(database->allLicensesData[2]->items, ElementsAre(&first));
    EXPECT_NE(database->GetProduct("Pasta").marketPrice, 8);
    EXPECT_EQ(database->levelExpConfig.size(), 50u);
    EXPECT_EQ(database->allLicensesData[0]->price, 12.5f);
}

TEST_F(Catalog, AFaultStopsTheStartWithTheFileAndTheEntry) {
    const struct {
        const char *file, *from, *to, *complaint;
    } cases[] = {
        {"products.json", "\"Pasta\"", "\"Cereal\"", "products.json:[1] needs a key of its own"},
        {"products.json", "\"Pasta\"", "\"Money\"", "\"Money\" is taken"},
        {"products.json", "\"Pasta\"", "\"fireRate\"", "\"fireRate\" is taken"},
        {"gifts.json", "OnlineGift1", "OnlineGiftOnlineTime", "gifts.json:[0] needs a key of its own"},
        {"items.json", "\"model\": \"Shelf", "\"model\": \"Sofa", "items.json:[0].model cannot be \"Sofa\""},
        {"products.json", "\"ShelfSmall\"", "\"Bench\"", "[0].displayIn[1] names \"Bench\""},
        {"packages.json", "0.165", "0.5", "packages.json:[0] does not fit"},
        {"sections.json", "}", "", "sections.json: parse error at line 3"},
    };
    for (const auto& c : cases) {
        const TemporaryFolder data;
        std::filesystem::copy(ResourcePath("data/catalog"), data.Path() / "catalog");
        std::string text = ReadRequiredFile(data.Path() / "catalog" / c.file);
        std::ofstream(data.Path() / "catalog" / c.file) << text.replace(text.find(c.from), strlen(c.from), c.to);
        EXPECT_THAT([&] { LoadCatalog(*scene.Make<StoreDatabase>(), data.Path()); },
                    testing::ThrowsMessage<StartupError>(HasSubstr(c.complaint)));
    }
}

}  // namespace
}  // namespace sl
