/*
 * Shows how clean the current store is, or that a store is on fire. Store changes move the
 * subscription to the new store's clean points, whose changes update the bar; Update watches all
 * stores for fire. ShowState turns the result into a fill, a colour and a label, while FollowDay
 * decides from the day whether the bar is visible.
 */
#include "game/hud/StoreCleanBar.h"

#include "engine/ui/ProgressBar.h"
#include "game/core/DaynightManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"
#include "game/hud/effects/Loops.h"
#include "game/services/RemoteConfigControl.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr float kSpotless = 100, kClean = 80, kFairlyDirty = 60, kDirty = 30;
constexpr Color kYellow = Color::Hex(0xFFEB04);
constexpr Color kOrange = Color::Hex(0xFFA300);
/// Light enough to read on the plate while the fire's glow shows through it.
constexpr Color kAlarm = Color::Hex(0xFFB3AF);
constexpr float kTrackAlpha = 0.25f;

}  // namespace

void StoreCleanBar::Start() {
    StoreDatabase& database = *Refs().storeDatabase;
    database.storeChanged.Subscribe(*this, &StoreCleanBar::OnStoreChanged);
    Tuning().OnFetchDone.Subscribe(*this, &StoreCleanBar::FollowDay);
    FollowDay();
    ShowState();
    // The event reports later changes only, so a store that is already current is passed in by
    // hand.
    if (const Ref<StoreProperties> current = database.GetCurrentStore()) OnStoreChanged(*current);
}

void StoreCleanBar::FollowDay() {
    // A fire shows the bar whatever the day, since the alert is a part of it.
    if (Tuning().isDataFetched)
        bar->SetActive(Refs().daynightManager->days >= Tuning().minDayToGetTrash || fireAlert->ActiveSelf());
}

void StoreCleanBar::OnStoreChanged(StoreProperties& entered) {
    // Without this, the store just left would go on changing the bar.
    if (store) store->storeCleanPoint.OnValueChanged.Unsubscribe(*this);
    store = entered;
    entered.storeCleanPoint.OnValueChanged.Subscribe(*this, &StoreCleanBar::OnCleanPointChanged);
    // Shows the new store's value now instead of waiting for its next change.
    OnCleanPointChanged(entered.storeCleanPoint.Value());
}

void StoreCleanBar::OnCleanPointChanged(float value) {
    cleanPoint = value;
    if (value < kSpotless) {
        bar->SetActive(true);
        // Has the last word once the remote settings are there: before minDayToGetTrash it hides
        // the bar again unless there is a fire. Until they arrive it does nothing, and the bar
        // stays up for any value below 100.
        FollowDay();
    }
    ShowState();
}

void StoreCleanBar::Update() {
    const bool burning =
        std::ranges::any_of(Refs().storeDatabase->allStores, [](const auto& any) { return !any->burning.empty(); });
    // The alert object doubles as the remembered state, so the work below runs only when a fire
    // starts or the last one ends.
    if (burning == fireAlert->ActiveSelf()) return;
    // Must precede ShowState, which reads the alert to choose between fire and cleanliness.
    fireAlert->SetActive(burning);
    if (burning) bar->SetActive(true);
    ShowState();
}

void StoreCleanBar::ShowState() {
    progressBar->SetValue(Clamp01(cleanPoint / kSpotless));
    // Fire outranks any clean value, so this test comes first.
    if (fireAlert->ActiveSelf()) return Show(kAlarm, Strings().onFireState, true);
    // The limits are tested downwards and each belongs to the better state: 80 is green, 79 and 60
    // yellow, 59 and 30 orange, and 29 falls through to the last line.
    if (cleanPoint >= kClean) return Show(kGreen, Strings().cleanState, false);
    if (cleanPoint >= kFairlyDirty) return Show(kYellow, Strings().fairlyDirtyState, true);
    if (cleanPoint >= kDirty) return Show(kOrange, Strings().dirtyState, true);
    Show(kAlarm, Strings().veryDirtyState, true);
}

void StoreCleanBar::Show(Color color, const LocalizedString& state, bool jiggles) {
    icon->SetColor(color);
    fg->SetColor(color);
    // The track takes the same colour at a quarter of full opacity, so the filled part stands out
    // against it.
    bg->SetColor(color.WithAlpha(kTrackAlpha));
    status->SetColor(color);
    status->Bind(state);
    statusJiggle->SetEnabled(jiggles);
}

}  // namespace sl
