#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "platform/AdNetwork.h"

namespace sl {

/// Where the built-in services show themselves, above everything of the game's. A scene need not have any: consent
/// then counts as given, and an ad as watched.
class ServiceScreens : public Component {
public:
    static inline Ref<ServiceScreens> instance;

    virtual void ShowToast(const std::string& text) = 0;
    virtual void AskConsent(Callback<bool> answered) = 0;
    /// `closed` is told whether the ad was watched to its end.
    virtual void ShowAd(AdFormat format, Callback<bool> closed) = 0;
    /// A tap on the banner opens a page about what it advertises.
    virtual void ShowBanner(Callback<> tapped, Callback<> pageClosed) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace sl
