#pragma once

#include <filesystem>
#include <string_view>

namespace sl {

/// Refuses to start on a folder that cannot be saved in, with the reason.
[[noreturn]] void RefuseFolder(const std::filesystem::path& folder, std::string_view reason);

/// Holds a folder for one process at a time.
class FolderLock {
public:
    /// Takes a lock as flock does.
    using Locker = int (*)(int descriptor, int operation);

    /// Locks the folder itself, which no change to the files in it can undo; where the disk cannot lock a folder, a
    /// `lock` file in it; and where that fails too, nothing, and says so. Throws StartupError when another process
    /// holds the lock.
    explicit FolderLock(const std::filesystem::path& folder, Locker lock = nullptr);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;

private:
    /// Locks what is open, or closes it. Throws when another process holds it.
    bool Holds(const std::filesystem::path& folder, Locker lock);

    int descriptor = -1;
};

}  // namespace sl
