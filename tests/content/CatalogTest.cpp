/*
 * Loads the shipped catalog and economy tables, then damages copies of them and checks what is
 * still imported and what is refused. Import() selects the very set that Set() returns, so an edit
 * made through Set() is what the next Import() reads. ImportAll returns table faults as a list and
 * leaves the caller running, while ImportTables and LoadCatalog throw StartupError. Edits touch
 * strings in memory or a temporary folder, not the shipped files.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "content/catalog/Catalog.h"
#include "engine/core/Resources.h"
#include "game/core/LicenseSO.h"
#include "game/core/ProductSO.h"
#include "game/core/StoreDatabase.h"
#include "playtest/TemporaryFolder.h"
#include "support/EconomyValues.h"
#include "support/TestScene.h"

namespace sl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Catalog : public testing::Test {
protected:
    Catalog() {
        LoadCatalog(*database, ResourcePath("data"));
        // The importer and the tests share one database, so what an import changes can be read
        // through `database`.
        tables->storeDatabase = database;
        tables->configDataSets = LoadDataSets(ResourcePath("data"));
    }
    ConfigDataSet& Set() { return tables->configDataSets[2]; }
    std::vector<TableFault> Import() {
        tables->SetConfigDataSet(2);
        return tables->ImportAll();
    }

    // Must stay ahead of the two members below: members are initialized in the order of
    // declaration, and both are made by the scene.
    TestScene scene;
    Ref<StoreDatabase> database = scene.Make<StoreDatabase>();
    Ref<DataImporterExporter> tables = scene.Make<DataImporterExporter>();
};

TEST_F(Catalog, TheShippedTablesMatchItRowForRow) {
    // Importing twice shows that licenses are filled anew and not added to: lists of 4 to 7
    // products would grow to 8 to 14, beyond the limit below.
    Import();
    EXPECT_THAT(Import(), ElementsAre());
    EXPECT_EQ(database->levelExpConfig.size(), 50u);
    for (const LicenseSO* license : database->allLicensesData) {
        EXPECT_THAT(license->items.size(), testing::AllOf(testing::Ge(4u), testing::Le(7u))) << license->name;
        for (const ProductSO* product : license->items) EXPECT_GT(product->marketPrice, product->GetUnitPrice());
    }
    size_t place = 0;
    for (const ItemSO* item : database->allItemData) {
        // The first pass steps over the header, and each later one over the row just compared.
        // Should the rows run out, find() gives npos, and adding 1 wraps to 0, so that the header
        // is compared with the key and not memory past the end.
        place = Set().itemData.find('\n', place) + 1;
        EXPECT_TRUE(Set().itemData.substr(place).starts_with(item->serializationKey + ",")) << item->name;
    }
}

TEST_F(Catalog, CellsAreTrimmedAndPackagePricesRoundedToTheEvenCent) {
    Import();
    // One row stands for the whole table, with spaces around a number, \r\n line ends and a last
    // line of a single space. None of these may count as a fault.
    Set().itemData = "header\nx,x, 0.125 ,0.3,2,15\r\n \r\n";
    Set().licenseData = "header\nx,12.5,3";
    EXPECT_THAT(Import(), ElementsAre());

    ProductSO& first = database->GetProduct("Cereal");
    // 9 * 0.125 is 1.125, which binary holds exactly, so this is a true tie between 1.12 and 1.13.
    // Rounding halves up would give 1.13.
    EXPECT_EQ(first.packagePrice, 1.12f) << "nine units at 0.125, to the even cent";
    EXPECT_EQ(first.marketPrice, 0.3f);
    EXPECT_THAT(database->allLicensesData[2]->items, ElementsAre(&first));
    EXPECT_EQ(database->allLicensesData[0]->price, 12.5f);
}

TEST_F(Catalog, AFaultyTableIsRefusedWholeAndStopsTheStartNamingTheFileTheRowAndTheColumn) {
    const struct {
        // A pointer to member, so that each case can say which of the set's tables it edits.
        std::string ConfigDataSet::*table;
        const char *from, *to, *file, *complaint;
    } cases[] = {
        {&ConfigDataSet::itemData, "Cereal Sunmeadow,1.2,2.6,0,15", "Cereal Sunmeadow,1.2,2.6,0,x", "items.csv",
         "row 1, column 6 (Delivery Time) holds \"x\", which is not a whole number"},
        {&ConfigDataSet::itemData, "Cereal Sunmeadow,1.2,2.6,0,15", "Cereal Sunmeadow,1.2,2.6,0", "items.csv",
         "row 1, column 6 (Delivery Time) is missing"},
        {&ConfigDataSet::itemData, "Cereal Sunmeadow,1.2,", "Cereal Sunmeadow,-1.2,", "items.csv",
         "row 1, column 3 (Unit Price) holds -1.2, which is below zero"},
        {&ConfigDataSet::itemData, "Pasta Nonna Pia,0.8,1.8,0,15", "Pasta Nonna Pia,0.8,1.8,0,-15", "items.csv",
         "row 2, column 6 (Delivery Time) holds -15, which is below zero"},
        {&ConfigDataSet::itemData, "Pasta Nonna Pia,0.8,1.8,0,", "Pasta Nonna Pia,0.8,1.8,99,", "items.csv",
         "row 2, column 5 (License Index) points at license 99, and there is none"},
        {&ConfigDataSet::licenseData, "\n", "\nExtra,1,1\n", "licenses.csv", "points at license 10, and there is none"},
        {&ConfigDataSet::licenseData, "Snack Time,120,", "Snack Time,-120,", "licenses.csv",
         "row 2, column 2 (Price) holds -120, which is below zero"},
        {&ConfigDataSet::sectionData, "\n1,300,4", "", "sections.csv", "fewer rows than there are sections"},
        {&ConfigDataSet::levelData, "Level 1,600,6,15", "Level 1,600,6", "levels.csv",
         "row 1, column 4 (Cash) is missing"},
        {&ConfigDataSet::decorData, "FloorOak,250,", "FloorOak,-250,", "decorations.csv", "below zero"},
    };
    Import();
    const std::string shipped = EconomyValues(*database);
    const std::vector<LevelConfig> levels = database->levelExpConfig;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        // Each case starts from tables read afresh and imported, which undoes the edits of the
        // case before.
        tables->configDataSets = LoadDataSets(ResourcePath("data"));
        Import();
        std::string& table = Set().*c.table;
        // If the shipped table no longer holds `from`, find() gives npos and replace() throws
        // std::out_of_range, so an outdated case fails instead of testing an unchanged table.
        table.replace(table.find(c.from), strlen(c.from), c.to);
        // What the other tables say still holds.
        Set().licenseData.replace(Set().licenseData.find(",0,1"), 4, ",5,1");

        EXPECT_THAT(Import(), ElementsAre(testing::Field(&TableFault::reason, HasSubstr(c.complaint))));
        // The first license's price, edited from 0 to 5, tells whether the license table was
        // taken. With a fault in the item table it becomes 5; with a fault in the license table
        // itself, that table is refused whole and the price stays 0.
        EXPECT_EQ(database->allLicensesData[0]->price, c.table == &ConfigDataSet::licenseData ? 0 : 5);
        // Takes back the one change that was meant to get through, so that the comparison with the
        // shipped values shows just what the faulty table did.
        database->allLicensesData[0]->price = 0;
        EXPECT_EQ(EconomyValues(*database), shipped);
        EXPECT_EQ(database->levelExpConfig.size(), levels.size());
        EXPECT_THAT([&] { ImportTables(*tables, "data"); },
                    testing::ThrowsMessage<StartupError>(testing::AllOf(
                        testing::StartsWith(fmt::format("data/economy/{}: ", c.file)), HasSubstr(c.complaint))));
    }
}

TEST_F(Catalog, AFaultStopsTheStartWithTheFileAndTheEntry) {
    // Only the first match in a file is replaced, and that decides which entry is blamed: renaming
    // "Pasta" to "Cereal" gives entry 1 the key of entry 0, so the complaint names [1].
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
        // The text is already in memory, as opening the stream empties the file. The stream is a
        // temporary, so the file is written and closed by the end of this statement, before
        // LoadCatalog reads it.
        std::ofstream(data.Path() / "catalog" / c.file) << text.replace(text.find(c.from), strlen(c.from), c.to);
        // A new database for each case keeps what an earlier, broken load left behind out of this
        // one.
        EXPECT_THAT([&] { LoadCatalog(*scene.Make<StoreDatabase>(), data.Path()); },
                    testing::ThrowsMessage<StartupError>(HasSubstr(c.complaint)));
    }
}

}  // namespace
}  // namespace sl
