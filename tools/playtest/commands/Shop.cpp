/*
 * Gives the shop decorations and sections without playing for them. Both commands go through the
 * game's own unlocking methods.
 */
#include "game/core/DecorSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/SectionSO.h"
#include "game/core/StoreDatabase.h"
#include "playtest/Registry.h"

namespace sl {
namespace {

void Decorate(Playtest&, Arguments& args, Json&) {
    const std::string key = args.Rest();
    const auto& decorations = Refs().storeDatabase->allDecors;
    const auto decor = std::ranges::find(decorations, key, &DecorSO::serializationKey);
    // Has to stop here on an unknown key, as the end iterator must not be dereferenced below.
    if (decor == decorations.end()) FailCommand("there is no decoration " + key);
    (*decor)->Unlock();
    (*decor)->Activate();
}

/// Pays for them with money that it brings along.
void BuySections(Playtest&, Arguments& args, Json&) {
    StoreDatabase& database = *Refs().storeDatabase;
    // Store sections come first and storage second, as in the usage text.
    for (const auto* sold : {&database.allSections, &database.allStorageSections}) {
        const int count = args.Whole();
        for (int i = 0; i < count; ++i) {
            SectionSO& section = *sold->at(i);
            // The counts are totals from the start of each list: asking for 3 with 2 owned buys
            // one more.
            if (database.Owns(&section)) continue;
            database.AddCash(section.price, "Cheat");
            section.isStorage ? database.UnlockStorageSection(section) : database.UnlockSection(section);
        }
    }
}

const Command kDecor{"decor", "KEY", Decorate};
const Command kSections{"sections", "STORE STORAGE", BuySections};

}  // namespace
}  // namespace sl
