#include "game/progression/Goals.h"

#include "engine/scene/Tween.h"
#include "game/core/ItemSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/progression/ObjectiveManager.h"
#include "game/world/Deliverer.h"

namespace sl {

namespace {

/// Long enough to read a goal that is met before it starts.
constexpr float kAlreadyMetSeconds = 1;

void CompleteSoon(Objective& goal, Object& listener) {
    CallAfter(listener, kAlreadyMetSeconds, [&goal] { goal.OnCompleteObjective(); });
}

}  // namespace

void CountingObjective::OnStartObjective() {
    Objective::OnStartObjective();
    count = Refs().objectiveManager->CurrentProgress();
    Describe(count, target);
}

void CountingObjective::Count() {
    Describe(++count, target);
    Refs().objectiveManager->UpdateProgress(count);
    if (count >= target) OnCompleteObjective();
}

void CountingObjective::CountDeliveries(ItemType type) {
    Refs().deliverer->delivered.Subscribe(Listener(), [this, type](ItemType arrived) {
        if (arrived == type) Count();
    });
}

void CheckoutProcess::OnStartObjective() {
    CountingObjective::OnStartObjective();
    OnEveryPayment([this] { Count(); });
}

void OrderAProduct::OnStartObjective() {
    CountingObjective::OnStartObjective();
    CountDeliveries(ItemType::Product);
}

void OrderFurniture::OnStartObjective() {
    CountingObjective::OnStartObjective();
    CountDeliveries(ItemType::Furniture);
    if (lesson) lesson->SetActive(true);
}

void OrderFurniture::Stop() {
    CountingObjective::Stop();
    Destroy(lesson);
}

void ReachStoreLevelObjective::OnStartObjective() {
    Objective::OnStartObjective();
    Describe(requiredStoreLevel);
    StoreDatabase& database = *Refs().storeDatabase;
    if (database.storeLevel >= requiredStoreLevel) CompleteSoon(*this, Listener());
    database.onLevelUpdate.Subscribe(Listener(), [this](int level, int) {
        if (level >= requiredStoreLevel) OnCompleteObjective();
    });
}

void BuyLicense::OnStartObjective() {
    Objective::OnStartObjective();
    StoreDatabase& database = *Refs().storeDatabase;
    if (database.licensesUnlocked.size() >= database.allLicensesData.size()) CompleteSoon(*this, Listener());
    CompleteOn(database.onLicenseUnlock);
}

void BuySection::OnStartObjective() {
    Objective::OnStartObjective();
    StoreDatabase& database = *Refs().storeDatabase;
    if (database.sectionsUnlocked.size() >= database.allSections.size()) CompleteSoon(*this, Listener());
    CompleteOn(database.onSectionUnlock);
}

void UseGarbageCollection::OnStartObjective() {
    Objective::OnStartObjective();
    CompleteOn(Refs().globalEvent->onUsingGarbageCollection);
}

void UseHireCashier::OnStartObjective() {
    Objective::OnStartObjective();
    CompleteOn(Refs().globalEvent->onUsingHireCashier);
}

}  // namespace sl
