/*
 * Lets a playtest change cash, energy, experience and level through the cheat manager, fetch the
 * world record as JSON, and see the economy's main figures in the reported state.
 */
#include "game/core/CheatManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

void Cheat(Playtest& test, Arguments& args, Json&) {
    enum Action { kCash, kEnergy, kExp, kLevel };
    CheatManager& cheats = *Refs().cheatManager;
    // The answer is the word's position in this list, so the enum must keep the same order: "exp"
    // is 2, which is kExp. The level is set outright, whereas the other three are amounts to add.
    switch (args.OneOf({"cash", "energy", "exp", "level"})) {
        case kCash: cheats.AddMoney(args.Real()); break;
        case kEnergy: cheats.AddEnergy(args.Whole()); break;
        case kExp: cheats.AddExp(args.Whole()); break;
        case kLevel: cheats.SetLevel(args.Whole()); break;
    }
    test.Frames();
}

void ReportWorld(Playtest&, Arguments&, Json& answer) {
    answer.Set("record", Json::Parse(Refs().saveManager->WorldRecord()).value());
}

void AddEconomy(Json& state) {
    const StoreDatabase& database = *Refs().storeDatabase;
    state.Set("cash", database.cash)
        .Set("energy", database.energy)
        .Set("level", database.storeLevel)
        .Set("exp", database.exp)
        .Set("licenses", database.licensesUnlocked.size())
        .Set("sections", database.sectionsUnlocked.size());
}

const Command kCheat{"cheat", "cash|energy|exp|level N", Cheat};
const Command kWorld{"world", "", ReportWorld};
const StateFields kEconomy{AddEconomy};

}  // namespace
}  // namespace sl
