#pragma once

#include <string>

#include "platform/AdNetwork.h"

/// What the ad service tells analytics and attribution about each step.
namespace sl::adReport {

/// One format, as each service knows it.
struct Format {
    const char* analyticsName;
    const char* revenueName;
    const char* attributionName;
};

inline constexpr Format kInterstitial{"inter", "Interstitial", "_force_ads"};
inline constexpr Format kRewarded{"reward_ads", "Rewarded_Video", "_ads_reward"};
inline constexpr Format kBanner{"banner", "Banner", nullptr};

void Requested(const Format& format);
void Loaded(const Format& format, const std::string& unit);
void LoadFailed(const Format& format, const std::string& error);
void Opened(const Format& format, const std::string& placement);
void NotReady(const Format& format, const std::string& placement);
void ShowFailed(const Format& format, const std::string& placement, const std::string& error);
void BannerLoaded();
void BannerClicked();
void Paid(const Format& format, const std::string& unit, const AdValue& value);

// These two go to attribution alone.
void Succeeded(const Format& format, const std::string& placement);
void Failed(const Format& format, const std::string& placement, bool online = true);

}  // namespace sl::adReport
