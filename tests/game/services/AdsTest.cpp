/*
 * Plays ads from a house network through the ad manager and checks what the caller, the player and
 * the journals get to see. The AdService tests build only the services and read analytics and
 * attribution back from files in a temporary folder. The AdsOnScreen tests run a whole game, where
 * an ad covers the screen, is closed by a tap and touches sound, time and the banner. Both kinds
 * replace or drive global host state, so the host is set up before the components that use it are
 * made.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "game/core/GameManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/DaysAndSessionsCounter.h"
#include "game/services/GDPRScript.h"
#include "game/services/RemoteConfigControl.h"
#include "game/services/Tracker.h"
#include "game/services/TrackingEvent.h"
#include "platform/Platform.h"
#include "playtest/Fingers.h"
#include "support/Journals.h"
#include "support/TestScene.h"
#include "support/WholeGame.h"

namespace sl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An action that counts how often it ran.
struct Tally : Object {
    int runs = 0;

    // The lambda captures this tally by pointer, so runs are counted in the object the test reads,
    // not in a copy.
    operator Callback<>() {
        return {*this, [this] { ++runs; }};
    }
};

AdsManagerAdmob& Ads() {
    return *AdsManagerAdmob::instance;
}

/// The ad service with no game around it: an ad that is shown counts as watched at once.
class AdService : public testing::Test {
protected:
    // The network and its supply are in place before the ad manager is made, so even the first
    // request meets the chosen supply. The closing frames let the startup requests go out.
    void Launch(HouseAdNetwork::Supply supply, HouseAdNetwork::Answers answers = HouseAdNetwork::Answers::AtOnce) {
        Host().config.attributionTokens = {{"adResult", "result"}};
        Host().KeepRecordsIn(folder.Path());
        Host().ads = std::make_unique<HouseAdNetwork>(answers);
        Network().supply = supply;
        scene.Make<RemoteConfigControl>();
        scene.Make<TrackerController>();
        scene.Make<DaysAndSessionsCounter>();
        scene.Make<TrackingEvent>();
        scene.Make<AdsManagerAdmob>();
        scene.Make<GDPRScript>();
        scene.Frames(6);
    }
    // Needs Launch to have run: it dereferences the host's ads, and the cast throws if they are of
    // another type.
    HouseAdNetwork& Network() { return dynamic_cast<HouseAdNetwork&>(*Host().ads); }

    /// The "ad_track" events of one format, from their action on.
    std::vector<std::string> Steps(const std::string& format) const {
        // One string per event: the action, then the placement and the error if the event has
        // them, as in "_show_fail RW_FreeTax_admob ad_not_ready". Events of other formats are left
        // out, and journal order is kept.
        std::vector<std::string> steps;
        for (const std::string& text : JournalParams(folder.Path() / "analytics.jsonl", "ad_track")) {
            const Json params = *Json::Parse(text);
            if (params["ad_format"].String() != format) continue;
            std::string& step = steps.emplace_back(params["action_name"].String());
            for (const char* extra : {"placement", "network_error_info"}) {
                if (const auto value = params.Find(extra)) step += " " + value->String();
            }
        }
        return steps;
    }
    std::vector<std::string> Results() const { return JournalParams(folder.Path() / "attribution.jsonl", "result"); }

    // Members are destroyed in reverse order, so the scene ends before the folder that holds its
    // journals.
    TemporaryFolder folder;
    TestScene scene;
    Tally closed, earned, failed;
};

TEST_F(AdService, PacesInterstitialsAndAlwaysRunsTheCloseActionOnce) {
    Launch(HouseAdNetwork::Supply::Ready);
    Ads().ShowInterstitialAd(closed, Constants::FA_LeavePC);
    EXPECT_EQ(closed.runs, 0);
    scene.Wait(19);
    EXPECT_EQ(closed.runs, 1);

    // The close action runs inside the call, without an ad. Callers can therefore put their next
    // step in it whether or not an ad appears.
    Ads().ShowInterstitialAd(closed, Constants::FA_AdBreak);
    EXPECT_EQ(closed.runs, 2) << "within the interval";
    // 19 + 1.5 seconds outlast the default interval of 20, so from here only the switch can hold
    // an ad back. Readiness ignores that switch, as the last check of this block shows.
    scene.Wait(1.5f);
    Tuning().fullads_enable = 0;
    Ads().ShowInterstitialAd(closed, Constants::FA_AdBreak);
    EXPECT_EQ(closed.runs, 3) << "switched off";
    EXPECT_TRUE(Ads().IsIntertitialAdsReady());

    Ads().ShowRewardVideo(earned, Constants::RW_Decor);
    scene.Wait(1);
    EXPECT_FALSE(Ads().IsIntertitialAdsReady()) << "a rewarded ad starts the interval too";
    // One "_show" for three calls: the two refused ones leave no step. The second "_request" and
    // "_load" fetch the replacement for the ad that was shown.
    EXPECT_THAT(Steps("inter"), ElementsAre("_request", "_load", "_show FA_LeavePC", "_request", "_load"));
    EXPECT_THAT(
        Results(),
        ElementsAre(
            R"({"action_name":"_force_ads","status_result":"_succeed","status_Ad_position":"FA_LeavePC"})",
            R"({"action_name":"_ads_reward","status_result":"_succeed","status_Ad_position":"RW_Decor_admob"})"));
    EXPECT_EQ(JournalParams(folder.Path() / "analytics.jsonl", "paid_ad_impression").front(),
              R"({"currency":"usd","value":0.0,"ad_platform":"admob","ad_format":"Interstitial",)"
              R"("precision":"Precise","ad_unit_name":""})");
}

TEST_F(AdService, AnAdThatFailsToShowReleasesItsCallerAndIsReplaced) {
    Launch(HouseAdNetwork::Supply::FailsToShow);
    Ads().ShowInterstitialAd(closed, Constants::FA_LeavePC);
    Ads().ShowRewardVideo(earned, Constants::RW_Decor, failed);
    scene.Wait(1);
    // A failed interstitial still runs its close action, while a failed rewarded ad runs the
    // failure action in place of the reward.
    EXPECT_THAT((std::array{closed.runs, earned.runs, failed.runs}), ElementsAre(1, 0, 1));
    EXPECT_TRUE(Ads().IsRewardedAdsReady());
    // The replacement is requested before the failure is written down, hence "_request" ahead of
    // "_show_fail".
    EXPECT_THAT(Steps("inter"),
                ElementsAre("_request", "_load", "_request", HasSubstr("_show_fail FA_LeavePC"), "_load"));
}

TEST_F(AdService, RetriesAfterTwoFourAndThenSixSecondsAndRefusesRewardsMeanwhile) {
    Launch(HouseAdNetwork::Supply::NoFill);
    std::vector<int> requestedAt;
    for (int second = 0; second < 20; ++second) {
        // The first pass waits half a second and the others a whole one, so pass n looks at n +
        // 0.5 seconds, well away from the whole seconds on which retries fall. The gaps between 0,
        // 2, 6, 12 and 18 are 2, 4, 6 and 6: the delay stops growing at six.
        scene.Wait(second ? 1 : 0.5f);
        if (size_t(std::ranges::count(Steps("inter"), "_request")) > requestedAt.size()) requestedAt.push_back(second);
    }
    EXPECT_THAT(requestedAt, ElementsAre(0, 2, 6, 12, 18));

    // Reachability only colours the report here, as "status_internet". It stays false to the end
    // of the test, and the ads below load all the same.
    Host().device.reachable = false;
    Ads().ShowRewardVideo(earned, Constants::RW_FreeTax, failed);
    EXPECT_EQ(failed.runs, 1);
    EXPECT_EQ(Steps("reward_ads").back(), "_show_fail RW_FreeTax_admob ad_not_ready");
    EXPECT_THAT(Results().back(), HasSubstr(R"("status_result":"_fail","status_internet":"_no")"));

    Network().supply = HouseAdNetwork::Supply::Ready;
    // Longer than the longest delay of six seconds, so at least one retry falls within it and
    // finds the new supply.
    scene.Wait(6.5f);
    EXPECT_TRUE(Ads().IsRewardedAdsReady());
    EXPECT_EQ(Steps("banner").back(), "_show");
}

TEST_F(AdService, AnswersFromTheNetworksThreadReachTheCallerOnTheGames) {
    Launch(HouseAdNetwork::Supply::Ready, HouseAdNetwork::Answers::FromOwnThread);
    const auto gameThread = std::this_thread::get_id();
    // The count is a plain int, which is enough only because the action runs on the game's thread,
    // as checked here.
    const auto reward = [&] {
        EXPECT_EQ(std::this_thread::get_id(), gameThread);
        ++earned.runs;
    };
    // The limit on frames turns a lost answer into a failed check instead of an endless loop.
    for (int frame = 0; earned.runs < 20 && frame < 100'000; ++frame) {
        if (Ads().IsRewardedAdsReady()) Ads().ShowRewardVideo({earned, reward}, Constants::RW_Decor);
        // The sleep gives real time to the network's thread, and the frames after it let the game
        // take up its answers.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        scene.Wait(0.1f);
    }
    EXPECT_EQ(earned.runs, 20);
    // Quit with answers still on their way.
    Ads().ShowInterstitialAd({}, Constants::FA_AdBreak, true);
}

TEST(AdsOnScreen, ARewardedAdSilencesAndPausesTheGameAndPaysOnlyAtItsEnd) {
    WholeGame game;
    game.Do("bot start");
    Tally earned, failed, showed;
    Ads().onRewardedShowed.Subscribe(showed, [&] { ++showed.runs; });

    Ads().ShowRewardVideo(earned, Constants::RW_FreeCash, failed);
    game.Do("wait 4.5");
    EXPECT_EQ(Scene::Get<Audio>().listenerVolume, 0);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(game.ErrorOf("tap Banner"), HasSubstr("covered"));
    // Closed before its end, the ad counts as shown but as neither earned nor failed: 0, 0, 1. The
    // second ad is left to finish, which brings the totals to 1, 0, 2.
    game.Do("tap Corner/Close\nwait 3");
    EXPECT_THAT((std::array{earned.runs, failed.runs, showed.runs}), ElementsAre(0, 0, 1));

    Ads().ShowRewardVideo(earned, Constants::RW_FreeCash, failed);
    game.Do("wait 6");
    EXPECT_THAT((std::array{earned.runs, failed.runs, showed.runs}), ElementsAre(1, 0, 2));
    EXPECT_EQ(Scene::Get<Audio>().listenerVolume, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(AdsOnScreen, TheBannerObeysNoAdsEvenWhenItLoadsLaterAndOutlivesAReload) {
    WholeGame game({}, {{"CMP", 1}});
    // Set before the game starts, so the banner has to respect it on arrival and not only when the
    // setting changes.
    Refs().gameManager->SetNoAds(true);
    game.Do("bot start");
    EXPECT_FALSE(ReachControl("Banner"));
    Refs().gameManager->SetNoAds(false);
    game.Do("wait 0.1\ntap Banner\ntap Corner/Close\nwait 0.1");
    EXPECT_TRUE(ReachControl("Banner"));

    Refs().saveManager->SaveWorldThisFrame();
    Scene::Current().Reload();
    game.Do("bot start\ntap Banner");
}

TEST(AdsOnScreen, ConsentThatIsRefusedIsAskedForAgainAtTheNextLaunch) {
    WholeGame game({}, {{"FirstSession", 1}});
    // The form counts as up once its Decline button can be reached, not merely once it exists.
    const auto formIsUp = [] { return ReachControl("Answers/Decline").has_value(); };
    ASSERT_TRUE(game.WaitUntil(formIsUp, 10));
    game.Do("wait 0.5\ntap Answers/Decline\nwait 3\nad rewarded");
    EXPECT_EQ(game.State()["lastNativeToast"].String(), "No internet connection!");
    // A refusal stores nothing, and that is why the relaunch below brings the form back.
    EXPECT_FALSE(Prefs().Has("CMP"));

    game.Do("relaunch");
    ASSERT_TRUE(game.WaitUntil(formIsUp, 10));
    game.Do("wait 0.5\ntap Answers/Accept\nrelaunch");
    // Here the wait is meant to run out: four seconds without the form show that the acceptance
    // was remembered.
    EXPECT_FALSE(game.WaitUntil(formIsUp, 4));
    EXPECT_TRUE(Ads().IsRewardedAdsReady());
}

}  // namespace
}  // namespace sl
