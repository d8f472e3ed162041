#include <fstream>
#include <iostream>

#include "playtest/Allocations.h"
#include "playtest/Playtest.h"

// Kept out of line, or g++ takes the pair for a mismatched new and free.
[[gnu::noinline]] void* operator new(size_t size) {
    ++sl::allocationCount;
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
