/*
 * Ties the ad banner to the no-ads flag and shows the start-up popups one after another. Start
 * launches IE_StartUp, which waits for LoadingPanel to set `loaded` and then watches the popups'
 * objects, going on when one turns inactive.
 */
#include "game/core/GameManager.h"

#include "game/computer/DaySumaryPanel.h"
#include "game/core/LoadingPanel.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/UIManager.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/DaysAndSessionsCounter.h"
#include "game/services/RateBox.h"
#include "game/services/TrackerManager.h"

namespace sl {
namespace {

constexpr float kPopupDelay = 0.5f;

}  // namespace

void GameManager::SetNoAds(bool isNoAds) {
    noAds = isNoAds;
    noAds ? AdsManagerAdmob::instance->HideBanner() : AdsManagerAdmob::instance->ShowBanner();
}

void GameManager::Start() {
    TrackerManager::instance->TrackSessionStart();
    StartRoutine(IE_StartUp());
}

Routine GameManager::IE_StartUp() {
    co_await Until([] { return Refs().loadingPanel->loaded; });
    co_await Seconds(kPopupDelay);
    Refs().uiManager->daySummaryPanel->StartTracking();
    // A first session ends here, so neither the rating box nor the popups after it appear until
    // the second.
    if (DaysAndSessionsCounter::instance->sessions < 2) co_return;

    Refs().uiManager->rateBox->OpenRateBox();
    // Closing is noticed only through the active flag, so whatever dismisses the box has to
    // deactivate this very object.
    co_await Until([] { return !Refs().uiManager->rateBox->gameObject->ActiveSelf(); });
    if (!Refs().saveManager->dataConverted) {
        Refs().dataConvertInfo->SetActive(true);
        co_await Until([] { return !Refs().dataConvertInfo->ActiveSelf(); });
    }
    if (Refs().saveManager->isFirstSessionThisVersion) Refs().uiManager->whatsNew->SetActive(true);
}

}  // namespace sl
