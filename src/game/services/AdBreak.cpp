/*
 * Runs two kinds of interstitial pause. AdBreakManager counts down game time while Counts() allows
 * it, warns the player, then asks AdsManagerAdmob for an ad; closing any full-screen ad starts the
 * count again. AdBreak holds the screen from the moment its object is activated, waits, asks for
 * an ad and deactivates the object.
 */
#include "game/services/AdBreak.h"

#include "game/core/LoadingPanel.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Modal.h"
#include "game/hud/Notification.h"
#include "game/hud/UIManager.h"
#include "game/progression/ObjectiveManager.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr float kWarningSeconds = 3;

}  // namespace

void AdBreakManager::Start() {
    Restart();
    AdsManagerAdmob::instance->onIntertitialShowed.Subscribe(*this, &AdBreakManager::Restart);
    AdsManagerAdmob::instance->onRewardedShowed.Subscribe(*this, &AdBreakManager::Restart);
}

// While this is false the cooldown stands still and keeps what is left of it.
bool AdBreakManager::Counts() const {
    const SceneReferences& refs = Refs();
    if (!refs.player || !refs.loadingPanel->loaded || Constants::NoAds()) return false;
    if (refs.objectiveManager->InTutorial()) return false;
    const Ref<StoreProperties> store = refs.storeDatabase->GetCurrentStore();
    return !store || !store->CheckForCashier();
}

void AdBreakManager::Update() {
    if (!Counts()) return;
    cooldown -= Time::Delta();
    // With no ad ready the cooldown stays below zero, so the break begins on the first counted
    // frame that has one.
    if (cooldown > 0 || isAdBreakActive) return;
    // A busy player puts the break off by a few seconds instead of a whole cooldown.
    if (Refs().player->interacting) {
        cooldown = float(Random().Range(1, 5));
    } else if (AdsManagerAdmob::instance->IsIntertitialAdsReady()) {
        StartRoutine(IE_AdBreak());
    }
}

Routine AdBreakManager::IE_AdBreak() {
    isAdBreakActive = true;
    Refs().uiManager->notification->ShowNotification(Strings().timeForAdBreak, kWhite, true, kWarningSeconds);
    co_await Seconds(kWarningSeconds);
    // EndAdBreak also runs when the ad is refused; without that the flag would stay set and no
    // later break could start.
    AdsManagerAdmob::instance->ShowInterstitialAd({*this, &AdBreakManager::EndAdBreak}, Constants::FA_AdBreak);
}

void AdBreakManager::EndAdBreak() {
    isAdBreakActive = false;
    Restart();
}

void AdBreakManager::Restart() {
    cooldown = float(Tuning().adBreakCooldown);
}

void AdBreak::OnEnable() {
    TakeScreen(*this, kDialog);
    StartRoutine(IE_Pause());
}

void AdBreak::OnDisable() {
    ReleaseScreen(*this);
}

Routine AdBreak::IE_Pause() {
    co_await Seconds(delayTime);
    AdsManagerAdmob::instance->ShowInterstitialAd({}, Constants::FA_LeaveCheckout);
    gameObject->SetActive(false);
}

}  // namespace sl
