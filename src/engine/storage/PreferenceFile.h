#pragma once

#include <memory>

#include "engine/storage/FolderLock.h"
#include "engine/storage/Preferences.h"

struct sqlite3;

namespace sl {

/// A value that a commit stores, or that the key has none and is deleted.
struct PendingValue {
    PreferenceValue value;
    bool present = false;
    /// Not yet written.
    bool due = false;
};
using PendingValues = std::map<std::string, PendingValue, std::less<>>;

/// The database behind the preferences, held by one process at a time.
class PreferenceFile {
public:
    /// Opens or makes the database and reads it into `values`.
    PreferenceFile(const std::filesystem::path& folder, PreferenceMap& values);
    ~PreferenceFile();

    struct DiskFull : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Stores the values that are due and deletes the keys that have none: all of it, or nothing and throws; DiskFull
    /// when there was no room for it. Once the log has grown past a few pages, it is folded in after the commit.
    /// Writing and folding wait for the disk, and one thread at a time does them.
    void Write(const PendingValues& changes);
    /// Copies the log into the database and empties it, as far as it can.
    void Fold();

    /// Writes `text` to a file beside the database, named for `name` and no earlier one, if there is room.
    void KeepAside(std::string_view name, std::string_view text) const;

    SaveFound found = SaveFound::Whole;

private:
    PreferenceMap OpenAndRead(const std::filesystem::path& path);
    void WatchTheLog();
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
    /// Set by the commit that made the log too long.
    bool logTooLong = false;
};

}  // namespace sl
