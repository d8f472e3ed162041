#include "engine/storage/DatabaseMemory.h"

#include <sqlite3.h>

namespace sl {

KeptBlocks& DatabaseMemory() {
    // Never destroyed: the log's own thread may still free a block as the program ends.
    static KeptBlocks& blocks = *[] {
        auto* kept = new KeptBlocks;
        static const sqlite3_mem_methods methods{
            [](int bytes) { return DatabaseMemory().Take(size_t(bytes)); },
            [](void* block) { DatabaseMemory().Give(block); },
            [](void* block, int bytes) { return DatabaseMemory().Resize(block, size_t(bytes)); },
            [](void* block) { return int(KeptBlocks::SizeOf(block)); },
            [](int bytes) { return int(KeptBlocks::Roundup(size_t(bytes))); },
            [](void*) { return SQLITE_OK; },
            [](void*) {},
            nullptr};
        sqlite3_config(SQLITE_CONFIG_MALLOC, &methods);
        return kept;
    }();
    return blocks;
}

}  // namespace sl
