/*
 * Keeps one interstitial, one rewarded ad and a banner in supply. InitAdmob starts the network,
 * whose answer triggers the first loads; a failed load is tried again after a growing delay, and a
 * full-screen ad is replaced once it closes or fails to show. Network events pass through
 * OnMainThread before they touch the slots, the stored callbacks or the sound. The doneAdInterval
 * flag spaces out interstitials and is also cleared when a rewarded ad closes.
 */
#include "game/services/AdsManagerAdmob.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "game/core/SceneReferences.h"
#include "game/services/AdReports.h"
#include "game/services/RemoteConfigControl.h"
#include "game/services/TrackingEvent.h"
#include "platform/Platform.h"

namespace sl {
namespace {

constexpr float kBannerDelay = 2;
constexpr float kLongestRetryDelay = 6;

// Callers raise the count first, so attempts begin at 1: the waits are 2, 4 and then 6 seconds, as
// 8 is cut to the limit.
float RetryDelay(int attempt) {
    return std::min(std::exp2(float(attempt)), kLongestRetryDelay);
}

const adReport::Format& Named(AdFormat format) {
    return format == AdFormat::Rewarded ? adReport::kRewarded : adReport::kInterstitial;
}

void SilenceGame(bool silent) {
    Scene::Get<Audio>().listenerVolume = silent ? 0 : 1;
}

// Empties the field before the call, so the action cannot run twice, and one that it stores itself
// while running is not wiped afterwards.
void RunOnce(Callback<>& action) {
    std::exchange(action, {})();
}

}  // namespace

template <class... Args, class Fn>
std::function<void(Args...)> AdsManagerAdmob::OnMainThread(Fn action) {
    return Host().mainThread.Forward(Callback<Args...>(*this, std::move(action)));
}

Routine AdsManagerAdmob::IE_After(float realSeconds, Callback<> action) {
    co_await RealSeconds(realSeconds);
    action();
}

void AdsManagerAdmob::Awake() {
    if (!PublishFirst(*this)) return;
    gameObject->survivesReload = true;
    interstitial.unit = Host().config.interstitialAdUnit;
    rewarded.unit = Host().config.rewardedAdUnit;
}

void AdsManagerAdmob::InitAdmob() {
    // A reload brings a new consent gate to a network that is already running.
    if (std::exchange(started, true)) return;
    Host().ads->Initialize(OnMainThread<std::vector<std::string>>(&AdsManagerAdmob::OnInitialized));
}

void AdsManagerAdmob::OnInitialized(const std::vector<std::string>& adapters) {
    for (const std::string& adapter : adapters) Log::Info("{}", adapter);
    Load(interstitial);
    Load(rewarded);
    StartRoutine(IE_After(kBannerDelay, {*this, &AdsManagerAdmob::LoadBanner}));
}

void AdsManagerAdmob::Load(Slot& slot) {
    // Dropping the old ad first makes CanShow false until the new one arrives, so a used ad is not
    // offered again.
    slot.ad.reset();
    Host().ads->Load(slot.format, slot.unit,
                     OnMainThread<AdNetwork::Loaded>([this, &slot](const auto& result) { OnLoaded(slot, result); }));
    adReport::Requested(Named(slot.format));
}

void AdsManagerAdmob::OnLoaded(Slot& slot, const AdNetwork::Loaded& result) {
    if (result.ad) {
        // The next failure starts again from the shortest delay.
        slot.retryAttempt = 0;
        slot.ad = result.ad;
        return adReport::Loaded(Named(slot.format), slot.unit);
    }
    // The slot stays empty during the wait. Capturing it by reference works because both slots are
    // members of this manager.
    StartRoutine(IE_After(RetryDelay(++slot.retryAttempt), {*this, [this, &slot] { Load(slot); }}));
    if (slot.format == AdFormat::Rewarded) {
        adReport::Failed(adReport::kRewarded, slot.position);
    } else {
        adReport::LoadFailed(adReport::kInterstitial, result.error);
    }
}

// The handlers hold the slot by reference, so they report the position it has when the event
// arrives.
FullScreenAd::Listener AdsManagerAdmob::ListenerFor(const Slot& slot) {
    return {
        .opened = OnMainThread([&slot] {
            SilenceGame(true);
            adReport::Opened(Named(slot.format), slot.position);
        }),
        .paid = OnMainThread<AdValue>(
            [&slot](const AdValue& value) { adReport::Paid(Named(slot.format), slot.unit, value); }),
    };
}

// The wait runs in real seconds from the close of an ad, not from its opening.
void AdsManagerAdmob::StartInterval() {
    doneAdInterval = false;
    StartRoutine(IE_After(float(Tuning().ads_interval), {*this, [this] { doneAdInterval = true; }}));
}

bool AdsManagerAdmob::IsIntertitialAdsReady() const {
    return interstitial.CanShow() && doneAdInterval;
}

void AdsManagerAdmob::ShowInterstitialAd(Callback<> closeAction, std::string_view position, bool ignore_ads_interval) {
    // These refusals, like the interval's below, run the action at once and report nothing; only a
    // loaded ad that cannot show is reported as not ready.
    if (!interstitial.ad || Tuning().fullads_enable == 0 || Constants::NoAds()) return closeAction();
    interstitial.position = position;
    if (!ignore_ads_interval && !doneAdInterval) return closeAction();
    if (!interstitial.CanShow()) {
        closeAction();
        return adReport::NotReady(adReport::kInterstitial, interstitial.position);
    }
    // Cleared before the ad opens, so IsIntertitialAdsReady is false while it is up;
    // EndInterstitial starts the timer that sets it again.
    doneAdInterval = false;
    // Stored before Show, because the closed and failed handlers take the action from this field.
    InterstitialAd_CloseAction = std::move(closeAction);
    FullScreenAd::Listener listener = ListenerFor(interstitial);
    listener.closed = OnMainThread(&AdsManagerAdmob::OnInterstitialClosed);
    listener.failed = OnMainThread<std::string>(&AdsManagerAdmob::OnInterstitialFailed);
    interstitial.ad->Show(std::move(listener));
}

void AdsManagerAdmob::OnInterstitialClosed() {
    // The caller's action runs before the event is raised, so subscribers hear of the close last.
    EndInterstitial();
    TrackingEvent::instance->CountFullAds();
    adReport::Succeeded(adReport::kInterstitial, interstitial.position);
    onIntertitialShowed.Raise();
}

void AdsManagerAdmob::OnInterstitialFailed(const std::string& error) {
    EndInterstitial();
    adReport::ShowFailed(adReport::kInterstitial, interstitial.position, error);
}

// Shared by closing and failing, so either way the caller's action runs, a new ad is requested,
// the interval starts and the sound returns.
void AdsManagerAdmob::EndInterstitial() {
    RunOnce(InterstitialAd_CloseAction);
    Load(interstitial);
    StartInterval();
    SilenceGame(false);
}

bool AdsManagerAdmob::IsRewardedAdsReady() const {
    return rewarded.CanShow();
}

void AdsManagerAdmob::ShowRewardVideo(Callback<> succeededAction, const std::string& position,
                                      Callback<> failedAction) {
    // Asking from RW_FreeCash is reported as "RW_FreeCash_admob". The interval is not checked
    // here, as it limits interstitials only.
    rewarded.position = position + "_admob";
    if (!rewarded.CanShow()) {
        failedAction();
        Host().shell->ShowToast(Constants::NO_INTERNET);
        return adReport::NotReady(adReport::kRewarded, rewarded.position);
    }
    // Both are replaced on every show, so an action left over from an ad closed early cannot run
    // for the next one.
    RewardedAd_SucceededAction = std::move(succeededAction);
    RewardedAd_FailedAction = std::move(failedAction);
    FullScreenAd::Listener listener = ListenerFor(rewarded);
    listener.rewarded = OnMainThread(&AdsManagerAdmob::OnRewardEarned);
    listener.closed = OnMainThread(&AdsManagerAdmob::OnRewardedClosed);
    listener.failed = OnMainThread<std::string>([this](const std::string&) { OnRewardedFailed(); });
    rewarded.ad->Show(std::move(listener));
}

// The ad is still on screen when the reward is earned, so reloading and restoring the sound are
// left to OnRewardedClosed.
void AdsManagerAdmob::OnRewardEarned() {
    RunOnce(RewardedAd_SucceededAction);
    TrackingEvent::instance->CountRewardAds();
    adReport::Succeeded(adReport::kRewarded, rewarded.position);
}

void AdsManagerAdmob::OnRewardedClosed() {
    Load(rewarded);
    StartInterval();
    SilenceGame(false);
    onRewardedShowed.Raise();
}

// No interval starts here, since no ad was seen.
void AdsManagerAdmob::OnRewardedFailed() {
    Load(rewarded);
    RunOnce(RewardedAd_FailedAction);
    SilenceGame(false);
}

void AdsManagerAdmob::LoadBanner() {
    const std::string& unit = Host().config.bannerAdUnit;
    // Destroys the old view before the new one is built; assignment alone would have both alive
    // for a moment.
    bannerView.reset();
    bannerView =
        Host().ads->LoadBanner(unit, {
                                         .loaded = OnMainThread(&AdsManagerAdmob::OnBannerLoaded),
                                         .loadFailed = OnMainThread<std::string>(&AdsManagerAdmob::OnBannerFailed),
                                         .paid = OnMainThread<AdValue>([unit](const AdValue& value) {
                                             // The capture copies the string, so the handler does
                                             // not depend on the local reference.
                                             adReport::Paid(adReport::kBanner, unit, value);
                                         }),
                                         .clicked = OnMainThread(&adReport::BannerClicked),
                                         .contentClosed = OnMainThread(&AdsManagerAdmob::LoadBanner),
                                     });
    adReport::Requested(adReport::kBanner);
}

void AdsManagerAdmob::OnBannerLoaded() {
    // Set on every load, because each reload makes a new view.
    bannerView->SetVisible(!Constants::NoAds());
    adReport::BannerLoaded();
}

void AdsManagerAdmob::OnBannerFailed(const std::string& error) {
    StartRoutine(IE_After(RetryDelay(++bannerRetryAttempt), {*this, &AdsManagerAdmob::LoadBanner}));
    adReport::LoadFailed(adReport::kBanner, error);
}

void AdsManagerAdmob::HideBanner() {
    // There is no view until the first banner load, which follows the network's start by
    // kBannerDelay.
    if (bannerView) bannerView->SetVisible(false);
}

void AdsManagerAdmob::ShowBanner() {
    if (bannerView) bannerView->SetVisible(true);
}

}  // namespace sl
