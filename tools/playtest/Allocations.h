#pragma once

#include <cstdint>

namespace sl {

/// How often this thread has allocated, by `new` or the C library's allocator (only `new` in a sanitized build). Only
/// the playtest program counts; the tests leave allocating to the sanitizers.
inline thread_local uint64_t allocationCount = 0;
/// While set, each allocation on this thread prints its stack to the standard error (see `stats`).
inline thread_local bool allocationTrace = false;

}  // namespace sl
