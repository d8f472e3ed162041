/*
 * Turns a caught exception into one line of text, logs it unless the same text is already held,
 * and keeps it until Take empties the list.
 */
#include "engine/core/Faults.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <cxxabi.h>

#include "engine/core/Log.h"

namespace sl {
namespace {

constexpr size_t kMostKept = 32;

std::vector<std::string> faults;

std::string TypeName(const std::type_info& type) {
    // The name comes from malloc, and freeing the null of a failed demangling does nothing.
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    return name;
}

}  // namespace

void Faults::Report(const std::type_info& source, const char* where, const std::exception& error) {
    std::string text = fmt::format("{} ({}): {}", TypeName(source), where, error.what());
    // A hook that fails once tends to fail on every frame.
    if (std::ranges::find(faults, text) != faults.end()) return;
    Log::Write(LogLevel::Exception, text);
    // When the list is full its newest entry gives way, so the first 31 stay.
    if (faults.size() == kMostKept) faults.pop_back();
    faults.push_back(std::move(text));
}

std::vector<std::string> Faults::Take() {
    return std::exchange(faults, {});
}

}  // namespace sl
