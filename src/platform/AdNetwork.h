#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// An ad network is called on the game's thread, and calls back on its own: see Mailbox::Forward.

namespace sl {

enum class AdFormat { Interstitial, Rewarded };

/// What an impression earned.
struct AdValue {
    int64_t micros = 0;
    std::string currency;
    std::string precision;
};

/// A loaded interstitial or rewarded ad. It can be shown once, which ends in `closed` or in `failed`.
class FullScreenAd {
public:
    struct Listener {
        std::function<void()> opened;
        std::function<void(AdValue)> paid;
        /// Before `closed`, for a rewarded ad that was watched to its end.
        std::function<void()> rewarded;
        std::function<void()> closed;
        std::function<void(std::string error)> failed;
    };

    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    virtual void Show(Listener listener) = 0;
};

/// A banner along the bottom of the screen, which goes when this does.
class BannerView {
public:
    struct Listener {
        std::function<void()> loaded;
        std::function<void(std::string error)> loadFailed;
        std::function<void(AdValue)> paid;
        std::function<void()> clicked;
        /// What a click opened has been closed.
        std::function<void()> contentClosed;
    };

    virtual ~BannerView() = default;

    virtual void SetVisible(bool visible) = 0;
};

class AdNetwork {
public:
    struct Loaded {
        /// Null when the load failed.
        std::shared_ptr<FullScreenAd> ad;
        std::string error;
    };

    virtual ~AdNetwork() = default;

    /// Answers a line about each source of ads.
    virtual void Initialize(std::function<void(std::vector<std::string>)> done) = 0;
    virtual void Load(AdFormat format, const std::string& unit, std::function<void(Loaded)> done) = 0;
    virtual std::unique_ptr<BannerView> LoadBanner(const std::string& unit, BannerView::Listener listener) = 0;

    // The consent module. Each step answers whether it ended without an error.
    virtual void UpdateConsentInfo(std::function<void(bool)> done) = 0;
    virtual void ShowConsentFormIfRequired(std::function<void(bool)> done) = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace sl
