/*
 * Checks that tuning values out of range are refused, whichever way they arrive. Tuned builds a
 * scene with little more than the tuning holder, delivers the values from one source, waits for
 * the fetch to end and returns a single field. The tests compare that field with the default or
 * the accepted value and look in the log for the refusal. The last one follows refused values into
 * a new game and its preferences.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/builtin/JsonRemoteConfig.h"
#include "support/ConfigFile.h"
#include "support/LoopbackServer.h"
#include "support/TestScene.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

// Shipped values come with the game as local JSON, Served ones over HTTP, and Cached ones from the
// preferences.
enum class Source { Shipped, Served, Cached };

/// What the tuning holder alone holds in `field` once its one fetch has ended, with `values` from `source`.
template <class T>
T Tuned(Source source, const std::string& values, T RemoteConfigControl::*field) {
    // The server has to live until the loop below has ended, so it is held here even though only
    // one source needs it.
    const std::optional<LoopbackServer> server =
        source == Source::Served ? std::optional<LoopbackServer>(values) : std::nullopt;
    TestScene scene;
    Host().config.remoteConfigUrl = server ? server->Url() : "";
    const Json local = source == Source::Shipped ? *Json::Parse(values) : Json::Object();
    // Installed before the tuning holder is made, so that its one fetch already uses these values.
    Host().remoteConfig = std::make_unique<JsonRemoteConfig>(Host(), local);
    if (source == Source::Cached) {
        // The cache holds whole numbers, so 75.9 is stored as 75. The cast needs values that fit
        // an int: 1e9 does, but the 1e30 of the day step would not, and that test uses Served
        // alone.
        for (const auto& [key, value] : Json::Parse(values)->Members()) Prefs().Set(key, int(value.Double()));
    }
    bool done = false;
    const Ref<RemoteConfigControl> tuning = scene.Make<RemoteConfigControl>();
    tuning->OnFetchDone.Subscribe(scene.Root(), [&done] { done = true; });
    // Stops after 600 frames, so a fetch that never reports its end fails the check below instead
    // of hanging the test.
    for (int frame = 0; frame < 600 && !done; ++frame) {
        scene.Frames();
        Host().http->Finish();
    }
    EXPECT_TRUE(done);
    // Returned by value, since the scene and the holder end with this function.
    return (*tuning).*field;
}

TEST(Tuning, AValueOutsideItsRangeLeavesTheOneInForceAndSaysSo) {
    const struct {
        const char* values;
        int RemoteConfigControl::*field;
        int expected;
    } cases[] = {
        {R"({"startCash": -1e9})", &RemoteConfigControl::startCash, 40},
        {R"({"startCash": 1e9})", &RemoteConfigControl::startCash, 40},
        {R"({"startCash": 75.9})", &RemoteConfigControl::startCash, 75},
        {R"({"startEnergy": 0})", &RemoteConfigControl::startEnergy, 100},
        {R"({"startEnergy": -5})", &RemoteConfigControl::startEnergy, 100},
        {R"({"startEnergy": 30})", &RemoteConfigControl::startEnergy, 30},
        {R"({"fireRate": 101})", &RemoteConfigControl::fireRate, 1},
        {R"({"trashSpawnRate": -1})", &RemoteConfigControl::trashSpawnRate, 10},
        {R"({"rewardItemBoxInterval": 0})", &RemoteConfigControl::rewardItemBoxInterval, 60},
        {R"({"adBreakCooldown": -45})", &RemoteConfigControl::adBreakCooldown, 45},
        {R"({"ads_interval": -1})", &RemoteConfigControl::ads_interval, 20},
        {R"({"cashierMinLevel": 0})", &RemoteConfigControl::cashierMinLevel, 5},
        {R"({"minDayToGetTrash": -2.9})", &RemoteConfigControl::minDayToGetTrash, 10},
        // Each reader knows what an interval of 0 means.
        {R"({"rateDayInterval": 0})", &RemoteConfigControl::rateDayInterval, 0},
        {R"({"fullads_enable": 0})", &RemoteConfigControl::fullads_enable, 0},
    };
    // Three sources by fifteen cases, each in a scene of its own.
    for (const Source source : {Source::Shipped, Source::Served, Source::Cached}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.values << " from source " << int(source));
            // Marks where the lines of this case begin.
            Log::Loss("{}", c.values);
            EXPECT_EQ(Tuned(source, c.values, c.field), c.expected);
            // A value counts as refused if its whole part differs from the expected one: 75.9
            // gives 75 and was accepted, -2.9 gives -2 where 10 is expected. A refused case must
            // therefore never expect the whole part of its own value.
            const bool refused = c.expected != int(Json::Parse(c.values)->Members().begin()->second.Double());
            const auto logged = Log::Recent();
            bool told = false;
            // Walks back from the newest line to this case's marker, so refusals logged by earlier
            // cases are not counted.
            for (auto line = logged.rbegin(); line != logged.rend() && line->text != c.values; ++line) {
                told |= line->text.starts_with("The tuning value ");
            }
            EXPECT_EQ(told, refused);
        }
    }
}

TEST(Tuning, ADayStepOutsideItsRangeIsRefusedToo) {
    for (const char* values : {R"({"timerDayUpdate": -0.5})", R"({"timerDayUpdate": 1e30})"}) {
        // One step is negative and the other far too large, and both leave the default of 0.02.
        EXPECT_EQ(Tuned(Source::Served, values, &RemoteConfigControl::timerDayUpdate), 0.02f) << values;
    }
}

TEST(Tuning, ANewGameNeverStartsInDebt) {
    const LoopbackServer server(R"({"startCash": -1000000000, "startEnergy": -5})");
    const ConfigFile config(Json::Object().Set("remoteConfigUrl", server.Url()).Dump());
    WholeGame game(config.AsOptions());
    const Json state = game.Do("wait 2\nstate");
    EXPECT_EQ(state["cash"].Float(), 40);
    EXPECT_EQ(state["energy"].Int(), 100);
    // The preferences must hold the value in force, not the refused one, or the next launch would
    // read the debt from its cache.
    EXPECT_EQ(Prefs().GetInt("startCash"), 40);
}

}  // namespace
}  // namespace sl
