/*
 * Turns play into attribution events. Ad counts kept in preferences and the session count are
 * compared with milestone lists, and a match goes out through Attribute, which sends nothing for a
 * name that has no configured token. CheckTimePush gathers seconds in timeRun and empties them
 * into an event on the hour, on pause and on quitting.
 */
#include "game/services/TrackingEvent.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/services/Constants.h"
#include "game/services/DaysAndSessionsCounter.h"
#include "platform/Platform.h"

namespace sl {
namespace {

constexpr int kNewPlayerDays = 7;
constexpr int kLaunchMilestones[] = {3, 5, 6, 7, 8, 9, 10, 15, 20};
constexpr int kInterstitialMilestones[] = {5, 10, 15, 20, 25, 30, 35, 40};
constexpr int kRewardMilestones[] = {1, 2, 3, 4, 5, 10, 15, 20};
constexpr int kSecondsPerReport = 3600;

// The new count is stored whether or not it is a milestone. With the reward list, a stored 4
// becomes 5 and sends "reward5"; the next call stores 6 and sends nothing.
void Count(const char* key, std::span<const int> milestones, const char* event) {
    const int count = Prefs().GetCount(key) + 1;
    Prefs().SetInt(key, count);
    if (std::ranges::count(milestones, count)) Attribute(event + std::to_string(count));
}

}  // namespace

void Attribute(const std::string& name, const Attribution::Parameters& partnerParameters) {
    const auto& tokens = Host().config.attributionTokens;
    const auto token = tokens.find(name);
    if (token != tokens.end()) Host().attribution->TrackEvent(token->second, partnerParameters);
}

void TrackingEvent::Awake() {
    if (!instance) instance = this;
}

void TrackingEvent::CountFullAds() {
    Count(Constants::CPA_COUNT_FULLADS, kInterstitialMilestones, "interstitial");
}

void TrackingEvent::CountRewardAds() {
    Count(Constants::CPA_COUNT_REWARDADS, kRewardMilestones, "reward");
}

void TrackingEvent::CountSession() {
    const DaysAndSessionsCounter& counter = *DaysAndSessionsCounter::instance;
    // Day 7 still counts as new, day 8 does not.
    if (counter.days > kNewPlayerDays || !std::ranges::count(kLaunchMilestones, counter.todaySession)) return;
    const std::string launch = std::to_string(counter.todaySession);
    const std::string sentKey = saveKey::LaunchMilestoneSent(launch);
    // The flag is kept for each launch number, so meeting the same number again on another day
    // sends nothing.
    if (Prefs().GetInt(sentKey) != 0) return;
    Attribute("session" + launch);
    Prefs().SetInt(sentKey, 1);
    Prefs().Flush();
}

void CheckTimePush::Start() {
    Host().quitting.Subscribe(*this, &CheckTimePush::Push);
    Host().pauseChanged.Subscribe(*this, [this](bool paused) {
        if (paused) Push();
    });
    StartRoutine(IE_Tick());
}

Routine CheckTimePush::IE_Tick() {
    while (true) {
        co_await Seconds(1);
        // Push sets timeRun back to 0, so this equality is met again 3600 ticks later.
        if (++timeRun == kSecondsPerReport) Push();
    }
}

void CheckTimePush::Push() {
    // Reading and zeroing in one step keeps a pause followed by quitting from reporting the same
    // seconds twice.
    if (timeRun > 0) Attribute("engagementTime", {{"engagement_time", std::to_string(std::exchange(timeRun, 0))}});
}

void AdjustSandboxToggle::ToggleSandbox() {
    Host().attribution->sandbox = !Host().attribution->sandbox;
}

void AdjustSandboxToggle::Update() {
    label->SetText(Host().attribution->sandbox ? "Sandbox" : "Production");
}

}  // namespace sl
