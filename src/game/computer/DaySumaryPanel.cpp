/*
 * Gathers the day's cash movements and customers through events, then shows them with the tax when
 * the panel is enabled. Paying, watching the ad and the automatic close all end in Settle, which
 * acts once per showing and starts the fade. After the fade TidyUp clears the counters and gives
 * the screen back, with or without a jump to the next morning. StartTracking must run before the
 * first sale that should count.
 */
#include "game/computer/DaySumaryPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/computer/SetPricePanel.h"
#include "game/core/DaynightManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/Money.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTable.h"
#include "game/hud/BlackTransitionScreen.h"
#include "game/hud/Modal.h"
#include "game/hud/UIManager.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/TrackerManager.h"
#include "game/world/Player.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

constexpr int kFirstTaxDay = 3;
constexpr float kTaxRate = 0.1f;
constexpr float kAutoCloseSeconds = 30;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void DaySumaryPanel::StartTracking() {
    StoreDatabase& database = *Refs().storeDatabase;
    database.cashUpdate.Subscribe(*this, &DaySumaryPanel::TrackCash);
    for (Ref<StoreProperties> store : database.allStores) {
        store->cashierTableUpdate.Subscribe(*this, &DaySumaryPanel::OnCashierTableChange);
    }
    OnCashierTableChange();
    // The opening balance of the first tracked day; TidyUp sets it for the days after.
    yesterdayBalance = database.cash;
}

// Sorts a movement into one of three sums: -20 goes to spending and 20 to revenue, but either goes
// to others when isOther is set.
void DaySumaryPanel::TrackCash(float amount, bool isOther) {
    (isOther ? others : amount > 0 ? revenue : spending) += amount;
}

void DaySumaryPanel::OnCashierTableChange() {
    for (Ref<StoreProperties> store : Refs().storeDatabase->allStores) {
        for (Ref<CashierTable> table : store->cashierTables) {
            // Dropping the old subscription first keeps one per table, however often the tables
            // change. With two, each payment would count as two customers.
            table->paymentSuccess.Unsubscribe(*this);
            table->paymentSuccess.Subscribe(*this, [this] { ++customer; });
        }
    }
}

void DaySumaryPanel::OnEnable() {
    TakeScreen(*this, kPausingFullScreen);
    settled = false;
    auto& group = gameObject->GetOrAdd<CanvasGroup>();
    group.SetAlpha(1);
    group.SetInteractable(true);

    DaynightManager& clock = *Refs().daynightManager;
    // The clock has counted the new day at midnight.
    const int day = clock.hours == 0 ? clock.days - 1 : clock.days;
    clock.DaySummaryShown(day);
    // On day 3 with a revenue of 250 the tax is 25; on day 2 it is 0. Only revenue is taxed, so
    // spending does not lower it.
    tax = day >= kFirstTaxDay ? RoundToCents(kTaxRate * revenue) : 0;
    ShowAccounts(day);
    StartRoutine(IE_AutoClose());
}

void DaySumaryPanel::ShowAccounts(int day) {
    const std::string hint = Strings().tax.With(kFirstTaxDay - day).Get();
    // Once tax applies, the hint loses its bracketed part about the days left. Text without a
    // bracket stays whole, since find then returns npos.
    taxHint->SetText(day >= kFirstTaxDay ? hint.substr(0, hint.find('(')) : hint);
    customerText->SetText(std::to_string(customer));
    dayCountText->SetArguments(day);
    yesterdayBalanceText->SetText(MoneyText(yesterdayBalance));
    // The sum is negative or zero, so it is negated and the sign written by hand.
    spendingText->SetText("-" + MoneyText(-spending));
    revenuesText->SetText("+" + MoneyText(revenue));
    taxText->SetText("-" + MoneyText(tax));
    othersText->SetText("+" + MoneyText(others));
    balanceText->SetText(MoneyText(Refs().storeDatabase->cash - tax));
}

Routine DaySumaryPanel::IE_AutoClose() {
    co_await Seconds(kAutoCloseSeconds);
    NoThanks();
}

void DaySumaryPanel::FreeTax() {
    // The panel can still be settled while the ad is pending. Settle tests the flag again, so the
    // later of the two does nothing.
    if (!settled) AdsManagerAdmob::instance->ShowRewardVideo({*this, [this] { Settle(false); }}, Constants::RW_FreeTax);
}

void DaySumaryPanel::Settle(bool payTax) {
    if (std::exchange(settled, true)) return;
    TakeScreen(*this, kFullScreen);
    // The payment comes before the tracking and TidyUp, so both the reported cash and the next
    // opening balance are net of tax.
    if (payTax) Refs().storeDatabase->AddCash(-tax, "Tax", false, true);
    TrackerManager::instance->TrackSoftCurrencyEndDay(Refs().storeDatabase->cash);
    StartRoutine(IE_Close());
}

Routine DaySumaryPanel::IE_Close() {
    const Ref<CanvasGroup> group = gameObject->Get<CanvasGroup>();
    // Blocks further presses during the fade.
    group->SetInteractable(false);
    TweenAlpha(*group, 0, kFadeSeconds).Unscaled();
    co_await RealSeconds(kFadeSeconds);
    if (!skipToMorning->IsOn()) {
        CallAfter(*this, kFadeSeconds, &DaySumaryPanel::EnableFirstPersonCam);
        TidyUp();
        co_return;
    }
    // The shutter drops a request while it is busy, and the player would be left without controls.
    co_await Until([] { return !Refs().uiManager->blackTransitionScreen->Running(); });
    const auto toMorning = [this] {
        TidyUp();
        EnableFirstPersonCam();
        // NextDay is called only while it is still night, so a morning that has already come is
        // not skipped.
        if (Refs().daynightManager->IsNight()) Refs().daynightManager->NextDay();
    };
    Refs().uiManager->blackTransitionScreen->Show({*this, toMorning});
}

void DaySumaryPanel::TidyUp() {
    SetPricePanel& priceEditor = *Refs().uiManager->setPricePanel;
    // Brings the price editor back if it was in use, or else hides it.
    priceEditor.gameObject->SetActive(priceEditor.isSetPriceOn);
    customer = 0;
    spending = revenue = others = 0;
    yesterdayBalance = Refs().storeDatabase->cash;
    ReleaseScreen(*this);
    daySummayCam->SetActive(false);
    gameObject->SetActive(false);
}

void DaySumaryPanel::EnableFirstPersonCam() {
    Refs().player->DisableFirstPersonCamera(*this, false);
}

}  // namespace sl
