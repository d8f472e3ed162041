#pragma once

#include <cstdint>

namespace sl {

/// How often this thread has called `new`. Only the playtest program counts; the tests leave `new` to the sanitizers.
inline thread_local uint64_t allocationCount = 0;
/// While set, each `new` on this thread prints its stack to the standard error (see `stats`).
inline thread_local bool allocationTrace = false;

}  // namespace sl
