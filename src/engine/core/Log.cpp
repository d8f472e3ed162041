#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace sl {
namespace {

constexpr size_t kRecentLines = 200;

std::mutex mutex;
LogLevel filter = LogLevel::Warning;
bool showEverything = false;
std::deque<LogLine> recent;

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    const std::lock_guard lock(mutex);
    if (level < filter && !showEverything) return;
    std::fprintf(stderr, "%s\n", text.c_str());
    if (recent.size() == kRecentLines) recent.pop_front();
    recent.push_back({level, std::move(text)});
}

void Log::SetFilter(LogLevel lowest) {
    const std::lock_guard lock(mutex);
    filter = lowest;
}

void Log::SetVerbose(bool verbose) {
    const std::lock_guard lock(mutex);
    showEverything = verbose;
}

std::deque<LogLine> Log::Recent() {
    const std::lock_guard lock(mutex);
    return recent;
}

}  // namespace sl
