#include "engine/ui/Inspection.h"
#include "game/services/AdsManagerAdmob.h"
#include "playtest/Fingers.h"

namespace sl {
namespace {

/// Asks for an ad as any placement would, but with nothing to gain by it.
void RequestAd(Playtest& test, Arguments& args, Json&) {
    if (args.OneOf({"interstitial", "rewarded"}) == 0) {
        AdsManagerAdmob::instance->ShowInterstitialAd({}, Constants::FA_AdBreak, true);
    } else {
        AdsManagerAdmob::instance->ShowRewardVideo({}, Constants::RW_FreeCash);
    }
    test.Frames();
}

/// An ad with a countdown goes by itself, and may have a reward to pay.
bool CloseBannerPage(Playtest& test) {
    const auto countsDown = [](const VisibleText& text) { return text.object->Path().ends_with("Countdown/Status"); };
    return std::ranges::none_of(VisibleTexts(), countsDown) && TryTap(test, "Ad/Corner/Close");
}

const Command kAd{"ad", "interstitial|rewarded", RequestAd};
/// Three stars: a rating below five leaves the prompt free to come again, as a player who did not rate it would.
const Hurdle kRating{[](Playtest& test) {
    return TryTap(test, "RateBox/Window/Body/SubmitSlot/Submit") || TryTap(test, "RateBox/Window/Body/Stars/Star3");
}};
const Hurdle kBannerPage{CloseBannerPage};
const Hurdle kGiftClaim{[](Playtest& test) { return TryTap(test, "GiftClaim/Window/Body/Buttons/Claim"); }};
const Hurdle kConsent{[](Playtest& test) { return TryTap(test, "Answers/Accept"); }};
const Hurdle kFullScreenAd{[](Playtest& test) { return TryTap(test, "Corner/Close"); }};

}  // namespace
}  // namespace sl
