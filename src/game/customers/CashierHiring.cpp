/*
 * Offers cashiers for hire outside a store, for cash or a rewarded ad. The manager shows the
 * applicants while the level is high enough and a cashier is wanted. A tap checks the need again,
 * then leads to Hire, either directly or as the ad's callback, and Hire registers a cashier with
 * the applicant's store.
 */
#include "game/customers/CashierHiring.h"

#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierNPC.h"
#include "game/customers/CashierTable.h"
#include "game/hud/Notification.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr float kWorkUnitsForCash = 5;

}  // namespace

bool CashierWanted() {
    const Ref<StoreProperties> current = Refs().storeDatabase->GetCurrentStore();
    return current && current->CheckForCashier();
}

// With the default unit of 300, an ad buys 300 seconds of work and cash buys 1500.
float CashierNPCEnabler::WorkSeconds() const {
    return isAds ? workUnitLength : workUnitLength * kWorkUnitsForCash;
}

void CashierNPCEnabler::OnTapped() {
    Interactable::OnTapped();
    if (!CashierWanted()) return;
    if (isAds) {
        return AdsManagerAdmob::instance->ShowRewardVideo({*this, &CashierNPCEnabler::Hire},
                                                          Constants::RW_HireCashierOutside);
    }
    if (Refs().storeDatabase->cash < cashCost) return ShowWarning(Strings().notEnoughMoney);
    Hire();
    Refs().storeDatabase->AddCash(-cashCost, "PurchaseCashierOutside");
}

void CashierNPCEnabler::Hire() {
    ShowSuccess(Strings().servicePurchased);
    store->RegisterCashier(WorkSeconds(), wardrobe->Worn());
}

void CashierNPCEnabler::OnOnDisable() {
    Interactable::OnOnDisable();
    Highlight(false);
}

// Passes itself on as the callback, so each clip is followed by another random pick.
void CashierNPCEnabler::PlayAnim() {
    animator->Play(*Random().Pick(anims), {*this, &CashierNPCEnabler::PlayAnim});
}

// Applicants change along with the tables' cashiers because Hire hands the uniform an applicant is
// wearing to the store.
void CashierHiringManager::UpdateSkin(int skin) {
    for (const Ref<CashierTable>& table : store->cashierTables) table->SetCashierVisual(skin);
    for (const Ref<CashierNPCEnabler>& applicant : hiringList) applicant->wardrobe->Wear(skin);
}

void CashierHiringManager::Update() {
    const bool shown = Refs().storeDatabase->storeLevel >= Tuning().cashierMinLevel && CashierWanted();
    for (const Ref<CashierNPCEnabler>& applicant : hiringList) applicant->gameObject->SetActive(shown);
}

}  // namespace sl
