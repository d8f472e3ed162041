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

const Command kAd{"ad", "interstitial|rewarded", RequestAd};
const Hurdle kRating{[](Playtest& test) { return TryTap(test, "RateBox/Window/Header/Close"); }};
const Hurdle kConsent{[](Playtest& test) { return TryTap(test, "Answers/Accept"); }};
const Hurdle kFullScreenAd{[](Playtest& test) { return TryTap(test, "Corner/Close"); }};

}  // namespace
}  // namespace sl
