/*
 * Flips a store between open and closed and turns the board to match. Taps, the developer key and
 * SetStoreOpen all lead to ToggleStore, which updates the store, raises onStoreOpen and counts
 * towards the next interstitial.
 */
#include "game/world/StoreBoard.h"

#include "engine/scene/Input.h"
#include "engine/scene/Tween.h"
#include "game/core/AudioManager.h"
#include "game/core/DeveloperKeys.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/ChangeStoreName.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr float kTurnSeconds = 0.5f;

}  // namespace

void StoreBoard::SetStoreOpen(bool isOpen) {
    if (isOpen != isStoreOpen) ToggleStore();
}

void StoreBoard::OnTapped() {
    Interactable::OnTapped();
    AudioManager& audio = *Refs().audioManager;
    audio.PlayOneShot(audio.dingSound, transform->Position());
    ToggleStore();
}

void StoreBoard::OnStart() {
    Interactable::OnStart();
    startingRotation = transform->Yaw();
}

void StoreBoard::Update() {
    if (DeveloperPressed(Key::Q)) ToggleStore();
}

void StoreBoard::ToggleStore() {
    if (store->cashierTables.empty()) return ShowWarning(Strings().noCashierTable);
    isStoreOpen = !isStoreOpen;
    // Set before the event, so that listeners reading isOpened find the new state.
    store->isOpened = isStoreOpen;
    store->onStoreOpen.Raise(isStoreOpen);
    // Both poses are measured from the starting yaw, so repeated toggles do not add up: from 90,
    // open is 270 and closed is 90 again.
    TweenRotate(*transform, Euler(0, startingRotation + (isStoreOpen ? 180 : 0), 0), kTurnSeconds);
    // A tuned interval of 0 or less switches these interstitials off, as it does those of the checkout.
    const int interval = Tuning().openCloseStoreInterInterval;
    // With an interval of 3, every third toggle shows the ad and the count starts over.
    if (interval <= 0 || ++count < interval) return;
    count = 0;
    AdsManagerAdmob::instance->ShowInterstitialAd({}, Constants::FA_OpenCloseStore);
}

void StoreName::OnTapped() {
    Interactable::OnTapped();
    Refs().changeStoreName->Open();
}

void StoreName::ShowHint() {
    Refs().uiManager->ShowInteractHint(Strings().storeNameString);
}

}  // namespace sl
