#include "engine/storage/WriteAheadLog.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace sl {
namespace {

// The layout of SQLite's log: a header, then frames of a header and one page each.
constexpr size_t kHeaderBytes = 32;
constexpr size_t kFrameHeaderBytes = 24;
constexpr uint32_t kMagic = 0x377f0682;
constexpr uintmax_t kLargestRead = 64 << 20;

uint32_t BigEndian(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

uint32_t LittleEndian(const uint8_t* bytes) {
    return uint32_t(bytes[3]) << 24 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[1]) << 8 | bytes[0];
}

using Checksum = std::array<uint32_t, 2>;

/// The log's running checksum, carried on over `size` bytes (a multiple of 8).
Checksum Carry(Checksum sum, const uint8_t* bytes, size_t size, bool bigEndian) {
    for (size_t at = 0; at + 8 <= size; at += 8) {
        sum[0] += (bigEndian ? BigEndian(bytes + at) : LittleEndian(bytes + at)) + sum[1];
        sum[1] += (bigEndian ? BigEndian(bytes + at + 4) : LittleEndian(bytes + at + 4)) + sum[0];
    }
    return sum;
}

bool Matches(const uint8_t* stored, Checksum sum) {
    return BigEndian(stored) == sum[0] && BigEndian(stored + 4) == sum[1];
}

}  // namespace

bool LogLostCommits(const std::filesystem::path& log) {
    std::error_code absent;
    const uintmax_t size = std::filesystem::file_size(log, absent);
    if (absent || size <= kHeaderBytes || size > kLargestRead) return false;
    std::ifstream file(log, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());

    const uint32_t magic = BigEndian(bytes);
    const size_t pageBytes = BigEndian(bytes + 8);
    const size_t frameBytes = kFrameHeaderBytes + pageBytes;
    const bool bigEndian = magic & 1;
    Checksum sum = Carry({}, bytes, 24, bigEndian);
    // A header that cannot be read hides every frame behind it.
    if ((magic & ~1u) != kMagic || pageBytes < 512 || (pageBytes & (pageBytes - 1)) || !Matches(bytes + 24, sum)) {
        return text.size() >= kHeaderBytes + kFrameHeaderBytes;
    }
    bool broken = false;
    for (size_t at = kHeaderBytes; at + frameBytes <= text.size(); at += frameBytes) {
        const uint8_t* frame = bytes + at;
        const bool ours = std::equal(frame + 8, frame + 16, bytes + 16);
        if (broken) {
            // A later commit of the same log was dropped with the broken frame.
            if (ours && BigEndian(frame + 4) != 0) return true;
            continue;
        }
        sum = Carry(Carry(sum, frame, 8, bigEndian), frame + kFrameHeaderBytes, pageBytes, bigEndian);
        broken = !ours || !Matches(frame + 16, sum);
        // The log is emptied when it is folded, so a kill leaves its last frame short, not whole and wrong: a
        // commit's own frame that fails its checksum was damaged.
        if (broken && ours && BigEndian(frame + 4) != 0) return true;
    }
    return false;
}

}  // namespace sl
