#include "playtest/DiskFiller.h"

#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace sl {

void DiskFiller::LeaveRoom(uintmax_t room) const {
    struct statvfs disk {};
    if (statvfs(file.parent_path().c_str(), &disk) != 0) throw std::runtime_error("the disk cannot be measured");
    const uintmax_t free = uintmax_t(disk.f_bavail) * disk.f_frsize;
    if (free > kLargestFill) throw std::runtime_error(fmt::format("{} MiB free is too much to fill", free >> 20));
    if (free <= room) return;
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::runtime_error("the filler cannot be made");
    const off_t end = lseek(descriptor, 0, SEEK_END);
    // What cannot be had leaves the disk full, which is the point.
    posix_fallocate(descriptor, end, off_t(free - room));
    close(descriptor);
}

void DiskFiller::Free() const {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

}  // namespace sl
