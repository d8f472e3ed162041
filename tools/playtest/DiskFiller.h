#pragma once

#include <filesystem>

namespace sl {

/// Takes the space of a disk with one file in a folder of it, for a disk that is nearly or wholly full.
class DiskFiller {
public:
    /// More than this free, and the disk is too large to fill.
    static constexpr uintmax_t kLargestFill = 256 << 20;

    explicit DiskFiller(const std::filesystem::path& folder) : file(folder / "filler") {}

    /// Leaves `room` bytes free, or as near as the disk's blocks allow. Throws std::runtime_error for a large disk.
    void LeaveRoom(uintmax_t room) const;
    void Free() const;

private:
    std::filesystem::path file;
};

}  // namespace sl
