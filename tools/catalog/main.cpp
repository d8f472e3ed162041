/*
 * A command-line tool that loads the game's catalog into a scene, lets one subcommand check or
 * change it in memory, and writes the result as CSV files. Run parses the arguments before it
 * loads anything, and each subcommand except check ends by writing the item table. Errors that
 * leave Run as exceptions are logged by main and become a failing exit code.
 */
#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "catalog/Export.h"
#include "catalog/Upkeep.h"
#include "content/GameScene.h"
#include "content/catalog/Catalog.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/progression/ObjectiveManager.h"

namespace sl {
namespace {

constexpr char kItemFile[] = "ExportedItemData.csv";

/// Starts the game's own scene, with no save, as far as its import of the tables. Throws for a faulty one.
StoreDatabase& LoadCatalogInto(Scene& scene) {
    scene.Load(BuildGameScene);
    // Loading and this step of zero seconds come before the import, which finds its importer
    // through Refs().
    scene.Step(0);
    ImportTables(*Refs().saveManager->dataImporterExporter, ResourcePath("data"));
    // The database belongs to the scene, so the reference is good only while the caller keeps that
    // scene.
    return *Refs().storeDatabase;
}

void Write(const std::filesystem::path& file, const std::string& table) {
    // The flush is part of the tested expression, so a full disk is noticed here and not lost when
    // the stream closes. A file that could not be opened fails the same test. Binary mode keeps
    // the line feeds as they are.
    if (!(std::ofstream(file, std::ios::binary) << table << std::flush)) {
        throw StartupError(file.string() + " cannot be written.");
    }
    fmt::print("Data exported to {}\n", file.string());
}

int Run(int argc, char** argv) {
    CLI::App parser(
        "Checks, exports and reworks Shelf Life's catalog. It never changes data/: copy what it writes over "
        "the matching table in data/economy.");
    // Exactly one subcommand must be given, so at most one of the parsed() branches below applies.
    parser.require_subcommand(1);
    std::filesystem::path out = ".", sheet;
    // With the fixed default, deal-licenses repeats the same deal until another seed is given.
    uint64_t seed = 1;
    auto* check = parser.add_subcommand("check", "Loads the catalog and the tables, and reports their faults");
    auto* exportAll = parser.add_subcommand("export", "Writes the economy tables from the present values");
    auto* assign =
        parser.add_subcommand("assign", "Writes the item table with a spreadsheet's rows applied to the products");
    auto* deal = parser.add_subcommand("deal-licenses",
                                       "Writes the item table with the products dealt to the licenses at random");
    assign->add_option("sheet", sheet, "CSV with ID, Unit Price, Market Price, Time Transport and Licenses")
        ->required()
        ->check(CLI::ExistingFile);
    deal->add_option("--seed", seed, "Starts the random numbers");
    for (auto* command : {exportAll, assign, deal}) {
        command->add_option("--out", out, "The folder to write into")->check(CLI::ExistingDirectory);
    }
    // The macro returns from Run on a bad argument or a request for help, so neither loads the
    // scene.
    CLI11_PARSE(parser, argc, argv);

    Scene scene;
    StoreDatabase& database = LoadCatalogInto(scene);
    // A faulty catalog has already thrown while loading, so arriving here is the successful
    // result.
    if (check->parsed()) {
        fmt::print("The catalog holds together: {} assets, {} of them items.\n", database.assets.size(),
                   database.allItemData.size());
        return EXIT_SUCCESS;
    }
    std::vector<std::string> failures;
    if (assign->parsed()) failures = AssignSheet(database, CSVReader::Read(ReadRequiredFile(sheet)));
    if (deal->parsed()) DealLicenses(database, Rng(seed));
    // Shared by export, assign and deal-licenses. The latter two change only products and their
    // licenses, all of which this table carries, so the other tables are left to export.
    Write(out / kItemFile, ExportItemData(database));
    if (exportAll->parsed()) {
        Write(out / "ExportedLevelData.csv", ExportLevelData());
        Write(out / "ExportedSectionData.csv", ExportSectionData(database));
        Write(out / "ExportedLicenseData.csv", ExportLicense(database));
        Write(out / "ExportedObjectiveData.csv", ExportObjectiveReward(Refs().objectiveManager->ActiveJourney()));
    }
    // Failed rows are reported after the table is written: it holds the rows that worked and the
    // old values for the rest, and the exit code tells that it is incomplete.
    for (const std::string& failure : failures) Log::Loss("{}", failure);
    return failures.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace sl

int main(int argc, char** argv) {
    try {
        return sl::Run(argc, argv);
    } catch (const std::exception& error) {
        sl::Log::Loss("{}", error.what());
        return EXIT_FAILURE;
    }
}
