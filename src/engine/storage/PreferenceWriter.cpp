/*
 * Carries changed preferences from the calling thread to the disk through two maps. Hand fills
 * `handed` under the mutex, and the thread in Run merges it into `writing`, which only that thread
 * touches, so the slow write can run unlocked. Commit just raises flags, so several requests made
 * during one write join into a single later commit.
 */
#include "engine/storage/PreferenceWriter.h"

namespace sl {
namespace {

/// Copies over what was kept before, in its room.
void CopyInto(PendingValues& into, std::string_view key, const PreferenceValue* value) {
    auto entry = into.find(key);
    if (entry == into.end()) entry = into.emplace(key, PendingValue()).first;
    PendingValue& pending = entry->second;
    pending.present = value != nullptr;
    if (value) pending.value = *value;
    pending.due = true;
}

}  // namespace

PreferenceWriter::PreferenceWriter(PreferenceFile& file)
    : file(file), thread([this](const std::stop_token& stop) { Run(stop); }) {}

void PreferenceWriter::Hand(const std::set<std::string, std::less<>>& keys, const PreferenceMap& values) {
    const std::lock_guard lock(mutex);
    for (const std::string& key : keys) {
        const auto entry = values.find(key);
        CopyInto(handed, key, entry == values.end() ? nullptr : &entry->second);
    }
}

void PreferenceWriter::Commit(bool fold, bool makeRoom) {
    {
        const std::lock_guard lock(mutex);
        due = true;
        folding = folding || fold;
        makingRoom = makingRoom || makeRoom;
    }
    changed.notify_all();
}

PreferenceWriter::Outcome PreferenceWriter::Finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !due && !busy; });
    return outcome;
}

void PreferenceWriter::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // Asked to stop, it still writes what it was asked to.
    while (changed.wait(lock, stop, [this] { return due; })) {
        due = false;
        const bool makeRoom = std::exchange(makingRoom, false);
        const bool fold = std::exchange(folding, false);
        TakeHanded();
        // Set before the mutex is let go: `due` is already false, and Finish would otherwise take
        // the write for done.
        busy = true;
        lock.unlock();
        Outcome written = Write(makeRoom, fold);
        lock.lock();
        failed = !written.written;
        outcome = std::move(written);
        busy = false;
        changed.notify_all();
    }
}

void PreferenceWriter::TakeHanded() {
    for (auto& [key, pending] : handed) {
        // Entries stay in `handed` after they are taken, and only those changed since are copied.
        // If a commit of 1 failed and 2 was handed over since, 2 replaces it in `writing`.
        if (!std::exchange(pending.due, false)) continue;
        CopyInto(writing, key, pending.present ? &pending.value : nullptr);
    }
}

PreferenceWriter::Outcome PreferenceWriter::Write(bool makeRoom, bool fold) {
    if (makeRoom) file.Fold();
    try {
        file.Write(writing);
    } catch (const PreferenceFile::DiskFull& error) {
        return {false, true, error.what()};
    } catch (const std::exception& error) {
        return {false, false, error.what()};
    }
    // Reached only after a successful write; on an exception the entries stay due and the next
    // commit includes them.
    for (auto& [key, pending] : writing) pending.due = false;
    if (fold) file.Fold();
    return {};
}

}  // namespace sl
