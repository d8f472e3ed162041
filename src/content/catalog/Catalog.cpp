/*
 * Loads the game's data in two stages. LoadCatalog reads the catalog files into assets that the
 * StoreDatabase owns and lists, using one CatalogReader so that keys are checked across all of
 * them. LoadDataSets reads the economy tables as raw text, which ImportTables applies later, once
 * the scene is awake. Faulty data in either stage ends the launch with a StartupError that names
 * the file.
 */
#include "content/catalog/Catalog.h"

#include "content/catalog/CatalogReader.h"
#include "engine/core/Resources.h"
#include "game/core/LicenseSO.h"
#include "game/core/ProductSO.h"
#include "game/core/SaveKeys.h"
#include "game/core/SectionSO.h"
#include "game/progression/OnlineGiftMileStone.h"

namespace sl {
namespace {

/// As many sets as it takes to reach the one that the game plays. They all share their tables for now.
constexpr size_t kDataSets = DataImporterExporter::kPlayedDataSet + 1;

void LoadLicenses(CatalogReader& reader) {
    for (const Json& entry : reader.Entries("licenses.json")) {
        auto& license = reader.Make<LicenseSO>(entry);
        license.licenseName = entry["name"].String();
        license.title = LocalizedString("license." + license.name);
        // The list holds a plain pointer. It stays valid as more assets are added, because
        // database.assets holds each one through a unique_ptr and only those move when the vector
        // grows.
        reader.database.allLicensesData.push_back(&license);
        if (ReadFlag(entry, "owned")) reader.database.licensesUnlocked.push_back(&license);
    }
}

void LoadSections(CatalogReader& reader) {
    for (const Json& entry : reader.Entries("sections.json")) {
        auto& section = reader.Make<SectionSO>(entry);
        section.sectionName = section.name;
        section.isStorage = ReadFlag(entry, "storage");
        section.des = section.isStorage ? "section.storage" : "section.store";
        // Besides its own name, a section reserves the preference key it is saved under, so no
        // other entry can write to the same place.
        reader.Claim(entry, section.isStorage ? saveKey::Storage(section.name) : saveKey::OldSection(section.name));
        // Find sees only the assets made so far, so a section that requires one listed further
        // down the file fails to load.
        if (const auto required = entry.Find("requires")) section.requiredSection = &reader.Find<SectionSO>(*required);
        (section.isStorage ? reader.database.allStorageSections : reader.database.allSections).push_back(&section);
    }
}

void LoadGifts(CatalogReader& reader) {
    const std::vector<Json> entries = reader.Entries("gifts.json");
    if (entries.empty()) throw JsonError("gifts.json must hold at least one gift");
    float earlier = 0;
    for (const Json& entry : entries) {
        auto& gift = reader.Make<OnlineGiftMileStone>(entry);
        gift.minutes = entry["minutes"].Float();
        // The exchange compares with the previous gift and stores this one in a single step.
        // Minutes of 5, 10, 10 fail at the third, as 10 <= 10; starting from 0 also rules out a
        // first gift at zero minutes.
        if (gift.minutes <= std::exchange(earlier, gift.minutes)) entry.Fail("must come later than the gift before it");
        gift.cash = entry["cash"].Int();
        gift.energy = entry["energy"].Int();
        // Only products match here, even if another kind of asset has the key, and LoadProducts
        // must have run before.
        for (const Json& item : entry["items"].Items()) gift.items.push_back(&reader.Find<ProductSO>(item));
    }
}

std::filesystem::path TableFile(const std::filesystem::path& dataFolder, const std::string& table) {
    return dataFolder / "economy" / (table + ".csv");
}

}  // namespace

void LoadCatalog(StoreDatabase& database, const std::filesystem::path& dataFolder) {
    try {
        // The set of claimed keys lives in this reader, so all the loaders have to share it for
        // duplicates between files to be noticed.
        CatalogReader reader(database, dataFolder / "catalog");
        LoadItems(reader);
        LoadProducts(reader);
        LoadLicenses(reader);
        LoadSections(reader);
        LoadDecorations(reader);
        LoadGifts(reader);
        // Comes last, when every loader has added its assets.
        database.GenerateItemDatabase();
    } catch (const JsonError& error) {
        // JsonError becomes StartupError here, with advice for whoever has to repair the file.
        throw StartupError(std::string(error.what()) + ". Correct or restore the file.");
    }
}

std::vector<ConfigDataSet> LoadDataSets(const std::filesystem::path& dataFolder) {
    const auto table = [&](const char* name) {
        // Only one line feed is removed: "a\nb\n" becomes "a\nb", but a blank line at the end of
        // the file still leaves a row behind.
        std::string text = ReadRequiredFile(TableFile(dataFolder, name));
        // Editors end a file with a line feed, which the import would take for one more row.
        if (text.ends_with('\n')) text.pop_back();
        return text;
    };
    const ConfigDataSet tables{.levelData = table("levels"),
                               .sectionData = table("sections"),
                               .itemData = table("items"),
                               .licenseData = table("licenses"),
                               .objectiveData = table("objectives"),
                               .decorData = table("decorations")};
    // Every set is a copy of the same tables. If the played index were 2, there would be three
    // sets, 0 to 2, which makes that index the last valid one.
    return std::vector(kDataSets, tables);
}

void ImportTables(DataImporterExporter& tables, const std::filesystem::path& dataFolder) {
    // The set has to be chosen before ImportAll reads it.
    tables.SetConfigDataSet(DataImporterExporter::kPlayedDataSet);
    const std::vector<TableFault> faults = tables.ImportAll();
    if (faults.empty()) return;
    // Only the first fault is reported; others appear one by one as the files are corrected.
    throw StartupError(fmt::format("{}: {}. Correct or restore the file.",
                                   TableFile(dataFolder, faults[0].table).string(), faults[0].reason));
}

}  // namespace sl
