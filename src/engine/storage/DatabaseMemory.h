#pragma once

namespace sl {

/// Gives the database its memory from the recycler, so that a commit like the last asks the heap for nothing. Call it
/// before the first connection opens; only the first call does anything.
void RecycleDatabaseMemory();

}  // namespace sl
