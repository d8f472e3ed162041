/*
 * Turns the time left into a countdown and an energy price, and ends the wait for an ad or for
 * that energy. Both ways meet in Skip, which speeds up the deliverer and records how it was done.
 */
#include "game/computer/DeliveryPanel.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/Money.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Deliverer.h"

namespace sl {
namespace {

constexpr int kSecondsPerEnergy = 10, kHighestCost = 100;
constexpr int kSecondsPerHour = 3600;
constexpr float kPulseScale = 0.8f, kPulseSeconds = 0.2f;

}  // namespace

void DeliveryPanel::UpdateDeliveryTime(float timeLeft) {
    const int seconds = std::max(0, int(timeLeft));
    // The texts are rewritten only when the whole second changes. The initial -1 is never a real
    // value, so the first call always gets through.
    if (std::exchange(shownSeconds, seconds) == seconds) return;
    noti->SetArguments(MinutesAndSeconds(seconds % kSecondsPerHour));
    // A wait of 250 seconds costs 25, and one of 2000 comes to 200 and is capped at 100, unless
    // the tuned minimum is higher.
    const int cost = seconds / kSecondsPerEnergy;
    // The least price holds even above the cap, so a longer wait never costs less.
    energyCost = std::max(Tuning().minEnergyDelivery, std::min(cost, kHighestCost));
    energyCostText->SetText(std::to_string(energyCost));
}

void DeliveryPanel::ShowEffect() {
    TweenScale(*transform, Vec3(kPulseScale), kPulseSeconds);
    // The delay lets the shrinking finish before the panel grows back to full size.
    TweenScale(*transform, Vec3(1), kPulseSeconds).Delay(kPulseSeconds);
}

void DeliveryPanel::SpeedUp(bool isRwAds) {
    if (isRwAds) {
        AdsManagerAdmob::instance->ShowRewardVideo({*this, [this] { Skip(true); }}, Constants::RW_SpeedupDelivery);
    } else if (Refs().storeDatabase->AddEnergy(-energyCost, "SpeedUp")) {
        Skip(false);
    }
}

void DeliveryPanel::Skip(bool isRwAds) {
    Deliverer& deliverer = *Refs().deliverer;
    deliverer.SpeedUp();
    deliverer.skipped = true;
    deliverer.skippedRW = isRwAds;
}

}  // namespace sl
