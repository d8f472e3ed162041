/*
 * Plays the way into the cheat panel and the panel itself in a whole game, with the passcode
 * supplied by a config file. Ten taps on the settings title bring up the number pad, which takes
 * first the passcode and later the number for each cheat. The first test looks at who gets in and
 * what traces the digits leave; the second checks the cheats by the state they change.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/CheatManager.h"
#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/SettingManager.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Platform.h"
#include "playtest/Fingers.h"
#include "support/ConfigFile.h"
#include "support/Journals.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

TEST(CheatPanel, ThePasscodeIsComparedDigitForDigitMaskedAndNeverJournaledOrLogged) {
    // The refused pairs are ones that a comparison of numbers would let through. As floats,
    // 123456789, 123456790 and 123456792 are all 123456792, because neighbouring floats lie 8
    // apart there. 4711 equals 4711.0 and 0042 equals 42. An empty passcode must not open to an
    // empty entry.
    const struct {
        const char *passcode, *typed;
        bool opens;
    } cases[] = {
        {"123456789", "123456789", true},
        {"123456790", "123456789", false},
        {"123456790", "123456792", false},
        {"4711", "4711.0", false},
        {"0042", "42", false},
        {"", "", false},
    };
    // The switch is static and outlives each game, so it is set back after the loop for the tests
    // that follow.
    Log::SetVerbose(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const ConfigFile config(Json::Object().Set("cheatPasscode", c.passcode).Dump());
        WholeGame game(config.AsOptions());
        // With the clicks reported, and without, when they are logged instead.
        Tuning().enableUITrack = c.opens ? 1 : 0;
        game.Do("bot start\ntap Settings\nwait 0.5");
        for (int tap = 0; tap < 10; ++tap) game.Do("tap Title");
        game.Do("wait 0.6");
        for (const char key : std::string(c.typed))
            game.Do(std::string("tap Keys/") + (key == '.' ? "Point" : std::string(1, key)));
        // The mask has one star for each key, the point included: 4711.0 shows six.
        EXPECT_EQ(Refs().uiManager->numpadKeyboard->value->GetText(), std::string(strlen(c.typed), '*'));
        game.Do("tap OK\nwait 0.6");

        EXPECT_EQ(Refs().settingManager->cheatBtn->ActiveSelf(), c.opens);
        // The path of a tapped key ends in its digit, so a single recorded path would give away
        // part of the passcode.
        for (const std::string& click : JournalParams(game.DataDir() / "analytics.jsonl", "ui_track")) {
            EXPECT_EQ(click.find("/Keys/"), std::string::npos) << click;
        }
        for (const LogLine& line : Log::Recent()) EXPECT_EQ(line.text.find("/Keys/"), std::string::npos) << line.text;
        // Catches a digit that is logged as the value at the end of a line, without the path of
        // its key.
        for (const LogLine& line : Log::Recent()) {
            for (const char key : std::string(c.typed))
                EXPECT_FALSE(line.text.ends_with(std::string(": ") + key)) << line.text;
        }
    }
    Log::SetVerbose(false);
}

TEST(CheatPanel, IsUnlockedByThePasscodeAndEachActionTakesItsRoundedNumber) {
    const ConfigFile config(R"({"cheatPasscode": "42"})");
    WholeGame game(config.AsOptions());
    // The waits on both sides let the number pad come and go; typing replaces taps on its keys.
    const auto enter = [&](const std::string& number) { game.Do("wait 0.6\ntype " + number + "\ntap OK\nwait 0.6"); };
    game.Do("bot start\ntap Settings\nwait 0.5");
    for (int tap = 0; tap < 10; ++tap) game.Do("tap Title");
    enter("42");
    game.Do("tap Cheats\nwait 0.6");

    // Most numbers have more decimals than the cheat should keep: 12.3456 counts as 12.35 and 10.4
    // as 10. The pair 2.5 and 3.5 tells ways of rounding apart, since half to even adds 2 + 4 = 6
    // and half up adds 3 + 4 = 7.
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
    // Ads must be off for this check and on again before the panel closes, because the last check
    // expects closing to bring up an ad.
    EXPECT_FALSE(ReachControl("Banner"));
    game.Do("tap ReactivateAds\ntap Close\nwait 1");
    EXPECT_TRUE(ReachControl("Corner/Close")) << "closing the panel asks for an interstitial";
}

}  // namespace
}  // namespace sl
