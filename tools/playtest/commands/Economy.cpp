#include <fmt/core.h>

#include "game/core/CheatManager.h"
#include "game/core/LoadingPanel.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

/// Adds up every booked change of cash since the game began.
class CashLedger final : public System {
public:
    void Follow() {
        const auto refs = SceneReferences::instance;
        if (database || !refs || !refs->loadingPanel || !refs->loadingPanel->loaded) return;
        database = refs->storeDatabase;
        expected = database->cash;
        slack = 0;
        database->cashUpdate.Subscribe(*this, [this](float amount, bool) {
            expected += amount;
            slack += kHalfCent + std::abs(expected) * std::numeric_limits<float>::epsilon();
        });
    }
    void Check() const {
        if (!database || std::abs(database->cash - expected) <= slack) return;
        FailCommand(fmt::format("cash is {:.2f}, but what was booked adds up to {:.2f}", database->cash, expected));
    }

private:
    static constexpr double kHalfCent = 0.005;

    Ref<StoreDatabase> database;
    double expected = 0;
    /// What rounding each change may have come to.
    double slack = 0;
};

void Cheat(Playtest& test, Arguments& args, Json&) {
    enum Action { kCash, kEnergy, kExp, kLevel };
    CheatManager& cheats = *Refs().cheatManager;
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
const Watcher kFollowCash{[] { Scene::Get<CashLedger>().Follow(); }};
const Invariant kCashAddsUp{[] { Scene::Get<CashLedger>().Check(); }};

}  // namespace
}  // namespace sl
