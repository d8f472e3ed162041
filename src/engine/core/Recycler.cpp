#include "engine/core/Recycler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define SL_HIDE(memory, size) ASAN_POISON_MEMORY_REGION(memory, size)
#define SL_SHOW(memory, size) ASAN_UNPOISON_MEMORY_REGION(memory, size)
#else
#define SL_HIDE(memory, size) ((void)(memory), (void)(size))
#define SL_SHOW(memory, size) ((void)(memory), (void)(size))
#endif

namespace sl {
namespace {

/// Small sizes are kept in steps of 32 bytes, larger ones (the working memory of a navigation bake) in powers of two,
/// and the largest go to the heap each time.
constexpr size_t kStep = 32;
constexpr size_t kLargestStep = 4096;
constexpr size_t kLargest = size_t(1) << 20;
constexpr size_t kSteps = kLargestStep / kStep;
constexpr size_t kClasses = kSteps + std::countr_zero(kLargest) - std::countr_zero(kLargestStep);
/// What Stock keeps of each size up to the largest stocked: 1,024 blocks of the smallest, 16 of the largest.
constexpr size_t kStockedBytes = 32 << 10;
constexpr size_t kLargestStocked = 2048;

struct Block {
    Block* next;
};

/// Under the address sanitizer a freed block waits behind this many others before it is handed out again, so that a
/// use after it was freed is still caught rather than landing in the next thing of its size.
constexpr size_t kWaiting = Recycler::kWaiting;

/// A freed block on its way to the kept ones, with its class.
struct Waiting {
    void* memory = nullptr;
    size_t sizeClass = 0;
};

/// Kept blocks, by class. A kept block stays out of bounds for the address sanitizer, so a use after it was given
/// back is still caught.
struct Kept {
    std::array<Block*, kClasses> first{};
    /// Kept or waiting, by class.
    std::array<size_t, kClasses> count{};
    std::array<Waiting, kWaiting> waiting{};
    size_t nextWaiting = 0;
    /// The thread is ending: what is freed from now on goes straight back to the heap.
    bool closed = false;
};
thread_local Kept kept;

size_t RoomOf(size_t sizeClass);

/// Keeps a block that is out of bounds already for the next `Take` of its class.
void Push(void* memory, size_t sizeClass) {
    SL_SHOW(memory, sizeof(Block));
    Block*& first = kept.first[sizeClass];
    first = new (memory) Block{first};
    SL_HIDE(memory, RoomOf(sizeClass));
}

/// Gives everything kept back to the heap as the thread ends, so that a leak checker sees only real leaks.
struct Drain {
    // Made on first use in each thread, which is what has it called at the thread's end.
    Drain() noexcept {}
    ~Drain() {
        kept.closed = true;
        for (Waiting& waiting : kept.waiting) {
            if (waiting.memory) Push(std::exchange(waiting.memory, nullptr), waiting.sizeClass);
        }
        for (size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) {
            while (Block* block = kept.first[sizeClass]) {
                SL_SHOW(block, RoomOf(sizeClass));
                kept.first[sizeClass] = block->next;
                --kept.count[sizeClass];
                ::operator delete(block);
            }
        }
    }
};
thread_local Drain drain;

size_t ClassOf(size_t size) {
    if (size <= kLargestStep) return (size + kStep - 1) / kStep - 1;
    return kSteps - 1 + size_t(std::countr_zero(std::bit_ceil(size))) - std::countr_zero(kLargestStep);
}

size_t RoomOf(size_t sizeClass) {
    if (sizeClass < kSteps) return (sizeClass + 1) * kStep;
    return kLargestStep << (sizeClass - kSteps + 1);
}

constexpr size_t kSizeAhead = alignof(std::max_align_t);

bool Keeps(size_t size) {
    return size != 0 && size <= kLargest;
}

}  // namespace

void* Recycler::Take(size_t size) {
    if (!Keeps(size)) return ::operator new(size);
    const size_t sizeClass = ClassOf(size);
    Block*& first = kept.first[sizeClass];
    if (!first) return ::operator new(RoomOf(sizeClass));
    Block* block = first;
    SL_SHOW(block, RoomOf(sizeClass));
    first = block->next;
    --kept.count[sizeClass];
    return block;
}

void Recycler::Give(void* memory, size_t size) noexcept {
    if (!memory) return;
    if (!Keeps(size) || kept.closed) return ::operator delete(memory);
    (void)&drain;
    const size_t sizeClass = ClassOf(size);
    ++kept.count[sizeClass];
    SL_HIDE(memory, RoomOf(sizeClass));
    if constexpr (kWaiting == 0) return Push(memory, sizeClass);
    Waiting& oldest = kept.waiting[kept.nextWaiting];
    kept.nextWaiting = (kept.nextWaiting + 1) % std::max<size_t>(kWaiting, 1);
    const Waiting released = std::exchange(oldest, {memory, sizeClass});
    if (released.memory) Push(released.memory, released.sizeClass);
}

void Recycler::Stock() {
    if (kept.closed) return;
    for (size_t sizeClass = 0; RoomOf(sizeClass) <= kLargestStocked; ++sizeClass) {
        const size_t room = RoomOf(sizeClass);
        // Fresh blocks have nothing to catch, and go straight to the kept ones.
        for (; kept.count[sizeClass] * room < kStockedBytes; ++kept.count[sizeClass]) {
            Push(::operator new(room), sizeClass);
        }
    }
}

size_t Recycler::Kept(size_t size) {
    return Keeps(size) ? kept.count[ClassOf(size)] : 0;
}

void* Recycler::Allocate(size_t size) {
    auto* block = static_cast<std::byte*>(Take(size + kSizeAhead));
    *reinterpret_cast<size_t*>(block) = size + kSizeAhead;
    return block + kSizeAhead;
}

size_t Recycler::SizeOf(const void* memory) {
    return *reinterpret_cast<const size_t*>(static_cast<const std::byte*>(memory) - kSizeAhead) - kSizeAhead;
}

void Recycler::Free(void* memory) noexcept {
    if (!memory) return;
    std::byte* block = static_cast<std::byte*>(memory) - kSizeAhead;
    Give(block, *reinterpret_cast<size_t*>(block));
}

}  // namespace sl
