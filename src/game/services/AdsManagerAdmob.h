#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/Constants.h"

namespace sl {

class BannerView;
class FullScreenAd;
enum class AdFormat;

/// Keeps an ad of each format loaded, paces the interstitials and reports every step. It outlives a reload.
class AdsManagerAdmob final : public Component {
public:
    static inline Ref<AdsManagerAdmob> instance;

    /// Raised when an ad that was shown has closed.
    Event<> onIntertitialShowed;
    Event<> onRewardedShowed;

    AdsManagerAdmob();
    ~AdsManagerAdmob() override;

    /// `closeAction` runs exactly once: when the ad has gone, or at once when none is shown.
    void ShowInterstitialAd(Callback<> closeAction, const std::string& position, bool ignore_ads_interval = false);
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
    void Awake() override;
};

}  // namespace sl
