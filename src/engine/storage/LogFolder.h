#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;

namespace sl {

/// Folds a database's write-ahead log into it on a thread of its own, through a connection of its own, so that the
/// disk's flushes that this takes never hold up a frame.
class LogFolder {
public:
    explicit LogFolder(const std::filesystem::path& database);
    LogFolder(const LogFolder&) = delete;

    /// Whether it has a connection of its own, and so folds at all.
    bool Running() const { return connection != nullptr; }
    /// Asks for a fold. Only the writer asks, between its commits.
    void Nudge();
    /// Waits for a fold that was asked for, so that the writer never writes behind one.
    void WaitUntilIdle();

private:
    void Run(const std::stop_token& stop);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex mutex;
    std::condition_variable_any changed;
    bool due = false;
    // Declared last, so that it stops before the rest goes.
    std::jthread thread;
};

}  // namespace sl
