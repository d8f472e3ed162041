/*
 * Tests how the game starts from stored preferences, above all from old, damaged or oversized
 * ones. A test hands a set of preferences to a new game as if an earlier session had left them,
 * and often relaunches so that a second start reads what the first one wrote. A world record that
 * cannot be read is paid for in cash and set aside, and the tests check the sum, the place and
 * that it happens once. The rest covers faulty tuning tables, the names of stored keys and memory
 * across scene reloads.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/DataImporterExporter.h"
#include "game/core/LanguagePanel.h"
#include "game/core/LoadingPanel.h"
#include "game/core/ProductSO.h"
#include "game/core/SaveKeys.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/UIManager.h"
#include "game/services/RemoteConfigControl.h"
#include "support/EconomyValues.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

const PreferenceMap kReturning{{"FirstSession", 1}, {"DataConverted", 1}, {"CMP", 1}, {"Money", 10.f}};

// insert leaves keys alone that are already there, so a value in `more` wins over the same key in
// kReturning.
PreferenceMap Returning(PreferenceMap more) {
    more.insert(kReturning.begin(), kReturning.end());
    return more;
}

TEST(StartUp, OnlyTheFirstLaunchAsksForALanguage) {
    WholeGame game({}, {{"CMP", 1}});
    game.Wait(4);
    EXPECT_TRUE(Refs().uiManager->languagePanel->gameObject->ActiveSelf());
    // Loading does not finish while the language is still to be chosen.
    EXPECT_FALSE(Refs().loadingPanel->loaded);
    EXPECT_EQ(game.State()["cash"].Float(), 40);
    EXPECT_EQ(game.State()["energy"].Int(), 100);

    // Changes made in the first session have to come back from storage: 40 + 2.5 cash and 100 + 7
    // energy.
    const Json state = game.Do("language de\ncheat cash 2.5\ncheat energy 7\ncheat level 3\nrelaunch\nwait 4\nstate");
    EXPECT_TRUE(state["loaded"].Bool());
    EXPECT_EQ(state["cash"].Float(), 42.5f);
    EXPECT_EQ(state["energy"].Int(), 107);
    EXPECT_EQ(state["level"].Int(), 3);
    EXPECT_EQ(LocalizedString("openString").Get(), "Öffnen");
}

TEST(Loading, WhatCannotBeReadIsRefundedOnceAndKept) {
    // A sound entry placed behind the damaged one. Whether it loads shows if the damage stayed
    // with its own entry or cost the whole record.
    const std::string carton = R"({"kind":"ItemBoxData","itemDataKey":"Box20x20x20"})";
    const auto world = [&](const std::string& entry, const std::string& more = "") {
        return R"({"kind":"WorldSaveData","orders":[],"pickableList":[)" + entry + "," + carton + "]" + more + "}";
    };
    std::string manyObjects;
    for (int i = 0; i < 12'000; ++i) manyObjects += "{},";
    const std::string longText(3'000'000, 'x');
    const struct {
        std::string record;
        // 300 for each entry that fails, 1000 when the whole record does. "Withdrawn" and 17 give
        // 600, the three bad orders give 900, and 12,001 empty objects give 1000 rather than
        // 3,600,300.
        float refund;
        bool cartonLoads;
        bool keptInAFile = false;
    } cases[] = {
        {"\xff{garbage", 1000, false},
        {R"({"kind":"WorldSaveData","orders":[]})", 1000, false},
        {world(R"({"kind":"ItemBoxData","itemDataKey":"Withdrawn"},17)"), 600, true},
        // What was built of an object that fails goes with the refund.
        {world(R"({"kind":"ContainerData","itemDataKey":"Shelf","storeID":9})"), 300, true},
        {world(R"({"kind":"ContainerData","itemDataKey":"Shelf","position":{"x":1}})"), 300, true},
        // A value out of range costs that value.
        {world("{}", R"(,"deliverIndex":3000000000,"noAds":1,"shipmentOrderIndex":-4)"), 300, true},
        {R"({"kind":"WorldSaveData","pickableList":[)" + carton +
             R"(],"orders":[{"itemDataKey":"Cereal","amount":2},{"amount":"x"},{"amount":-1},7]})",
         900, true},
        {world(R"({"kind":"ItemBoxData","itemDataKey":")" + longText + R"("})"), 300, true},
        // Too much to be a shop is set aside, before it is read.
        {world("{}", R"(,"padding":")" + std::string(5 << 20, ' ') + R"(")"), 1000, false, true},
        {world(manyObjects + "{}"), 1000, false},
    };
    for (const auto& c : cases) {
        // Some records run to megabytes, so failure messages show only their beginning.
        const std::string shown = c.record.substr(0, 160);
        WholeGame game({}, Returning({{"WorldSaveDataPlayerPrefs", c.record}}));
        // The relaunch would pay a second refund if the first start had left the bad record in
        // place.
        game.Do("wait 0.1\nrelaunch\nwait 0.1");
        EXPECT_EQ(Refs().storeDatabase->cash, 10 + c.refund) << shown;
        // A record too large to be a shop is kept out of the save, whose commits it would hold up.
        const auto file = game.DataDir() / "WorldSaveDataPlayerPrefs.unreadable";
        EXPECT_EQ(std::filesystem::exists(file), c.keptInAFile) << shown;
        EXPECT_EQ(Prefs().Has("WorldSaveDataUnreadable"), !c.keptInAFile) << shown;
        const std::string kept = c.keptInAFile ? ReadRequiredFile(file) : Prefs().GetString("WorldSaveDataUnreadable");
        // Compared inside EXPECT_TRUE, because EXPECT_EQ would print both strings in full on
        // failure.
        EXPECT_TRUE(kept == c.record) << shown;
        const std::string saved = Refs().saveManager->WorldRecord();
        EXPECT_EQ(saved.find("Box20x20x20") != std::string::npos, c.cartonLoads) << shown;
        // A container at x = 0 would be the remains of a Shelf that failed before it was put in
        // its place.
        for (const Json& entry : Json::Parse(saved).value()["pickableList"].Items()) {
            EXPECT_FALSE(entry["kind"].String() == "ContainerData" && entry["position"]["x"].Float() == 0) << shown;
        }
        // Holds for the record with a key of three million characters too: a log line may quote it
        // only in part.
        for (const LogLine& line : Log::Recent()) EXPECT_LT(line.text.size(), 4000u) << shown;
    }
}

TEST(Loading, AWorldTooLargeToBeAShopIsToldOnce) {
    std::string objects;
    // Over 30 MB of entries that are each well formed, so that size is what gets the record
    // refused.
    for (int i = 0; i < 240'000; ++i) {
        objects += R"({"kind":"ItemBoxData","itemDataKey":"Box20x20x20","position":{"x":1.5,"y":0.25,"z":-3.75},)"
                   R"("rotation":{"x":0,"y":90,"z":0},"hasRigidbody":true,"itemList":[]},)";
    }
    const std::string record = R"({"kind":"WorldSaveData","orders":[],"pickableList":[)" + objects + "{}]}";
    // Counts matching lines in the log, which may still hold some from earlier tests. Only the
    // difference to `before` means anything.
    const auto told = [] {
        return std::ranges::count_if(Log::Recent(), [](const LogLine& line) {
            return line.text.find("saved world is unreadable") != std::string::npos;
        });
    };
    const auto before = told();
    WholeGame game({}, Returning({{"WorldSaveDataPlayerPrefs", record}}));
    game.Do("wait 0.1\nrelaunch\nwait 0.1");
    // Two launches, one line: the second start must not find the record again.
    EXPECT_EQ(told(), before + 1);
    EXPECT_FALSE(Prefs().Has("WorldSaveDataUnreadable"));
    // The same size as the record, so it was set aside whole and not cut.
    EXPECT_EQ(std::filesystem::file_size(game.DataDir() / "WorldSaveDataPlayerPrefs.unreadable"), record.size());
    EXPECT_EQ(Refs().storeDatabase->cash, 1010);
    EXPECT_EQ(Refs().saveManager->WorldRecord().find("Box20x20x20"), std::string::npos);
}

TEST(Loading, OlderAndDamagedValuesComeOutSound) {
    // DataConverted 0 overrides the 1 in kReturning and marks the data as still in the older form.
    // The one-letter key must become "Storage A", and of the two section keys only one may count.
    WholeGame game({}, Returning({{"DataConverted", 0},
                                  {"Section 21", 1},
                                  {"Section 1", 1},
                                  {"A", 1},
                                  {"StoreLevel", 4000},
                                  {"Settings", std::string("{music")},
                                  {"Cereal", 2.345f},
                                  {"Cereal_SetPriced", 1}}));
    game.Do("wait 0.1\nrelaunch\nwait 0.1");
    const StoreDatabase& database = *Refs().storeDatabase;
    // 10 from the preferences plus 1000, paid once although the game started twice.
    EXPECT_EQ(database.cash, 1010);
    // 4000 is held to the highest level there is.
    EXPECT_EQ(database.storeLevel, 50);
    EXPECT_EQ(database.sectionsUnlocked.size(), 1u);
    EXPECT_EQ(Prefs().GetInt("Storage A"), 1);
    EXPECT_EQ(database.storeName, "Morv");
    // The stored price of 2.345 comes back rounded to the cent.
    EXPECT_EQ(database.GetProduct("Cereal").price, 2.35f);
    // Nothing was stored for this product, so it starts at its unit price.
    EXPECT_FLOAT_EQ(database.GetProduct("Pasta").price, database.GetProduct("Pasta").GetUnitPrice());
}

TEST(Loading, TablesThatTurnFaultyWhenTheTuningAnswersChangeNothing) {
    WholeGame game({}, Returning({{"StoreLevel", 30}}));
    game.Do("wait 0.1");
    // The whole economy as text, so that one comparison later covers every value in it.
    const std::string before = EconomyValues(*Refs().storeDatabase);
    for (ConfigDataSet& set : Refs().saveManager->dataImporterExporter->configDataSets) {
        set.levelData += "\nbroken";
        // replace throws when the text is not found, so the test cannot pass on a table it failed
        // to damage.
        set.itemData.replace(set.itemData.find(",0,15"), 5, ",0,x");
    }
    // Makes the game take up the tables again, this time the damaged ones.
    Tuning().OnFetchDone.Raise();
    // Experience is added afterwards because that makes the game use its level table.
    game.Do("wait 0.1\ncheat exp 1");
    EXPECT_EQ(Prefs().GetInt("StoreLevel"), 30);
    EXPECT_EQ(EconomyValues(*Refs().storeDatabase), before);
    EXPECT_GT(Refs().storeDatabase->GetProduct("Cereal").price, 0);
    const auto logged = Log::Recent();
    EXPECT_TRUE(std::ranges::any_of(logged, [](const LogLine& line) {
        return line.text.starts_with("The items table is refused whole, and changes nothing: row 1, column 6");
    }));
}

TEST(SaveKeys, WhateverAPlayedGameStoresIsTheCatalogsOrReserved) {
    WholeGame game(WholeGame::AsNewPlayer{});
    game.Do("bot tutorial\nlanguage fr\nad rewarded\nwait 6\nrelaunch\nwait 0.1\nrelaunch\nwait 2");
    for (const auto& [key, value] : Prefs().All()) {
        // One-letter asset names are left out, since nearly any key could begin with one by
        // chance.
        const auto owns = [&key](const auto& asset) { return asset->name.size() > 1 && key.starts_with(asset->name); };
        // For two booleans, NE means exactly one is true: a key is either reserved or begins with
        // an asset's name, never both and never neither.
        EXPECT_NE(saveKey::IsReserved(key), std::ranges::any_of(Refs().storeDatabase->assets, owns)) << key;
    }
}

TEST(Loading, ReloadingTheSceneLeaksNothing) {
    WholeGame game({}, Returning({{"fullads_enable", 0}}));
    game.Do("ads none");
    const auto objectsAfterReload = [&] {
        // What is on the street is left to chance.
        Random() = Rng();
        Scene::Current().Reload();
        game.Frames(3);
        return Object::LiveCount();
    };
    // The first reload is not measured, because it may create things once that later reloads
    // reuse.
    objectsAfterReload();
    const size_t objects = objectsAfterReload();
    // Bytes in use on the heap. Memory that is not held by an Object shows up only here.
    const size_t bytes = mallinfo2().uordblks;
    // An object or two come and go with the clock. One left behind by each reload would be fifty.
    for (int i = 0; i < 50; ++i) ASSERT_LE(objectsAfterReload(), objects + 5);
    // 64 KB over fifty reloads allows about 1.3 KB for each.
    EXPECT_LT(mallinfo2().uordblks, bytes + 64 * 1024);
}

}  // namespace
}  // namespace sl
