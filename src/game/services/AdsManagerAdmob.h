#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/Constants.h"
#include "platform/AdNetwork.h"

namespace sl {

/// Keeps an ad of each format loaded, paces the interstitials and reports every step. It outlives a reload.
class AdsManagerAdmob final : public Component {
public:
    static inline Ref<AdsManagerAdmob> instance;

    /// Raised when an ad that was shown has closed.
    Event<> onIntertitialShowed;
    Event<> onRewardedShowed;

    /// `closeAction` runs exactly once: when the ad has gone, or at once when none is shown.
    void ShowInterstitialAd(Callback<> closeAction, std::string_view position, bool ignore_ads_interval = false);
    /// `succeededAction` runs when the reward is earned, `failedAction` when there is no ad to show. Closing the ad
    /// early runs neither.
    void ShowRewardVideo(Callback<> succeededAction, const std::string& position, Callback<> failedAction = {});
    /// Loaded, and the interval has passed; whether interstitials are on at all is not asked.
    bool IsIntertitialAdsReady() const;
    bool IsRewardedAdsReady() const;
    void HideBanner();
    void ShowBanner();

    /// Starts the network. For the consent gate alone.
    void InitAdmob();

private:
    /// One full-screen format.
    struct Slot {
        AdFormat format;
        std::string unit;
        std::shared_ptr<FullScreenAd> ad;
        int retryAttempt = 0;
        /// Where it was last asked for.
        std::string position;

        bool CanShow() const { return ad && ad->CanShow(); }
    };

    void Awake() override;
    /// A listener for the network's thread, which has `action` run on the game's.
    template <class... Args, class Fn>
    std::function<void(Args...)> OnMainThread(Fn action);
    Routine IE_After(float realSeconds, Callback<> action);

    void OnInitialized(const std::vector<std::string>& adapters);
    void Load(Slot& slot);
    void OnLoaded(Slot& slot, const AdNetwork::Loaded& result);
    /// With the handlers that both formats share.
    FullScreenAd::Listener ListenerFor(const Slot& slot);
    void OnInterstitialClosed();
    void OnInterstitialFailed(const std::string& error);
    void EndInterstitial();
    void OnRewardEarned();
    void OnRewardedClosed();
    void OnRewardedFailed();
    void StartInterval();
    void LoadBanner();
    void OnBannerLoaded();
    void OnBannerFailed(const std::string& error);

    Slot interstitial{AdFormat::Interstitial};
    Slot rewarded{AdFormat::Rewarded};
    std::unique_ptr<BannerView> bannerView;
    int bannerRetryAttempt = 0;
    Callback<> InterstitialAd_CloseAction;
    Callback<> RewardedAd_SucceededAction;
    Callback<> RewardedAd_FailedAction;
    bool doneAdInterval = true;
    bool started = false;
};

}  // namespace sl
