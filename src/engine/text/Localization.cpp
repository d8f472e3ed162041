/*
 * Keeps the chosen language as an index into kLanguages and looks up texts in its table. Each
 * table is loaded on first need and then shared by all instances.
 */
#include "engine/text/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"

namespace sl {

namespace {

int IndexOf(std::string_view code) {
    const auto found = std::ranges::find(kLanguages, code, &Language::code);
    return found == kLanguages.end() ? -1 : int(found - kLanguages.begin());
}

Localization::Table Load(const Language& language) {
    const auto file = ResourcePath(fmt::format("data/locales/{}.json", language.code));
    Localization::Table table;
    try {
        for (const auto& [key, text] : Json::Load(file).Members()) table[key] = text.String();
    } catch (const JsonError& error) {
        // Callers see one kind of failure for a bad table, with the parser's message kept.
        throw StartupError(error.what());
    }
    return table;
}

}  // namespace

// A stored code that is not in kLanguages gives -1, which is raised to 0, English.
Localization::Localization() : selected(std::max(IndexOf(Prefs().GetString(kPreference)), 0)) {}

bool Localization::Select(int index) {
    if (index < 0 || index >= int(kLanguages.size())) return false;
    Prefs().SetString(kPreference, kLanguages[index].code);
    Prefs().Flush();
    // The new index is in place before the event is raised, so listeners already read the new
    // language. Choosing the same one again raises nothing.
    if (std::exchange(selected, index) != index) changed.Raise();
    return true;
}

bool Localization::Select(std::string_view code) {
    return Select(IndexOf(code));
}

const std::string& Localization::Find(std::string_view key) {
    const Table& table = TableOf(selected);
    if (const auto found = table.find(key); found != table.end()) return found->second;
    // The set owns the returned string, so the reference outlives the caller's key. A key is
    // logged once, even if other languages lack it too.
    const auto [noted, isNew] = missing.emplace(key);
    if (isNew) Log::Warning("No text for \"{}\" in {}", key, kLanguages[selected].name);
    return *noted;
}

const Localization::Table& Localization::TableOf(int language) {
    static std::array<std::optional<Table>, kLanguages.size()> tables;
    auto& table = tables.at(language);
    // If Load throws, the slot stays empty and the next call tries again.
    if (!table) table = Load(kLanguages[language]);
    return *table;
}

}  // namespace sl
