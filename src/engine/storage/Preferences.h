#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/Scene.h"

namespace sl {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class PreferenceFile;
class PreferenceWriter;

enum class SaveFound {
    Whole,
    /// The end of the log was damaged, and the last moments before the game stopped are lost.
    LostItsEnd,
    /// The database could not be read. It was moved aside, and this is a new one.
    SetAside,
};

/// Small values that outlive the run. They are read from memory, and kept nowhere else until Open has been called.
/// Everything set up to the end of a frame with a Flush is saved as one transaction, written on a thread of its own
/// while the game goes on.
class Preferences final : public System {
public:
    static constexpr int kLargestCount = 1'000'000'000;

    Preferences();
    /// Commits what is left.
    ~Preferences() override;

    /// The first of a run of failed writes, with the reason. The previous save stands and the write is tried again.
    Event<const std::string&> writeFailed;

    /// Raised when a commit fails for want of room, before it is tried once more: whoever keeps files of their own
    /// in the folder should make what room they can.
    Event<> roomNeeded;

    /// Loads `preferences.db` of a folder; one that cannot be read is moved aside. Throws StartupError when the
    /// folder cannot be written to, or another copy of the game is using it.
    SaveFound Open(const std::filesystem::path& folder);

    bool Has(std::string_view key) const { return values.contains(key); }
    // Whole and real numbers stand in for each other; any other value of the wrong type counts as absent.
    int GetInt(std::string_view key, int absent = 0) const;
    /// A number that is only ever counted up from 0, with room to go on.
    int GetCount(std::string_view key) const { return std::clamp(GetInt(key), 0, kLargestCount); }
    float GetFloat(std::string_view key, float absent = 0) const;
    std::string GetString(std::string_view key, std::string_view absent = "") const;
    const PreferenceMap& All() const { return values; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    /// Writes over the text kept for `key`, in its room, as a large record is saved again and again.
    void SetString(std::string_view key, std::string_view value);
    void Set(std::string_view key, PreferenceValue value);
    void DeleteAll();

    /// Keeps `text` in a file of its own beside the save, named for `name`, for what is too large to be saved: now,
    /// outside any commit, and only if there is room.
    void KeepAside(std::string_view name, std::string_view text) const;

    /// Commits when this frame ends.
    void Flush() { flushed = true; }
    /// The same, and then folds the log into the database, so that it stays short.
    void FlushAndFold() { flushed = folding = true; }
    /// Commits now, folds the log in and waits for both, as on quit. False when the write failed.
    bool Commit() { return Commit(true); }
    /// Waits for the commits under way: the files then stand still, as a copy of them needs.
    void Settle();

private:
    void Step(Phase phase) override;
    /// Hands the changes to the writer; `now` folds the log too, and waits.
    bool Commit(bool now);
    void MarkChanged(std::string_view key);
    /// Keeps the keys' room for the next commit's, as a sale changes the same few every time.
    void ForgetChanges();

    std::unique_ptr<PreferenceFile> file;
    /// Made for the file, and gone before it.
    std::unique_ptr<PreferenceWriter> writer;
    PreferenceMap values;
    std::set<std::string, std::less<>> changed;
    std::vector<std::set<std::string, std::less<>>::node_type> spareKeys;
    bool flushed = false;
    bool folding = false;
    bool failing = false;
    double retryAt = 0;
};

inline Preferences& Prefs() {
    return Scene::Get<Preferences>();
}

}  // namespace sl
