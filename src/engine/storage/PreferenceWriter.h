#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/storage/PreferenceFile.h"

namespace sl {

/// Commits the preferences and folds their log on a thread of its own, so that the game's thread never waits for the
/// disk: it hands over a copy of what changed and goes on. Whatever was handed over before a commit starts goes into
/// it whole, and a commit that fails keeps what it held for the next. Commits that were asked for are all written
/// before it goes.
class PreferenceWriter {
public:
    struct Outcome {
        bool written = true;
        /// The disk had no room for it.
        bool full = false;
        std::string error;
    };

    explicit PreferenceWriter(PreferenceFile& file);
    PreferenceWriter(const PreferenceWriter&) = delete;

    /// Copies the values of `keys`, or that they have none, for the next commit. It keeps the room of what it copied
    /// before, as the same keys change again and again.
    void Hand(const std::set<std::string, std::less<>>& keys, const PreferenceMap& values);
    /// Starts a commit of everything handed over and not yet written, which then folds the log in if `fold`;
    /// `makeRoom` folds it in first.
    void Commit(bool fold, bool makeRoom = false);
    /// Waits for every commit asked for, and says how the last one went.
    Outcome Finish();
    /// Whether the last commit failed, so that what it held is still to be written.
    bool Failed() const { return failed; }

private:
    void Run(const std::stop_token& stop);
    /// Moves what was handed over into the commit about to start.
    void TakeHanded();
    Outcome Write(bool makeRoom, bool fold);

    PreferenceFile& file;
    std::mutex mutex;
    std::condition_variable_any changed;
    /// Filled by the game's thread, under the mutex.
    PendingValues handed;
    /// The thread's own, and what a failed commit still has to write.
    PendingValues writing;
    bool due = false;
    bool folding = false;
    bool makingRoom = false;
    bool busy = false;
    Outcome outcome;
    std::atomic<bool> failed = false;
    // Declared last, so that it stops before the rest goes.
    std::jthread thread;
};

}  // namespace sl
