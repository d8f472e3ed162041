#include "engine/storage/DatabaseMemory.h"

#include <algorithm>
#include <cstring>
#include <new>

#include <sqlite3.h>

#include "engine/core/Recycler.h"

namespace sl {
namespace {

// The database is C, and is told of a lack of memory by null rather than by an exception.
void* Allocate(int size) {
    try {
        return Recycler::Allocate(size_t(size));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* Reallocate(void* memory, int size) {
    void* moved = Allocate(size);
    if (!moved) return nullptr;
    std::memcpy(moved, memory, std::min(Recycler::SizeOf(memory), size_t(size)));
    Recycler::Free(memory);
    return moved;
}

constexpr sqlite3_mem_methods kRecycled{
    .xMalloc = Allocate,
    .xFree = Recycler::Free,
    .xRealloc = Reallocate,
    .xSize = [](void* memory) { return int(Recycler::SizeOf(memory)); },
    .xRoundup = [](int size) { return (size + 7) & ~7; },
    .xInit = [](void*) { return SQLITE_OK; },
    .xShutdown = [](void*) {},
    .pAppData = nullptr,
};

}  // namespace

void RecycleDatabaseMemory() {
    [[maybe_unused]] static const int configured = sqlite3_config(SQLITE_CONFIG_MALLOC, &kRecycled);
}

}  // namespace sl
