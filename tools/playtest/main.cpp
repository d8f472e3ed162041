#include <bit>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <execinfo.h>
#include <unistd.h>

#include "playtest/Allocations.h"
#include "playtest/Playtest.h"

namespace {

/// Prints the stack of the allocation that calls it, as offsets for addr2line.
void TraceAllocation() {
    // The stack printer may allocate the first time it runs.
    sl::allocationTrace = false;
    static constexpr char kMark[] = "allocation\n";
    (void)!write(STDERR_FILENO, kMark, sizeof kMark - 1);
    void* frames[32];
    backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDERR_FILENO);
    sl::allocationTrace = true;
}

/// Counts one allocation of this thread, and prints its stack while asked to.
void Counted() {
    ++sl::allocationCount;
    if (sl::allocationTrace) TraceAllocation();
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers keep the C library's allocator for themselves, so only `new` is counted under them. Kept out of line,
// or g++ takes the pair for a mismatched new and free.
[[gnu::noinline]] void* operator new(size_t size) {
    Counted();
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#else
// Every allocation of the C library's allocator, whoever asks: `new`, and the libraries underneath (the database,
// physics and navigation) alike. The program's own definitions come before the C library's.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) {
    Counted();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
    Counted();
    return __libc_calloc(count, size);
}

void* realloc(void* memory, size_t size) {
    Counted();
    return __libc_realloc(memory, size);
}

void* memalign(size_t alignment, size_t size) {
    Counted();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** memory, size_t alignment, size_t size) {
    if (alignment % sizeof(void*) != 0 || !std::has_single_bit(alignment)) return EINVAL;
    void* taken = memalign(alignment, size);
    if (!taken) return ENOMEM;
    *memory = taken;
    return 0;
}
}
#endif

namespace sl {
namespace {

int RunScript(const Options& options) {
    std::ifstream file(options.script);
    std::istream& script = options.script.empty() ? std::cin : file;
    if (!script) throw StartupError(options.script.string() + " cannot be read.");
    bool failed = false;
    {
        Playtest test(options);
        for (std::string line; std::getline(script, line);) {
            const auto answer = test.Answer(line);
            if (!answer) continue;
            failed |= !(*answer)["ok"].Bool();
            std::cout << answer->Dump() << std::endl;
        }
    }
    // Quitting can fail too.
    return failed || !Faults::Take().empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace sl

int main(int argc, char** argv) {
    return sl::RunProgram(sl::Options::Program::Playtest, argc, argv, sl::RunScript);
}
