/*
 * Takes the game from launch to the first playable moment. Start disables input and begins
 * IE_Load, which waits for the minimum time, the saved world and the renderer, then hands
 * FinishLoading to the black transition screen. A first session goes through the language picker
 * before StartGame; later sessions go there directly.
 */
#include "game/core/LoadingPanel.h"

#include "engine/core/Recycler.h"
#include "engine/render/RenderWarmth.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/InputManager.h"
#include "game/core/LanguagePanel.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/BlackTransitionScreen.h"
#include "game/hud/UIManager.h"
#include "game/services/TrackerManager.h"
#include "game/world/StoreProperties.h"
#include "platform/Platform.h"

namespace sl {

void LoadingPanel::Start() {
    InputManager::instance->DisableInput(*this, true);
    const Device& device = Host().device;
    version->SetText(fmt::format("Version: {}({})", device.appVersion, device.debugBuild ? "Debug" : "Release"));
    tip->SetText("Tip: " + Random().Pick(Strings().loadingTips).Get());
    StartRoutine(IE_Load());
}

Routine LoadingPanel::IE_Load() {
    co_await Seconds(loadTime);
    // The saved decorations and what the scan of the store installs come late, and have to be prepared too.
    co_await Until([] { return Refs().saveManager->decorationsLoaded && Refs().storeProperties->isStartDone; });
    // The limit counts from here, after the decorations and the store are ready, so the time spent
    // waiting for those does not shorten the warming.
    const double giveUpAt = Time::Now() + kMostWarming;
    co_await Until([giveUpAt] { return Scene::Get<RenderWarmth>().Warm() || Time::Now() >= giveUpAt; });
    Refs().uiManager->blackTransitionScreen->Show({*this, &LoadingPanel::FinishLoading});
}

void LoadingPanel::FinishLoading() {
    TrackerManager::instance->TrackLoadingScreen(Feature_LOADING_SCREEN::ACTION_NAME::_end, float(Time::RealNow()));
    gameObject->SetActive(false);
    Refs().audioManager->gameObject->SetActive(true);
    Recycler::Stock();
    if (!Refs().saveManager->isFirstSession) return StartGame();
    // The callback has to be in place before the picker is shown, as its closing is what starts
    // the game in a first session.
    languagePanel->onClose = {*this, &LoadingPanel::StartGame};
    languagePanel->gameObject->SetActive(true);
}

void LoadingPanel::StartGame() {
    // Without this, closing the picker again later would run StartGame a second time and set the
    // clock back to the opening hour.
    languagePanel->onClose = {};
    menuCam->SetActive(false);
    // GameManager's start-up routine waits for this flag before it offers its popups.
    loaded = true;
    // Releases the hold taken in Start, so the holder must be the same object. Input stays
    // disabled if someone else still holds it.
    InputManager::instance->DisableInput(*this, false);
    Refs().daynightManager->dayNightCycleVipPro->StartDay(DaynightManager::kOpeningHour);
    Refs().daynightManager->UpdateEffect();
}

}  // namespace sl
