/*
 * Cuts overlong messages, drops those below the filter unless verbose, and sends the rest to
 * stderr and a list of recent lines, with one mutex over the settings and the list.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

#include <fmt/core.h>

namespace sl {
namespace {

constexpr size_t kRecentLines = 200;
/// Enough for any message, and too little for a whole save that an error quotes.
constexpr size_t kLongestLine = 2000;

std::mutex mutex;
LogLevel filter = LogLevel::Warning;
bool showEverything = false;
std::deque<LogLine> recent;

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    if (text.size() > kLongestLine) {
        // Steps back over UTF-8 continuation bytes so that the cut does not split a character:
        // with a two-byte one starting at 1999, `end` goes from 2000 to 1999.
        size_t end = kLongestLine;
        while (end > 0 && (text[end] & 0xC0) == 0x80) --end;
        text = fmt::format("{}… ({} more bytes)", std::string_view(text).substr(0, end), text.size() - end);
    }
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
    // Returns a copy, which the caller can read without the lock.
    return recent;
}

}  // namespace sl
