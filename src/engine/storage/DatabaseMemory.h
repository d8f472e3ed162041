#pragma once

#include "engine/core/KeptBlocks.h"

namespace sl {

/// The database's memory, kept from commit to commit. Call it before the first connection opens, and as often as
/// wanted: only the first call gives the database its allocator.
KeptBlocks& DatabaseMemory();

}  // namespace sl
