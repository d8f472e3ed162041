#pragma once

#include <array>
#include <cstddef>
#include <mutex>

namespace sl {

/// Memory for a library that frees what it takes and takes it again, round after round (a database's commits, a
/// navigation bake). Each freed block is kept, by size, for the next request of that size, so that once the rounds
/// have been seen the system is asked for nothing. Blocks are never given back: the library's peak use stays held.
/// Any thread may use it.
class KeptBlocks {
public:
    KeptBlocks() = default;
    KeptBlocks(const KeptBlocks&) = delete;
    /// Frees the blocks that it keeps; those still in use are their holders' to give back first.
    ~KeptBlocks();

    /// Null only when the system has no memory left. Aligned as the system's own.
    void* Take(size_t bytes);
    /// Null is ignored.
    void Give(void* block);
    /// Like realloc: the contents move to a larger block when they no longer fit.
    void* Resize(void* block, size_t bytes);
    /// What a block can hold, at least what was asked for.
    static size_t SizeOf(const void* block);
    /// What a block taken for this many bytes will hold.
    static size_t Roundup(size_t bytes);

    struct Counts {
        size_t inUse = 0, kept = 0;
    };
    Counts Count() const;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    /// Sizes of 16 bytes to 16 MiB, in powers of two; a larger block comes from the system and goes back to it.
    static constexpr size_t kSmallest = 16;
    static constexpr int kSizes = 21;

    static int SizeIndex(size_t bytes);

    mutable std::mutex mutex;
    std::array<FreeBlock*, kSizes> free{};
    Counts counts;
};

}  // namespace sl
