/*
 * Keeps the installation's identifiers and the trace of runs that died. At the start, a marker
 * left behind is moved to the exit records and a new one is written for this run; a clean end
 * removes it. Fetch then empties the records into the game.
 */
#include "platform/builtin/Installation.h"

#include <random>

#include <fmt/chrono.h>

namespace sl {
namespace {

std::string RandomId() {
    std::random_device random;
    // Padded to eight digits each, so an id has 32 characters, the length StoredId checks for.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string StoredId(const std::filesystem::path& folder, const char* name) {
    std::string id = RandomId();
    if (folder.empty()) return id;
    // A missing, empty or cut-off file fails this test and is overwritten with the new id. Without
    // a folder, each run gets fresh ones.
    if (std::string stored; std::ifstream(folder / name) >> stored && stored.size() == id.size()) return stored;
    std::ofstream(folder / name) << id << '\n';
    return id;
}

std::string TextOf(const Json& entry, const char* key) {
    const auto value = entry.Find(key);
    return value && value->IsString() ? value->String() : "";
}

}  // namespace

StoredIdentifiers::StoredIdentifiers(const std::filesystem::path& folder, Mailbox& mailbox)
    : deviceId(StoredId(folder, "device_id")),
      installationId(StoredId(folder, "installation_id")),
      mainThread(mailbox) {}

MarkerExitRecords::MarkerExitRecords(const std::filesystem::path& folder, Mailbox& mailbox)
    : marker(folder, "running.jsonl"), records(folder, "exits.jsonl"), mainThread(mailbox) {
    // Must come before the new marker is appended, or this run would be taken for a dead one.
    for (const Json& run : marker.Take()) records.Append(run);
    records.Flush();
    const std::string description =
        fmt::format("The run started at {:%FT%TZ} did not end cleanly", fmt::gmtime(std::time(nullptr)));
    marker.Append(
        Json::Object().Set("description", description).Set("reason", "Crashed or killed").Set("id", RandomId()));
    // Both are written before the game goes on, or a run killed in its first moments would go unrecorded.
    marker.Flush();
}

MarkerExitRecords::~MarkerExitRecords() {
    // Take deletes the file, so the next run finds no marker.
    marker.Take();
}

void MarkerExitRecords::Fetch(Callback<std::vector<ExitRecord>> delivered) {
    std::vector<ExitRecord> found;
    // Take also removes what it reads, so a second Fetch delivers an empty list unless new records
    // came in.
    for (const Json& entry : records.Take()) {
        found.push_back({TextOf(entry, "description"), TextOf(entry, "reason"), TextOf(entry, "id")});
    }
    mainThread.Post(std::move(delivered), std::move(found));
}

}  // namespace sl
