#pragma once

#include <memory>
#include <optional>

#include "engine/storage/FolderLock.h"
#include "engine/storage/LogFolder.h"
#include "engine/storage/Preferences.h"

struct sqlite3;

namespace sl {

/// The database behind the preferences, held by one process at a time.
class PreferenceFile {
public:
    /// Opens or makes the database and reads it into `values`.
    PreferenceFile(const std::filesystem::path& folder, PreferenceMap& values);
    ~PreferenceFile();

    struct DiskFull : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Stores the values of `keys` and deletes the keys that have none: all of it, or nothing and throws; DiskFull
    /// when there was no room for it.
    void Write(const std::set<std::string, std::less<>>& keys, const PreferenceMap& values);
    /// Copies the log into the database and empties it, as far as it can. Commits fold it on their own once it grows
    /// past a few pages.
    void Fold();
    /// The same, away from the game's thread; the next commit waits for it.
    void FoldSoon();
    void Settle() { folder->WaitUntilIdle(); }

    /// Writes `text` to a file beside the database, named for `name` and no earlier one, if there is room.
    void KeepAside(std::string_view name, std::string_view text) const;

    SaveFound found = SaveFound::Whole;

private:
    PreferenceMap OpenAndRead(const std::filesystem::path& path);
    void StartFolding(const std::filesystem::path& path);
    /// Closes the database as it is, without folding its log into it.
    void Abandon();
    /// Whether the last write that failed found the disk full.
    bool NoRoomLeft() const;
    void Execute(const char* sql);

    FolderLock lock;
    std::filesystem::path directory;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    /// What every commit runs, prepared once for the connection, as preparing costs dozens of allocations.
    struct Prepared;
    std::unique_ptr<Prepared> prepared;
    /// Made once the database is open; it closes first.
    std::optional<LogFolder> folder;
};

}  // namespace sl
