/*
 * Opens and closes the computer's screen and keeps its selected top-level tab. Open shows the
 * panel and may click a tab; the click comes back through SelectTab, which deselects the old tab
 * before it records the new one. Close hands the computer back through LeavePC.
 */
#include "game/computer/PCScreenManager.h"

#include "game/computer/Tabs.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/InfoBar.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"
#include "game/world/PC.h"
#include "game/world/StoreProperties.h"

namespace sl {

// With no tab forced, the one selected last time stays. selectOnOpen is true only around the
// forced clicks, so the outgoing tab's marker goes in 0 seconds.
void PCScreenManager::Open(Ref<PC> computer, bool forceBank, bool forceDecor) {
    SetOpen(true);
    Refs().uiManager->infoBar->gameObject->SetActive(true);
    pc = computer;
    selectOnOpen = true;
    if (forceBank) SelectBank();
    if (forceDecor) SelectDecor();
    selectOnOpen = false;
}

void PCScreenManager::Close() {
    if (!isOpening) return;
    SetOpen(false);
    if (const Ref<PC> left = std::exchange(pc, nullptr)) left->LeavePC();
}

bool PCScreenManager::SelectTab(TabBtn& tab) {
    if (selectingTab == &tab) return false;
    if (selectingTab) selectingTab->OnDeselect(selectOnOpen);
    selectingTab = tab;
    return true;
}

void PCScreenManager::SelectBank() {
    bankTab->OnClick();
}

void PCScreenManager::SelectDecor() {
    decorTab->OnClick();
}

void PCScreenManager::Start() {
    // SelectTab refuses the tab that selectingTab already holds, so the default is taken out
    // first. Otherwise its click would do nothing and its page would not slide in.
    std::exchange(selectingTab, nullptr)->OnClick();
}

void PCScreenManager::SetOpen(bool open) {
    isOpening = open;
    const InfoBar& bar = *Refs().uiManager->infoBar;
    bar.levelBox->SetActive(!open);
    bar.energyBox->SetActive(!open);
    open ? OpenPanel(*gameObject) : ClosePanel(*gameObject);
}

void RefuseForCash() {
    ShowWarning(Strings().notEnoughMoney);
    Refs().uiManager->pcPanel->SelectBank();
}

void ShopBtn::Open(bool forceBank, bool forceDecor) {
    const Ref<StoreProperties> store = Refs().storeDatabase->GetCurrentStore();
    if (store && store->pc) Refs().uiManager->pcPanel->Open(store->pc.As<PC>(), forceBank, forceDecor);
}

}  // namespace sl
