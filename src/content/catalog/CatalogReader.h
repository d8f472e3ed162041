#pragma once

#include <filesystem>
#include <set>
#include <span>

#include "engine/core/Color.h"
#include "engine/storage/Json.h"
#include "game/core/StoreDatabase.h"

namespace sl {

/// What the loaders of the catalog's files share. Each fault is a JsonError that names the file and the entry.
class CatalogReader {
public:
    CatalogReader(StoreDatabase& target, std::filesystem::path catalogFolder);

    StoreDatabase& database;

    std::vector<Json> Entries(const char* file) const;

    /// A new asset, named by the entry's "key". Keys share one space with each other and with the preferences.
    template <class T>
    T& Make(const Json& entry) {
        auto asset = std::make_unique<T>();
        T& made = *asset;
        made.name = entry["key"].String();
        Claim(entry, made.name);
        database.assets.push_back(std::move(asset));
        return made;
    }
    /// Reserves a further preference key that the entry's asset is saved under.
    void Claim(const Json& entry, const std::string& key);

    /// The asset, made earlier, that `reference` names.
    template <class T>
    T& Find(const Json& reference) const {
        const std::string key = reference.String();
        for (const auto& asset : database.assets) {
            if (auto* match = dynamic_cast<T*>(asset.get()); match && match->name == key) return *match;
        }
        reference.Fail("names \"" + key + "\", which the catalog does not have");
    }

private:
    std::filesystem::path folder;
    std::set<std::string, std::less<>> keys;
};

/// The position of a text among the `names` allowed for it.
int ReadChoice(const Json& value, std::span<const char* const> names);
/// "#RRGGBB".
Color ReadColor(const Json& value);
/// A list of three positive numbers.
Vec3 ReadSize(const Json& value);
/// False when the entry does not mention it.
bool ReadFlag(const Json& entry, const char* name);

}  // namespace sl
