#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Scene.h"

namespace sl {

struct Language {
    const char* code;
    /// What its speakers call it.
    const char* name;
};

inline constexpr std::array<Language, 4> kLanguages{
    {{"en", "English"}, {"es", "Español"}, {"de", "Deutsch"}, {"fr", "Français"}}};

/// The selected language, which is remembered across launches, and the tables of data/locales.
class Localization final : public System {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view kPreference = "language";

    Localization();

    Event<> changed;

    /// An index into kLanguages.
    int Selected() const { return selected; }
    /// False, and nothing changes, for a language that the game does not have.
    bool Select(int index);
    bool Select(std::string_view code);

    bool Has(std::string_view key) const { return TableOf(selected).contains(key); }
    /// A key that the table lacks reads as itself, and is noted in MissingKeys.
    const std::string& Find(std::string_view key);
    const std::set<std::string>& MissingKeys() const { return missing; }

    /// Read on first use. Throws StartupError for a bad file.
    static const Table& TableOf(int language);

private:
    int selected = 0;
    std::set<std::string> missing;
};

}  // namespace sl
