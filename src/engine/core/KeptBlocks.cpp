/*
 * Serves memory from free lists, one for each power-of-two size, under one mutex. A header before
 * each block records its size, so Give and Resize need only the pointer. A kept block holds the
 * link to the next in its own bytes.
 */
#include "engine/core/KeptBlocks.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace sl {
namespace {

/// Before each block: what it holds. 16 bytes keep the block as aligned as the system's own.
struct alignas(16) Header {
    size_t bytes;
};

Header& HeaderOf(void* block) {
    return static_cast<Header*>(block)[-1];
}

}  // namespace

KeptBlocks::~KeptBlocks() {
    // The link lies inside the block, so it is read before the block is freed.
    for (FreeBlock* block : free) {
        while (block) std::free(&HeaderOf(std::exchange(block, block->next)));
    }
}

// 100 bytes round up to 128, eight times the smallest, which gives index 3; 0 bytes count as 16
// and give index 0.
int KeptBlocks::SizeIndex(size_t bytes) {
    return std::countr_zero(std::bit_ceil(std::max(bytes, kSmallest)) / kSmallest);
}

size_t KeptBlocks::Roundup(size_t bytes) {
    constexpr size_t kLargestKept = kSmallest << (kSizes - 1);
    // Above 16 MiB the index comes to 21 or more, which Take and Give treat as not kept.
    return bytes <= kLargestKept ? kSmallest << SizeIndex(bytes) : (bytes + 15) & ~size_t(15);
}

size_t KeptBlocks::SizeOf(const void* block) {
    return HeaderOf(const_cast<void*>(block)).bytes;
}

void* KeptBlocks::Take(size_t requested) {
    const size_t bytes = Roundup(requested);
    const int index = SizeIndex(bytes);
    std::scoped_lock lock(mutex);
    if (index < kSizes && free[index]) {
        --counts.kept;
        ++counts.inUse;
        return std::exchange(free[index], free[index]->next);
    }
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + bytes));
    if (!header) return nullptr;
    header->bytes = bytes;
    ++counts.inUse;
    return header + 1;
}

void KeptBlocks::Give(void* block) {
    if (!block) return;
    const int index = SizeIndex(SizeOf(block));
    std::scoped_lock lock(mutex);
    --counts.inUse;
    if (index >= kSizes) return std::free(&HeaderOf(block));
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = std::exchange(free[index], freed);
    ++counts.kept;
}

void* KeptBlocks::Resize(void* block, size_t bytes) {
    if (!block) return Take(bytes);
    if (bytes <= SizeOf(block)) return block;
    // The old block is given back only after the copy, so on failure it is still the caller's and
    // unchanged.
    void* moved = Take(bytes);
    if (!moved) return nullptr;
    std::memcpy(moved, block, SizeOf(block));
    Give(block);
    return moved;
}

KeptBlocks::Counts KeptBlocks::Count() const {
    std::scoped_lock lock(mutex);
    return counts;
}

}  // namespace sl
