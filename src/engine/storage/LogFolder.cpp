#include "engine/storage/LogFolder.h"

#include <sqlite3.h>

#include "engine/storage/DatabaseMemory.h"

namespace sl {

LogFolder::LogFolder(const std::filesystem::path& database) : connection(nullptr, sqlite3_close) {
    RecycleDatabaseMemory();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_close(opened);
        return;
    }
    connection.reset(opened);
    // A connection sees the log only once it has read the database.
    sqlite3_exec(opened, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void LogFolder::Nudge() {
    {
        const std::lock_guard lock(mutex);
        due = true;
    }
    changed.notify_all();
}

void LogFolder::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !due; });
}

void LogFolder::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return due; })) {
        lock.unlock();
        // Emptied, the log holds nothing that could be replayed over the newer database if it were damaged. The
        // writer waits for this, so nothing stands in its way; what cannot be folded now, the next fold takes.
        sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
        lock.lock();
        due = false;
        changed.notify_all();
    }
}

}  // namespace sl
