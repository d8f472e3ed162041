#include "game/progression/Goals.h"

#include "engine/scene/Tween.h"
#include "game/core/ItemSO.h"
#include "game/core/LicenseSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/SectionSO.h"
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

const LocalizedString& PurchaseObjective::Hint() const {
    return Refs().storeDatabase->storeLevel < onSaleFrom ? lockedHint : hint;
}

template <class Goods>
void PurchaseObjective::AwaitPurchase(const std::vector<Goods*>& range) {
    const auto next =
        std::ranges::find_if(range, [](const Goods* goods) { return !Refs().storeDatabase->Owns(goods); });
    if (next == range.end()) return CompleteSoon(*this, Listener());
    onSaleFrom = (*next)->requiredLevel;
    lockedHint.SetArguments(onSaleFrom);
}

void BuyLicense::OnStartObjective() {
    Objective::OnStartObjective();
    StoreDatabase& database = *Refs().storeDatabase;
    AwaitPurchase(database.allLicensesData);
    CompleteOn(database.onLicenseUnlock);
}

void BuySection::OnStartObjective() {
    Objective::OnStartObjective();
    StoreDatabase& database = *Refs().storeDatabase;
    AwaitPurchase(database.allSections);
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
