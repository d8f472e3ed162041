/*
 * Routes SQLite's allocations through Recycler by handing it a table of memory functions, which
 * SQLite accepts only before it is initialised.
 */
#include "engine/storage/DatabaseMemory.h"

#include <cstring>

#include <sqlite3.h>

#include "engine/core/Recycler.h"

namespace sl {
namespace {

void* Resize(void* block, int bytes) {
    const size_t kept = Recycler::SizeOf(block);
    if (size_t(bytes) <= kept) return block;
    // Only growth gets here, so `kept`, the old block's whole size, fits in the new one.
    void* moved = Recycler::Allocate(size_t(bytes));
    std::memcpy(moved, block, kept);
    Recycler::Free(block);
    return moved;
}

}  // namespace

void RecycleDatabaseMemory() {
    // A local static is initialised once even if several threads arrive together, so the table is
    // never set twice.
    static const bool given = [] {
        static const sqlite3_mem_methods methods{[](int bytes) { return Recycler::Allocate(size_t(bytes)); },
                                                 Recycler::Free,
                                                 Resize,
                                                 [](void* block) { return int(Recycler::SizeOf(block)); },
                                                 [](int bytes) { return bytes; },
                                                 [](void*) { return SQLITE_OK; },
                                                 [](void*) {},
                                                 nullptr};
        return sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
    }();
    (void)given;
}

}  // namespace sl
