/*
 * Plays the part of an ad network without leaving the game. Load and LoadBanner hand out ads
 * according to `supply`, the ads draw themselves through ServiceScreens, and what happens to them
 * goes back to the listeners through Answer. The ads hold a reference to the network and share its
 * `showing` flag, so the network must outlive them.
 */
#include "platform/builtin/HouseAdNetwork.h"

#include "platform/builtin/ServiceScreens.h"

namespace sl {
namespace {

constexpr char kNoFill[] = "No fill";

/// Nobody pays for a house ad.
AdValue Earnings() {
    return {0, "USD", "Precise"};
}

}  // namespace

// An empty listener is skipped. Without a worker the listener runs before this returns, so callers
// set their own state first; with one, it runs later from copies of the arguments.
template <class Fn, class... Args>
void HouseAdNetwork::Answer(const Fn& listener, Args... args) {
    if (!listener) return;
    worker ? worker->Add([listener, args...] { listener(args...); }) : listener(args...);
}

class HouseAdNetwork::Ad final : public FullScreenAd {
public:
    Ad(HouseAdNetwork& owner, AdFormat adFormat) : network(owner), format(adFormat) {}

    bool CanShow() const override { return !used && network.supply != Supply::NoFill; }

    void Show(Listener listener) override {
        // The exchange comes first, so even a refused Show uses the ad up. Under FailsToShow,
        // CanShow still answers true and the failure appears only here.
        if (std::exchange(used, true) || network.showing || network.supply != Supply::Ready) {
            return network.Answer(listener.failed, std::string("The ad could not be shown"));
        }
        network.showing = true;
        network.Answer(listener.opened);
        network.Answer(listener.paid, Earnings());
        // Captures the network and a copy of the listener, not the ad, which may be released while
        // it is on screen. `showing` is cleared before the answers, so that a listener can show
        // another ad at once.
        const auto close = [&owner = network, listener, pays = format == AdFormat::Rewarded](bool watched) {
            owner.showing = false;
            if (pays && watched) owner.Answer(listener.rewarded);
            owner.Answer(listener.closed);
        };
        // With no screens the ad counts as watched: a rewarded one answers opened, paid, rewarded
        // and closed in that order.
        ServiceScreens::instance ? ServiceScreens::instance->ShowAd(format, {network, close}) : close(true);
    }

private:
    HouseAdNetwork& network;
    AdFormat format;
    bool used = false;
};

class HouseAdNetwork::Banner final : public BannerView, public Object {
public:
    Banner(HouseAdNetwork& owner, Listener events)
        : network(owner), listener(std::move(events)), filled(owner.supply == Supply::Ready) {
        // Answered at once, this reaches the listener before LoadBanner has returned the banner. A
        // later change of `supply` does not alter `filled`.
        filled ? network.Answer(listener.loaded) : network.Answer(listener.loadFailed, std::string(kNoFill));
    }
    ~Banner() override { SetVisible(false); }

    void SetVisible(bool show) override {
        if (!filled || std::exchange(visible, show) == show) return;
        // Paid on the first showing only: show, hide and show again earn one impression.
        if (visible && !std::exchange(seen, true)) network.Answer(listener.paid, Earnings());
        const Ref<ServiceScreens> screens = ServiceScreens::instance;
        if (!screens) return;
        if (!visible) return screens->HideBanner();
        screens->ShowBanner({*this, [this] { network.Answer(listener.clicked); }},
                            {*this, [this] { network.Answer(listener.contentClosed); }});
    }

private:
    HouseAdNetwork& network;
    Listener listener;
    bool filled;
    bool visible = false;
    bool seen = false;
};

HouseAdNetwork::HouseAdNetwork(Answers answers) {
    if (answers == Answers::FromOwnThread) worker.emplace();
}

void HouseAdNetwork::Initialize(std::function<void(std::vector<std::string>)> done) {
    Answer(done, std::vector<std::string>{"House ads: ready"});
}

void HouseAdNetwork::Load(AdFormat format, const std::string&, std::function<void(Loaded)> done) {
    // FailsToShow still loads an ad, since only NoFill fails here.
    Answer(done, supply == Supply::NoFill ? Loaded{nullptr, kNoFill} : Loaded{std::make_shared<Ad>(*this, format)});
}

std::unique_ptr<BannerView> HouseAdNetwork::LoadBanner(const std::string&, BannerView::Listener listener) {
    return std::make_unique<Banner>(*this, std::move(listener));
}

void HouseAdNetwork::UpdateConsentInfo(std::function<void(bool)> done) {
    Answer(done, true);
}

void HouseAdNetwork::ShowConsentFormIfRequired(std::function<void(bool)> done) {
    // `done` hears true even when consent is refused, as the step itself went well; the choice is
    // read through CanRequestAds.
    const auto answer = [this, done](bool given) {
        consented = given;
        Answer(done, true);
    };
    // Consent once given is not asked for again, and with no screens to ask on it is taken as
    // given.
    ServiceScreens::instance && !consented ? ServiceScreens::instance->AskConsent({*this, answer}) : answer(true);
}

}  // namespace sl
