/*
 * Opens the computer's screen on a tap and marks the player as interacting until LeavePC ends it.
 * Both directions go through SetInUse, which keeps the flag, the shop button and the player's
 * state in step.
 */
#include "game/world/PC.h"

#include "game/computer/PCScreenManager.h"
#include "game/core/AudioManager.h"
#include "game/core/LoadingPanel.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/UIManager.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/Constants.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"

namespace sl {

void PC::OnTapped() {
    Placeable::OnTapped();
    // A tap while it is in use must not open the screen again.
    if (usingPC) return;
    SetInUse(true);
    Refs().uiManager->pcPanel->Open(this);
}

void PC::LeavePC() {
    SetInUse(false);
    if (Refs().loadingPanel->loaded) AdsManagerAdmob::instance->ShowInterstitialAd({}, Constants::FA_LeavePC);
}

void PC::OnRecyled() {
    Placeable::OnRecyled();
    // Picking it up has cleared `store`, so every store is told to search.
    for (const Ref<StoreProperties>& each : Refs().storeDatabase->allStores) each->SearchPC(*this);
}

void PC::ShowHint() {
    Refs().uiManager->ShowInteractHint(Strings().pcString);
}

void PC::SetInUse(bool inUse) {
    usingPC = inUse;
    Refs().uiManager->DisableShopBtn(*this, inUse);
    Refs().player->interacting.Set(*this, inUse);
    AudioManager& audio = *Refs().audioManager;
    audio.PlayOneShot(audio.mouseClickSound, transform->Position());
}

}  // namespace sl
