#pragma once

#include <deque>
#include <string>

#include <fmt/core.h>

namespace sl {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// Diagnostic lines. Those that pass the filter reach standard error. Any thread may write.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    /// An error that cost the player something. No filter hides it.
    template <class... Args>
    static void Loss(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Exception, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string text);
    /// Hides the lines below `lowest`, unless the log is verbose.
    static void SetFilter(LogLevel lowest);
    static void SetVerbose(bool verbose);
    /// The last lines that passed the filter, oldest first.
    static std::deque<LogLine> Recent();
};

}  // namespace sl
