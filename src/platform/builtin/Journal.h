#pragma once

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/storage/Json.h"

namespace sl {

/// A file of one JSON value a line. When it is full it becomes NAME.old, in place of the one before. A journal that
/// cannot be written loses its lines and nothing else. Lines are written on a thread of the journal's own, so that the
/// game's thread never waits for the disk; those given before it goes are all written.
class Journal {
public:
    static constexpr uintmax_t kMostBytes = 2 << 20;

    /// With an empty `folder`, nothing is kept. A `spare` journal is one that the game never reads back, and it gives
    /// up its lines when the disk is too full to save the game.
    Journal(const std::filesystem::path& folder, const char* name, bool spare = false);
    ~Journal();
    Journal(const Journal&) = delete;

    void Append(const Json& entry);
    /// One line of JSON, written without its end.
    void AppendLine(std::string_view line);
    /// Returns once every line given is written.
    void Flush();
    /// Reads the entries that are whole, and empties the journal.
    std::vector<Json> Take();
    /// Deletes the older halves of the journals, and empties the spare ones, to make room on a full disk. Their
    /// writers go on as before.
    static void MakeRoom();
    /// Waits until every journal has written the lines it was given.
    static void Settle();

private:
    void Run(const std::stop_token& stop);
    void Write(std::string_view lines);
    /// Waits, holding `lock`, until the thread has written everything.
    void AwaitWritten(std::unique_lock<std::mutex>& lock);

    std::filesystem::path path;
    std::mutex mutex;
    std::condition_variable_any changed;
    /// Lines given and not yet taken by the thread, under the mutex. Its room is kept, as lines come with every sale.
    std::string given;
    /// The thread's, and then Take's, once the thread has written everything.
    std::string writing;
    bool busy = false;
    std::ofstream file;
    uintmax_t bytes = 0;
    // Declared last, so that it stops before the rest goes.
    std::jthread thread;
};

}  // namespace sl
