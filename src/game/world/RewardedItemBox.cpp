#include "game/world/RewardedItemBox.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/Money.h"
#include "game/core/ProductSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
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
    if (!offer.Running() && Constants::CheckInternet()) offer = StartRoutine(IE_SpawnGiftBox());
}

Routine RewardedItemBoxSpawner::IE_SpawnGiftBox() {
    const double due = Time::Now() + spawnInterval;
    // Drawn as the wait begins rather than at its end, so that the carton can be packed meanwhile.
    const ProductSO* product = Random().Pick(productDatas);
    co_await IE_PackAhead(product);
    co_await Seconds(float(due - Time::Now()));
    comingGift->SetActive(true);
    Pickable& gift = DropOff(*std::exchange(comingGift, nullptr), spawnPoint->Position());
    const Ref<GameObject> glow = gift.gameObject->Get<RewardedItemBoxAddOn>()->particle;
    spawnedGiftBox = gift.gameObject->Get<ItemBox>();
    spawnedGiftBox->boxPicked.Subscribe(*this, &RewardedItemBoxSpawner::BoxPicked);
    ShowSuccess(Strings().giftBoxAppeared);
    co_await IE_Countdown(glow->GetInChildren<Text>());
}

Routine RewardedItemBoxSpawner::IE_PackAhead(const ProductSO* product) {
    // One left from a wait that was cut short.
    Destroy(comingGift);
    ProductSO& packed = Refs().storeDatabase->GetProduct(product->serializationKey);
    comingGift = product->boxData.boxSO->Spawn(spawnPoint->Position(), spawnPoint->Rotation());
    comingGift->SetActive(false);
    const Ref<ItemBox> carton = comingGift->Get<ItemBox>();
    carton->canSave = false;
    carton->Fill(packed, 0);
    for (int unit = 0; unit < product->packageSize; ++unit) {
        co_await NextFrame();
        carton->AddUnit();
    }
    co_await NextFrame();
    const Ref<GameObject> glow = Spawn(effect, comingGift);
    comingGift->Add<RewardedItemBoxAddOn>().particle = glow;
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
    offer.Stop();
    spawnedGiftBox = nullptr;
}

}  // namespace sl
