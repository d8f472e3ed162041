/*
 * Copies the cycle's time to the HUD and runs the shop's night. The clock advances only while a
 * store is open and time is not paused. Once it is night and the customers are gone, the summary
 * button is shown and its click raised; the summary reopens the store, and NextDay moves on to
 * 6:00. Two flags keep this from repeating until daylight or NextDay resets them. The cycle holds
 * the real time, and the fields here follow it in Update.
 */
#include "game/core/DaynightManager.h"

#include "engine/ui/Button.h"
#include "game/core/DayNightCycleVipPro.h"
#include "game/core/GameManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/BlackTransitionScreen.h"
#include "game/hud/UIManager.h"
#include "game/services/RateBox.h"
#include "game/services/RemoteConfigControl.h"
#include "game/services/TrackerManager.h"
#include "game/world/StoreProperties.h"

namespace sl {

namespace {

constexpr int kMinutesPerHour = 60;
/// The label moves in steps of this many minutes.
constexpr int kShownMinuteStep = 5;

bool StoreIsOpen() {
    // Without a current store the answer is closed, which also stops the clock through Update.
    const Ref<StoreProperties> store = Refs().storeDatabase->GetCurrentStore();
    return store && store->isOpened;
}

void SetStoreOpen(bool open) {
    if (const Ref<StoreProperties> store = Refs().storeDatabase->GetCurrentStore()) store->SetStoreOpen(open);
}

Color Evaluate(const std::vector<Color>& gradient, float t) {
    // With five colors, t = 0.3 gives place 1.2, a fifth of the way from color 1 to color 2. At t
    // = 1 both indices are the last one. At least one color is needed.
    const float place = Clamp01(t) * float(gradient.size() - 1);
    return Lerp(gradient.at(size_t(place)), gradient.at(size_t(std::ceil(place))), glm::fract(place));
}

}  // namespace

int DaynightManager::Days() const {
    return dayNightCycleVipPro->day;
}

void DaynightManager::SetDays(int day) {
    days = dayNightCycleVipPro->day = day;
}

void DaynightManager::Start() {
    SetDayTimeUI();
    UpdateEffect();
    dayNightCycleVipPro->dayChange.Subscribe(*this, &DaynightManager::DayChange);
}

void DaynightManager::DayChange() {
    const int interval = Tuning().rateDayInterval;
    // An interval of 0 turns the rate box off and has to be tested before the modulo; 3 opens it
    // on days 3, 6 and 9.
    if (interval != 0 && dayNightCycleVipPro->day % interval == 0) Refs().uiManager->rateBox->OpenRateBox();
}

void DaynightManager::Update() {
    DayNightCycleVipPro& cycle = *dayNightCycleVipPro;
    cycle.updateTime = !pauseTime && StoreIsOpen();
    const int hourBefore = hours, dayBefore = days;
    hours = int(cycle.hour);
    minutes = int((cycle.hour - float(hours)) * kMinutesPerHour);
    days = cycle.day;

    if (IsNight()) {
        UpdateNight();
    } else {
        Refs().uiManager->skipToMorningPanel->SetActive(false);
        // Also for the player who let the night run out.
        daySummaryShown = daySummaryBtnShown = false;
    }

    // A jump from 21:00 to 06:00 leaves the minute as it was.
    const bool moved = minutes != currentShowingMinute || hours != hourBefore || days != dayBefore;
    if (minutes % kShownMinuteStep == 0 && moved) {
        currentShowingMinute = minutes;
        SetDayTimeUI();
        UpdateEffect();
    }
}

void DaynightManager::UpdateNight() {
    const UIManager& ui = *Refs().uiManager;
    const GameObject& summaryButton = *ui.daySummaryBtn->gameObject;
    if (Refs().gameManager->customers.empty()) {
        if (!summaryButton.ActiveInHierarchy() && !daySummaryShown && !daySummaryBtnShown) ShowDaySummaryBtn();
        // Asked again because the button may have appeared just above.
        ui.skipToMorningPanel->SetActive(!summaryButton.ActiveInHierarchy());
    }

    // A closed store stops the clock, so the night waits in its first hour until the summary has
    // been seen and DaySummaryShown opens the store again.
    if (hours == 0 && !daySummaryShown && StoreIsOpen()) SetStoreOpen(false);
}

void DaynightManager::ShowDaySummaryBtn() {
    Button& button = *Refs().uiManager->daySummaryBtn;
    button.gameObject->SetActive(true);
    button.clicked.Raise();
    daySummaryBtnShown = true;
}

void DaynightManager::DaySummaryShown(int day) {
    SetStoreOpen(true);
    TrackerManager::instance->TrackDayStatus(day, 0);
    daySummaryShown = true;
}

void DaynightManager::NextDay() {
    DayNightCycleVipPro& cycle = *dayNightCycleVipPro;
    // After midnight the day has already grown. The cycle is asked, since `hours` may be a step behind it.
    if (cycle.hour >= kOpeningHour) {
        // At 22:00 on day 3 this makes it day 4; at 1:00 the rollover has already made it 4, and
        // the block is skipped.
        ++cycle.day;
        cycle.dayChange.Raise();
    }
    cycle.StartDay(kOpeningHour);
    // The bar reads the cycle and is right at once, while the label uses the copied fields and
    // follows in Update.
    UpdateEffect();
    daySummaryShown = daySummaryBtnShown = false;
    SetStoreOpen(true);
    TrackerManager::instance->TrackDayStatus(cycle.day, kOpeningHour);
}

void DaynightManager::NextDayWithTransition() {
    const auto skip = [this] {
        // Morning may have come by itself while the shutter closed, and skipping then would lose a whole day.
        if (IsNight()) NextDay();
    };
    Refs().uiManager->blackTransitionScreen->Show({*this, skip});
}

void DaynightManager::SetDayTimeUI() {
    Refs().uiManager->time->SetArguments(fmt::format(" {:02} | {:02}:{:02}", days, hours, minutes));
}

void DaynightManager::UpdateEffect() {
    // At 6:00 this is 0.25: a quarter of the bar is filled, and the same share picks the color of
    // its first child.
    const float progress = dayNightCycleVipPro->hour / DayNightCycleVipPro::kHoursPerDay;
    Image& bar = *Refs().uiManager->timeBoxEffect;
    bar.SetFill(progress);
    bar.gameObject->Children().at(0)->Get<Image>()->SetColor(Evaluate(timeBarColor, progress));
}

}  // namespace sl
