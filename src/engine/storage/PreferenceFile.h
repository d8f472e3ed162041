#pragma once

#include "engine/storage/Preferences.h"

struct sqlite3;

namespace sl {

/// The database behind the preferences, held by one process at a time.
class PreferenceFile {
public:
    /// Opens or makes the database and reads it into `values`.
    PreferenceFile(const std::filesystem::path& folder, PreferenceMap& values);

    /// Stores the values of `keys` and deletes the keys that have none: all of it, or nothing and throws.
    void Write(const std::set<std::string, std::less<>>& keys, const PreferenceMap& values);

    /// The database that was found could not be read, and this is a new one.
    bool movedAside = false;

private:
    class FolderLock {
    public:
        explicit FolderLock(const std::filesystem::path& folder);
        ~FolderLock();
        FolderLock(const FolderLock&) = delete;

    private:
        int descriptor;
    };

    PreferenceMap OpenAndRead(const std::filesystem::path& path);
    void Execute(const char* sql);

    FolderLock lock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace sl
