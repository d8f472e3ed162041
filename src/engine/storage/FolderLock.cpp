/*
 * Claims a folder for one process through a lock on an open descriptor, trying the folder first
 * and then a file in it, while Holds tells a lock that cannot be had here from one that another
 * process has.
 */
#include "engine/storage/FolderLock.h"

#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Faults.h"
#include "engine/core/Log.h"

namespace sl {

void RefuseFolder(const std::filesystem::path& folder, std::string_view reason) {
    throw StartupError(fmt::format("Cannot save in {}: {}. Make room or allow writing there, or use --data-dir.",
                                   folder.string(), reason));
}

FolderLock::FolderLock(const std::filesystem::path& folder, Locker lock) {
    if (!lock) lock = flock;
    std::error_code ignored;
    // A failure here shows up in the open below, which gives the reason.
    std::filesystem::create_directories(folder, ignored);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) RefuseFolder(folder, std::strerror(errno));
    if (Holds(folder, lock)) return;
    // A network disk locks only a file open for writing, and a folder cannot be opened so.
    descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor >= 0 && Holds(folder, lock)) return;
    Log::Warning("The folder {} cannot be locked ({}), so nothing keeps a second copy of the game from using it.",
                 folder.string(), std::strerror(errno));
}

bool FolderLock::Holds(const std::filesystem::path& folder, Locker lock) {
    if (lock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    // close may change errno, which the constructor's warning still reports.
    const int error = errno;
    // When the throw below leaves the constructor, no destructor runs to close this; after a plain
    // failure, -1 tells the destructor to leave it alone.
    close(std::exchange(descriptor, -1));
    errno = error;
    if (error != EWOULDBLOCK) return false;
    throw StartupError(fmt::format("The game is already running on {}. Close it, or use --data-dir.", folder.string()));
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace sl
