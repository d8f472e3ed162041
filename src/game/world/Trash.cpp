/*
 * Litter that enters its store's trash list on start and leaves it when cleaned, recycled or
 * destroyed. Age, lying outside the store and a change of day all end in OnClean, which acts once.
 * The store reference must be set, by the dropper or by Deserialize, before OnStart uses it.
 */
#include "game/world/Trash.h"

#include "game/core/AudioManager.h"
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/UIManager.h"
#include "game/world/StoreProperties.h"
#include "game/world/UpkeepRecords.h"

namespace sl {
namespace {

constexpr float kChimeVolume = 0.2f;
constexpr float kBoundaryCheckSeconds = 3;

}  // namespace

void Trash::OnClean() {
    // Update keeps calling this once the time is up, and the boundary routine may call it too, so
    // repeats must do nothing.
    if (std::exchange(isCleaned, true)) return;
    Chime();
    // Before the vanishing, so the store's score recovers at once.
    LeaveStore();
    Vanish();
    TweenSpin(*transform, Normalized(Vec3(1)), 360, kVanishSeconds);
}

std::shared_ptr<InteractableData> Trash::Serialize() const {
    return NewRecord<TrashData>();
}

void Trash::Serialize(InteractableData& data) const {
    Pickable::Serialize(data);
    auto& record = dynamic_cast<TrashData&>(data);
    record.storeID = StoreID(store);
    record.timeToAutoClean = timeToAutoClean;
}

void Trash::Deserialize(const InteractableData& data) {
    Pickable::Deserialize(data);
    const auto& record = dynamic_cast<const TrashData&>(data);
    const auto& stores = Refs().storeDatabase->allStores;
    // An ID outside the list leaves `store` as it was. A piece without a store counts as outside,
    // so the boundary check cleans it unless it is being carried.
    if (record.storeID >= 0 && record.storeID < std::ssize(stores)) store = stores[record.storeID];
    timeToAutoClean = record.timeToAutoClean;
}

void Trash::OnStart() {
    Pickable::OnStart();
    // A piece cleaned before its first frame must not enter the store's list.
    if (isCleaned) return;
    if (!std::exchange(Refs().saveManager->cleaningTutShown, true)) Refs().uiManager->cleanNoti->SetActive(true);
    Chime();
    if (store) store->AddTrash(this);
    Refs().daynightManager->dayNightCycleVipPro->dayChange.Subscribe(*this, &Trash::DayChange);
    StartRoutine(IE_CheckBoundary());
}

void Trash::OnOnDestroy() {
    Pickable::OnOnDestroy();
    if (SceneStands()) LeaveStore();
}

void Trash::Update() {
    timeToAutoClean -= Time::Delta();
    if (timeToAutoClean <= 0) OnClean();
}

// A carried piece is not judged until it is put down, so it may cross the boundary in the player's
// hands.
Routine Trash::IE_CheckBoundary() {
    while (isPicking || IsInStore()) co_await Seconds(kBoundaryCheckSeconds);
    OnClean();
}

void Trash::DayChange() {
    if (isPicking) return;
    if (!IsInStore()) return OnClean();
    // Litter still inside when the day changes is kept, but marked.
    Highlight(true, kAlertColor);
}

bool Trash::IsInStore() const {
    return store && store->IsInBoundary(transform->Position());
}

void Trash::LeaveStore() {
    if (store) store->RemoveTrash(this);
    // Makes a second call harmless, as when a cleaned piece is later destroyed.
    store = nullptr;
}

void Trash::Chime() const {
    Refs().audioManager->PlayOneShot(Refs().audioManager->notiSoundInfo, transform->Position(), kChimeVolume);
}

}  // namespace sl
