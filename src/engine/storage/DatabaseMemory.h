#pragma once

namespace sl {

/// Has the database take its memory from the recycler, so that a commit, which needs the same few pages and buffers
/// each time, costs the heap nothing. Call before any connection is opened; later calls do nothing.
void RecycleDatabaseMemory();

}  // namespace sl
