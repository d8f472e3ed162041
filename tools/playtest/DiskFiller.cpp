/*
 * Fills a disk by growing one file by the free space beyond the room asked for, and gives the
 * space back by removing that file. The file is only ever appended to, so a second LeaveRoom can
 * take more but not return any: for more room, Free comes first.
 */
#include "playtest/DiskFiller.h"

#include <algorithm>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace sl {

void DiskFiller::LeaveRoom(uintmax_t room) const {
    struct statvfs disk {};
    if (statvfs(file.parent_path().c_str(), &disk) != 0) throw std::runtime_error("the disk cannot be measured");
    // f_bavail counts the blocks open to ordinary users, without those reserved for root.
    const uintmax_t free = uintmax_t(disk.f_bavail) * disk.f_frsize;
    if (free > kLargestFill) throw std::runtime_error(fmt::format("{} MiB free is too much to fill", free >> 20));
    if (free <= room) return;
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::runtime_error("the filler cannot be made");
    const off_t end = lseek(descriptor, 0, SEEK_END);
    // A disk may need some of what it reports free for the file's own records: ask for less until it fits.
    off_t size = off_t(free - room);
    // posix_fallocate allocates real blocks, where merely setting the length could leave a hole
    // that takes no space. Each failure cuts the size by a 64th, or by one block if that is more,
    // so the loop ends whatever the error: 64 MiB is followed by 63 MiB.
    while (size > 0 && posix_fallocate(descriptor, end, size) != 0) {
        size -= std::max(off_t(disk.f_frsize), size / 64);
    }
    close(descriptor);
    if (size <= 0) throw std::runtime_error("the disk cannot be filled");
}

void DiskFiller::Free() const {
    // With an error code given, remove does not throw on a failure, and a file that is not there
    // is no error.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace sl
