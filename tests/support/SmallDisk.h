#pragma once

#include <fmt/core.h>
#include <sys/mount.h>

#include "playtest/DiskFiller.h"
#include "playtest/TemporaryFolder.h"

namespace sl {

/// A file system of its own, as small as asked, for a full disk that is really full. Making one needs the right to
/// mount; without it, `Mounted` is false.
class SmallDisk {
public:
    explicit SmallDisk(int kibibytes) {
        mounted = mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, fmt::format("size={}k", kibibytes).c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted) umount2(folder.Path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;

    bool Mounted() const { return mounted; }
    const std::filesystem::path& Path() const { return folder.Path(); }

    /// Takes every byte that is left.
    void Fill() const { DiskFiller(folder.Path()).LeaveRoom(0); }
    void Free() const { DiskFiller(folder.Path()).Free(); }

private:
    TemporaryFolder folder;
    bool mounted = false;
};

}  // namespace sl
