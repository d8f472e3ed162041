#include <fstream>
#include <iostream>

#include <execinfo.h>
#include <unistd.h>

#include "playtest/Allocations.h"
#include "playtest/Playtest.h"

namespace {

/// Prints the stack of the `new` that calls it, as offsets for addr2line.
void TraceAllocation() {
    // The stack printer may allocate the first time it runs.
    sl::allocationTrace = false;
    static constexpr char kMark[] = "allocation\n";
    (void)!write(STDERR_FILENO, kMark, sizeof kMark - 1);
    void* frames[32];
    backtrace_symbols_fd(frames, backtrace(frames, std::size(frames)), STDERR_FILENO);
    sl::allocationTrace = true;
}

}  // namespace

// Kept out of line, or g++ takes the pair for a mismatched new and free.
[[gnu::noinline]] void* operator new(size_t size) {
    ++sl::allocationCount;
    if (sl::allocationTrace) TraceAllocation();
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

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
