#pragma once

#include <cstddef>
#include <vector>

namespace sl {

/// Keeps the memory of what it frees for the next thing of about the same size, so that small things which come and
/// go all through play (a routine and its state) cost the heap nothing once the first of their size has been. Each
/// thread keeps its own; what is kept is never given back.
class Recycler {
public:
#if defined(__SANITIZE_ADDRESS__)
    /// How many blocks freed after one have to be freed before it is handed out again.
    static constexpr size_t kWaiting = 4096;
#else
    static constexpr size_t kWaiting = 0;
#endif

    static void* Take(size_t size);
    static void Give(void* memory, size_t size) noexcept;
    /// The same for a library that frees without saying how much (physics, navigation): each block carries its size
    /// ahead of it, and keeps the heap's alignment.
    static void* Allocate(size_t size);
    static void Free(void* memory) noexcept;
    /// What was asked of Allocate for this block.
    static size_t SizeOf(const void* memory);
    /// Fills up what this thread keeps of every small size, behind the loading screen, so that what comes and goes
    /// more in play than it did while loading finds its room kept.
    static void Stock();
    /// How many blocks of the size of `size` this thread keeps.
    static size_t Kept(size_t size);
};

/// Gives a class's objects their memory from the recycler.
struct Recycled {
    static void* operator new(size_t size) { return Recycler::Take(size); }
    static void operator delete(void* memory, size_t size) noexcept { Recycler::Give(memory, size); }
};

/// The same for a container's room, or a shared object's.
template <class T>
struct RecyclingAllocator {
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(Recycler::Take(count * sizeof(T))); }
    void deallocate(T* memory, size_t count) noexcept { Recycler::Give(memory, count * sizeof(T)); }
    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const {
        return true;
    }
};

template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

}  // namespace sl
