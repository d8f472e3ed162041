/*
 * Takes the game scene's store database through export, import, a product sheet and a deal of
 * licenses. The fixture loads a new scene for each test, and Values() puts the economy into one
 * string, so that comparing two strings compares whole databases. The exported tables go back in
 * through configuration set 0 of the scene's own importer.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "catalog/Export.h"
#include "catalog/Upkeep.h"
#include "content/GameScene.h"
#include "game/core/DataImporterExporter.h"
#include "game/core/LicenseSO.h"
#include "game/core/ProductSO.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"
#include "support/EconomyValues.h"
#include "support/TestScene.h"

namespace sl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CatalogTool : public testing::Test {
protected:
    CatalogTool() {
        scene.Load(BuildGameScene);
        scene.Frames();
    }
    StoreDatabase& Database() { return *Refs().storeDatabase; }

    std::string Values() { return EconomyValues(Database()); }

    TestScene scene;
};

TEST_F(CatalogTool, ExportedTablesImportAgainToTheSameValues) {
    // The brand now holds the tables' own separator, a comma.
    Database().allItemData[0]->itemBrand = "Salt, Pepper";
    Database().allItemData[1]->deliveryTime = 99;
    Database().allStorageSections.back()->price = 1234.56f;
    Database().allLicensesData.back()->requiredLevel = 49;
    const std::string before = Values();

    // As on loading them from files, the last line feed is dropped.
    const auto saved = [](std::string table) { return table.erase(table.size() - 1); };
    DataImporterExporter& importer = *Refs().saveManager->dataImporterExporter;
    ConfigDataSet& tables = importer.configDataSets[0];
    tables.itemData = saved(ExportItemData(Database()));
    tables.levelData = saved(ExportLevelData());
    tables.sectionData = saved(ExportSectionData(Database()));
    tables.licenseData = saved(ExportLicense(Database()));
    importer.ImportAll();
    // The set in force until now must have replaced the edits above. If the values still matched,
    // the equality after importing set 0 would prove nothing.
    ASSERT_NE(Values(), before);

    importer.SetConfigDataSet(0);
    EXPECT_THAT(importer.ImportAll(), IsEmpty());
    EXPECT_EQ(Values(), before);
    ASSERT_EQ(Database().levelExpConfig.size(), 100u);
    EXPECT_EQ(Database().levelExpConfig.back().expRequired, 100000);
}

TEST_F(CatalogTool, ASheetSetsProductsByRowAndABadRowChangesNothing) {
    auto& first = dynamic_cast<ProductSO&>(*Database().allItemData[0]);
    auto& second = dynamic_cast<ProductSO&>(*Database().allItemData[1]);
    const float secondPrice = second.packagePrice;
    // Lines end in three ways here: \r\n, \r alone and \n. The row without an ID is skipped as a
    // comment, the cell beyond the last heading does no harm, and the backslash in the quoted name
    // is dropped while its comma stays.
    const auto rows = CSVReader::Read(
        "ID,Name,Unit Price,Market Price,Time Transport,Licenses\r\n"
        "7,\"Oats, \\rolled\",2,3.456,20,4,extra\r\n"
        ",a comment\r"
        "8,Pasta,9,cheap,20,0\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("Name"), CSVReader::Cell("Oats, rolled"));

    // "cheap" is no price, so the whole row is refused: its valid unit price of 9 must not reach
    // the second product either.
    EXPECT_THAT(AssignSheet(Database(), rows), ElementsAre(HasSubstr("ID 8")));
    EXPECT_EQ(first.GetUnitPrice(), 2);
    EXPECT_EQ(first.marketPrice, 3.46f);
    // The export puts the license before the delivery time, the reverse of the sheet: 20,4 comes
    // out as 4,20.
    EXPECT_THAT(ExportItemData(Database()), HasSubstr(",2,3.46,4,20\n"));
    EXPECT_EQ(second.packagePrice, secondPrice);
}

TEST_F(CatalogTool, DealsEachProductToOneLicenseAtMost) {
    DealLicenses(Database(), Rng(3));
    std::set<const ProductSO*> dealt;
    for (const LicenseSO* license : Database().allLicensesData) {
        EXPECT_LE(license->items.size(), 7u);
        // insert() reports false for a product already in the set, so one dealt twice fails, be it
        // to two licenses or to the same one.
        for (const ProductSO* product : license->items) EXPECT_TRUE(dealt.insert(product).second);
    }
    EXPECT_GE(dealt.size(), 50u);
}

}  // namespace
}  // namespace sl
