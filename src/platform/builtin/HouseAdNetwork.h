#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "platform/AdNetwork.h"
#include "platform/builtin/Worker.h"

namespace sl {

/// Advertises the shop's own brands on the ServiceScreens, and needs no network to do so.
class HouseAdNetwork final : public AdNetwork, public Object {
public:
    /// At once, the answers reach the game on a known frame, which a replay needs.
    enum class Answers { AtOnce, FromOwnThread };
    enum class Supply { Ready, NoFill, FailsToShow };

    explicit HouseAdNetwork(Answers answers = Answers::AtOnce);

    Supply supply = Supply::Ready;

    void Initialize(std::function<void(std::vector<std::string>)> done) override;
    void Load(AdFormat format, const std::string& unit, std::function<void(Loaded)> done) override;
    std::unique_ptr<BannerView> LoadBanner(const std::string& unit, BannerView::Listener listener) override;
    void UpdateConsentInfo(std::function<void(bool)> done) override;
    void ShowConsentFormIfRequired(std::function<void(bool)> done) override;
    bool CanRequestAds() const override { return consented; }

private:
    class Ad;
    class Banner;

    template <class Fn, class... Args>
    void Answer(const Fn& listener, Args... args);

    bool consented = false;
    bool showing = false;
    std::optional<Worker> worker;
};

}  // namespace sl
