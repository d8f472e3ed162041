/*
 * Offers a random product's carton after each interval and lets the player keep it in return for a
 * rewarded ad. The spawner's routine waits, drops the carton, attaches the add-on and counts down.
 * Both classes listen to the carton's boxPicked event, so one pick-up starts the ad and ends the
 * countdown.
 */
#include "game/world/RewardedItemBox.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/Money.h"
#include "game/hud/Notification.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/DropOff.h"
#include "game/world/ItemBox.h"

namespace sl {

void RewardedItemBoxAddOn::Start() {
    gameObject->Get<ItemBox>()->boxPicked.Subscribe(*this, &RewardedItemBoxAddOn::OnPickedUp);
}

bool RewardedItemBoxAddOn::VerifyPick() {
    if (AdsManagerAdmob::instance->IsRewardedAdsReady()) return true;
    ShowWarning(Strings().rewardAdsNotReady);
    return false;
}

void RewardedItemBoxAddOn::OnPickedUp() {
    AdsManagerAdmob::instance->ShowRewardVideo({*this, &RewardedItemBoxAddOn::OnRewarded},
                                               Constants::RW_RewardedItemBox);
}

void RewardedItemBoxAddOn::OnRewarded() {
    // From here on it is an ordinary carton: it may be saved, and the glow and the add-on go.
    gameObject->Get<ItemBox>()->canSave = true;
    Destroy(particle);
    Destroy(*this);
}

void RewardedItemBoxSpawner::Start() {
    spawnInterval = Tuning().rewardItemBoxInterval;
    stayTime = Tuning().rewardItemBoxStayTime;
    offer = StartRoutine(IE_SpawnGiftBox());
}

void RewardedItemBoxSpawner::Update() {
    // A new round starts once the last has run out or been stopped; while there is no internet,
    // later frames try again.
    if (!offer.Running() && Constants::CheckInternet()) offer = StartRoutine(IE_SpawnGiftBox());
}

Routine RewardedItemBoxSpawner::IE_SpawnGiftBox() {
    co_await Seconds(float(spawnInterval));
    Pickable& gift = DropOff(*Random().Pick(productDatas), spawnPoint->Position(), spawnPoint->Rotation());
    gift.canSave = false;
    const Ref<GameObject> glow = Spawn(effect, gift.gameObject);
    gift.gameObject->Add<RewardedItemBoxAddOn>().particle = glow;
    spawnedGiftBox = gift.gameObject->Get<ItemBox>();
    spawnedGiftBox->boxPicked.Subscribe(*this, &RewardedItemBoxSpawner::BoxPicked);
    ShowSuccess(Strings().giftBoxAppeared);
    co_await IE_Countdown(glow->GetInChildren<Text>());
}

Routine RewardedItemBoxSpawner::IE_Countdown(Ref<Text> timerText) {
    // Fire or the garbage collection may get there first.
    for (int left = stayTime - 1; left > 0 && spawnedGiftBox; --left) {
        timerText->SetText(MinutesAndSeconds(left));
        co_await Seconds(1);
    }
    if (spawnedGiftBox) Destroy(spawnedGiftBox->gameObject);
}

void RewardedItemBoxSpawner::BoxPicked(ItemBox& box) {
    box.boxPicked.Unsubscribe(*this);
    // The countdown ends by destroying spawnedGiftBox, which must not happen to a carton in the
    // player's hands. Stopping the offer also lets Update begin the next one.
    offer.Stop();
    spawnedGiftBox = nullptr;
}

}  // namespace sl
