#include <gtest/gtest.h>

#include "game/core/CheatManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "platform/Platform.h"
#include "playtest/Fingers.h"
#include "support/ConfigFile.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

TEST(CheatPanel, IsUnlockedByThePasscodeAndEachActionTakesItsRoundedNumber) {
    const ConfigFile config(R"({"cheatPasscode": "42"})");
    WholeGame game(config.AsOptions());
    const auto enter = [&](const std::string& number) { game.Do("wait 0.6\ntype " + number + "\ntap OK\nwait 0.6"); };
    game.Do("bot start\ntap Settings\nwait 0.5");
    for (int tap = 0; tap < 10; ++tap) game.Do("tap Title");
    enter("42");
    game.Do("tap Cheats\nwait 0.6");

    const std::pair<const char*, const char*> actions[] = {
        {"AddCash", "12.3456"}, {"AddEnergy", "2.5"},  {"AddEnergy", "3.5"}, {"SetLevel", "7"},
        {"AddExp", "10.4"},     {"MinSpawn", "1.234"}, {"MaxSpawn", "2"},    {"SpawnItem", "1"},
    };
    for (const auto& [button, number] : actions) {
        game.Do(std::string("tap ") + button);
        enter(number);
    }
    const StoreDatabase& database = *Refs().storeDatabase;
    EXPECT_EQ(database.cash, 52.35f);
    EXPECT_EQ(database.energy, 106);
    EXPECT_EQ(database.storeLevel, 7);
    EXPECT_EQ(database.exp, 10);
    EXPECT_EQ(Refs().gameManager->minSpawnInterval, 1.23f);
    EXPECT_EQ(Refs().gameManager->maxSpawnInterval, 2);

    game.Do("tap ToggleFPS\ntap ToggleConsole\ntap Sandbox\ntap NoAds\nwait 0.6");
    EXPECT_TRUE(Refs().cheatManager->fps->ActiveSelf() && Refs().cheatManager->console->ActiveSelf());
    EXPECT_TRUE(Host().attribution->sandbox);
    EXPECT_FALSE(ReachControl("Banner"));
    game.Do("tap ReactivateAds\ntap Close\nwait 1");
    EXPECT_TRUE(ReachControl("Corner/Close")) << "closing the panel asks for an interstitial";
}

}  // namespace
}  // namespace sl
