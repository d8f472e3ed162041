#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace sl {

/// The configuration values, named as in data/config.json. An empty text is one that is not set.
struct Config {
    std::string remoteConfigUrl;
    std::string connectivityUrl;
    std::string cheatPasscode;

    std::string privacyPolicyUrl;
    std::string termsOfServiceUrl;
    std::string contactUrl;
    std::string supportUrl;
    std::string communityUrl;
    std::string reviewUrl;

    std::string interstitialAdUnit;
    std::string rewardedAdUnit;
    std::string bannerAdUnit;

    std::string attributionAppToken;
    /// By the name of the event: "session3", "interstitial5", "reward1", "engagementTime", ...
    std::map<std::string, std::string> attributionTokens;

    /// Takes over the keys that `file` sets. Throws StartupError when it is unreadable or malformed.
    void Overlay(const std::filesystem::path& file);
};

}  // namespace sl
