#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/scene/Scene.h"

namespace sl {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class PreferenceFile;

/// Small values that outlive the run. They are read from memory, and kept nowhere else until Open has been called.
/// Everything set up to the end of a frame with a Flush is saved as one transaction.
class Preferences final : public System {
public:
    static constexpr int kLargestCount = 1'000'000'000;

    Preferences();
    /// Commits what is left.
    ~Preferences() override;

    /// The first of a run of failed writes, with the reason. The previous save stands and the write is tried again.
    Event<const std::string&> writeFailed;

    /// Loads `preferences.db` of a folder; one that cannot be read is moved aside, and the answer is false. Throws
    /// StartupError when the folder cannot be written to, or another copy of the game is using it.
    bool Open(const std::filesystem::path& folder);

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
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Set(std::string_view key, PreferenceValue value);
    void DeleteAll();

    /// Commits when this frame ends.
    void Flush() { flushed = true; }
    /// Commits now, as on pause and quit. False when the write failed.
    bool Commit();

private:
    void Step(Phase phase) override;

    std::unique_ptr<PreferenceFile> file;
    PreferenceMap values;
    std::set<std::string, std::less<>> changed;
    bool flushed = false;
    bool failing = false;
    double retryAt = 0;
};

inline Preferences& Prefs() {
    return Scene::Get<Preferences>();
}

}  // namespace sl
