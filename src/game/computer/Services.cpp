/*
 * Sells help for energy. Each service passes through Charge, which checks the level, takes the
 * energy and reports the outcome; only after it succeeds does the service do its work and raise
 * its global event. The buttons are set again on each update, so they follow the store's level
 * without being told of it.
 */
#include "game/computer/Services.h"

#include "engine/ui/Text.h"
#include "game/computer/ManageLists.h"
#include "game/computer/PCScreenManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierHiring.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/world/ItemBox.h"
#include "game/world/StoreDecorationManager.h"
#include "game/world/StoreProperties.h"

namespace sl {

// The level is checked before any energy is touched. A shortage of energy also turns the screen to
// the bank; too low a level does not.
bool Service::Charge(std::string_view placement) {
    if (!LevelReached()) {
        ShowWarning(Strings().requireHigherStoreLevel);
        return false;
    }
    if (!Refs().storeDatabase->AddEnergy(-price, placement)) {
        ShowWarning(Strings().notEnoughEnergy);
        Refs().uiManager->pcPanel->SelectBank();
        return false;
    }
    ShowSuccess(Strings().servicePurchased);
    Refs().saveManager->SaveWorldThisFrame();
    return true;
}

bool Service::LevelReached() const {
    return Refs().storeDatabase->storeLevel >= requiredLevel;
}

void Service::OnUpdate() {
    purchaseBtn->SetActive(LevelReached());
    locked->SetActive(!LevelReached());
}

void Service::Start() {
    for (const auto& text : {priceText, priceTextLocked}) text->SetText(std::to_string(price));
    serviceRequiredLevel->Bind(LevelText(requiredLevel));
}

void GarbageService::OnPurchaseService() {
    if (!Charge("GarbageService")) return;
    // The loop runs over a copy, so it stays valid even if removing a carton changes the list of
    // spawned objects.
    for (const Ref<Pickable>& object : std::vector(Refs().storeDatabase->spawnedPickables)) {
        const Ref<ItemBox> carton = object.As<ItemBox>();
        if (!carton || !carton->itemList.empty() || carton->isPicking) continue;
        carton->SetLoose(false);
        Destroy(carton->gameObject);
    }
    Refs().globalEvent->onUsingGarbageCollection.Raise();
}

void HireCashierService::OnPurchaseService() {
    // CashierWanted comes first, so that no energy is taken when there is no place for a cashier.
    if (!CashierWanted() || !Charge("CashierService")) return;
    StoreProperties& store = *Refs().storeDatabase->GetCurrentStore();
    store.RegisterCashier(kShiftSeconds, store.storeDecorationManager->uniformDecoration->CurrentIndex());
    Refs().globalEvent->onUsingHireCashier.Raise();
}

// Replaces the base update, since the purchase button has a second condition here. One of the
// three objects shows at a time: locked below the level, then purchase or stopHiringBtn, as
// CashierWanted decides.
void HireCashierService::OnUpdate() {
    locked->SetActive(!LevelReached());
    purchaseBtn->SetActive(LevelReached() && CashierWanted());
    stopHiringBtn->SetActive(LevelReached() && !CashierWanted());
}

}  // namespace sl
