/*
 * Checks which milestones reach attribution, and how remote tuning turns extra reports on. The
 * fixture swaps the host's attribution for a recorder and reloads a small scene for each launch,
 * while the date is set by hand and counters carry over between launches. The RemoteTuning tests
 * use a whole game instead, fed by a local HTTP server or by setting the tuning directly, and read
 * the reports from its journals.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "game/services/DaysAndSessionsCounter.h"
#include "game/services/RemoteConfigControl.h"
#include "game/services/TrackingEvent.h"
#include "platform/Platform.h"
#include "support/ConfigFile.h"
#include "support/Journals.h"
#include "support/LoopbackServer.h"
#include "support/TestScene.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Milestones : public testing::Test {
protected:
    // Keeps the token, followed by the value of the first parameter if there is one, as in "engage
    // 3600". Names and further parameters are dropped.
    struct Recorder final : Attribution {
        std::vector<std::string> sent;

        void TrackEvent(const std::string& token, const Parameters& parameters) override {
            sent.push_back(parameters.empty() ? token : token + " " + parameters[0].second);
        }
        void TrackAdRevenue(const AdRevenue&) override {}
    };

    Milestones() {
        Host().config.Overlay(ResourcePath("data/config.json"));
        Host().attribution = std::make_unique<Recorder>();
    }
    void Launch(int day, int times = 1) {
        // The day is captured by value because the host keeps this function after Launch returns.
        // Two digits keep the date well formed, so day must lie between 1 and 31.
        Host().device.today = [day] { return fmt::format("2030-01-{:02}", day); };
        while (times-- > 0) {
            scene.Load([](GameObject& root) {
                GameObject& object = root.AddChild("Reports");
                object.Add<DaysAndSessionsCounter>();
                object.Add<TrackingEvent>();
                object.Add<CheckTimePush>();
            });
            scene.Frames();
        }
    }
    /// Since the last call.
    std::vector<std::string> Sent() { return std::exchange(static_cast<Recorder&>(*Host().attribution).sent, {}); }

    TestScene scene;
};

TEST_F(Milestones, LaunchesCountOnceEachAndOnlyInTheFirstSevenActiveDays) {
    Launch(1, 4);
    EXPECT_THAT(Sent(), ElementsAre("sess03"));
    // Five more active days with one launch each, then a seventh with five. Days without a launch
    // do not count, so the 20th is still within the first seven and the 21st is the eighth.
    for (int day : {3, 5, 7, 9, 11}) Launch(day);
    Launch(20, 5);
    EXPECT_THAT(Sent(), ElementsAre("sess05"));
    Launch(21, 6);
    EXPECT_THAT(Sent(), IsEmpty());
    const DaysAndSessionsCounter& counter = *DaysAndSessionsCounter::instance;
    // 4 + 5 + 5 + 6 launches make 20 sessions, six of them today.
    EXPECT_THAT((std::array{counter.days, counter.sessions, counter.todaySession}), ElementsAre(8, 20, 6));
}

TEST_F(Milestones, AdCountsReachTheirOwnTokens) {
    Launch(1);
    for (int count = 0; count < 11; ++count) {
        TrackingEvent::instance->CountFullAds();
        TrackingEvent::instance->CountRewardAds();
    }
    // Where both kinds reach a milestone at the same count, the full ad comes first because it is
    // counted first in the loop. The eleventh count sends nothing.
    EXPECT_THAT(Sent(), ElementsAre("rewd01", "rewd02", "rewd03", "rewd04", "full05", "rewd05", "full10", "rewd10"));
}

TEST_F(Milestones, EngagementIsReportedByTheHourAndOnPauseAndQuit) {
    Launch(1);
    // At this scale every frame is worth one second: 3725 frames give a full hour and a rest of
    // 125, which the first pause reports.
    Time::SetScale(60);
    scene.Frames(3725);
    // The resumes and the second pause send nothing, since no time has passed since the last
    // report. The two frames that follow are reported on quitting.
    for (bool paused : {false, true, false, true}) Host().pauseChanged.Raise(paused);
    scene.Frames(2);
    Host().quitting.Raise();
    EXPECT_THAT(Sent(), ElementsAre("engage 3600", "engage 125", "engage 2"));
}

TEST(RemoteTuning, ArrivesOverHttpIsCachedAndSwitchesOnTheExitReports) {
    // Optional, so that the server can be stopped halfway through the test while the game lives
    // on.
    std::optional<LoopbackServer> server(R"({"startCash": 75, "activeLogANR": 1})");
    const ConfigFile config(Json::Object().Set("remoteConfigUrl", server->Url()).Dump());
    WholeGame game(config.AsOptions());
    EXPECT_EQ(game.Do("wait 2\nstate")["cash"].Float(), 75);

    server.reset();
    // Written before the relaunch, with the server already gone: both the cash and the switch for
    // exit reports must then come from the cache.
    std::ofstream(game.DataDir() / "exits.jsonl") << R"({"description":"Hung","reason":"Killed","id":"7"})" << '\n';
    game.Do("relaunch\nwait 2");
    EXPECT_FALSE(Tuning().isDataFetched);
    EXPECT_EQ(Tuning().startCash, 75);
    EXPECT_THAT(JournalParams(game.DataDir() / "crashes.jsonl", "exception"),
                ElementsAre(R"({"message":"Exception : Hung - Reason : Killed - ID : 7"})"));
}

TEST(RemoteTuning, SwitchesOnTheReportsOfClicks) {
    WholeGame game;
    const auto clicks = [&] { return JournalParams(game.DataDir() / "analytics.jsonl", "ui_track"); };
    game.Do("bot start");
    EXPECT_THAT(clicks(), ElementsAre());

    Tuning().enableUITrack = 1;
    game.Do("tap Settings");
    EXPECT_THAT(clicks(),
                ElementsAre(testing::EndsWith(R"(/Settings/","button_name":"Settings","action_type":"_action"})")));
}

}  // namespace
}  // namespace sl
