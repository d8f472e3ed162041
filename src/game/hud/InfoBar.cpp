/*
 * Moves the displayed figures towards the values in StoreDatabase. Each update swaps the new value
 * into a target field, stops the count in progress and either writes the result at once or starts
 * a routine that steps the text on physics steps. The stored routine handles keep two counts from
 * writing to the same text.
 */
#include "game/hud/InfoBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Money.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"

namespace sl {
namespace {

constexpr int kCashSteps = 30;
constexpr int kEnergySteps = 40;
constexpr float kPopUpSeconds = 1;

void ShowPopUp(GameObject& popUp, Text& value, const std::string& text, bool isLoss) {
    value.SetText(text);
    value.SetColor(isLoss ? kRed : kGreen);
    popUp.SetActive(true);
}

}  // namespace

// A change during a count jumps to that count's end and counts on from there.
void InfoBar::UpdateCash(bool instant) {
    // targetCash is the last amount aimed at, not the number on screen. An unchanged amount
    // returns before Stop, so a repeated call leaves a running count alone, even when it asks for
    // an instant update.
    const float from = std::exchange(targetCash, Refs().storeDatabase->cash);
    if (from == targetCash) return;
    cashCount.Stop();
    // The stopped routine can no longer hide its own pop-up, so that is done here.
    addBarCash->SetActive(false);
    cash->SetText(TwoDecimals(instant ? targetCash : from));
    if (!instant) cashCount = StartRoutine(IE_CountCash(from));
}

Routine InfoBar::IE_CountCash(float from) {
    const float difference = targetCash - from;
    ShowPopUp(*addBarCash, *addBarCashValue, (difference > 0 ? "+ $" : "- $") + TwoDecimals(std::abs(difference)),
              difference < 0);
    for (int stepsLeft = kCashSteps - 1; stepsLeft >= 0; --stepsLeft) {
        co_await NextPhysicsStep();
        // Working back from the target makes the last step exact. From 10 to 40, the first step
        // shows 40 - 30 * 29 / 30 = 11, and the thirtieth, with no steps left, shows 40.
        cash->SetText(TwoDecimals(targetCash - difference * float(stepsLeft) / kCashSteps));
    }
    co_await Seconds(kPopUpSeconds);
    addBarCash->SetActive(false);
}

void InfoBar::UpdateEnergy(bool instant) {
    const int from = std::exchange(targetEnergy, Refs().storeDatabase->energy);
    if (from == targetEnergy) return;
    energyCount.Stop();
    addBarEnergy->SetActive(false);
    energy->SetText(std::to_string(instant ? targetEnergy : from));
    if (!instant) energyCount = StartRoutine(IE_CountEnergy(from));
}

Routine InfoBar::IE_CountEnergy(int shown) {
    const int difference = targetEnergy - shown;
    ShowPopUp(*addBarEnergy, *addBarEnergyValue, fmt::format("{:+}", difference), difference < 0);
    // Whole units per step, at least 1 so that the loop ends. A change of 100 moves by 2 and takes
    // 50 steps; a change of 30 moves by 1 and takes 30.
    const int step = std::max(1, std::abs(difference) / kEnergySteps);
    while (shown != targetEnergy) {
        co_await NextPhysicsStep();
        // The clamp shortens the last step, so the count lands on the target instead of passing
        // it, in either direction.
        shown += std::clamp(targetEnergy - shown, -step, step);
        energy->SetText(std::to_string(shown));
    }
    co_await Seconds(kPopUpSeconds);
    addBarEnergy->SetActive(false);
}

void InfoBar::UpdateStoreLevel(int storeLevel, float exp) {
    storeLevelText->SetArguments(fmt::format(" {}", storeLevel));
    const int required = Refs().storeDatabase->CurrentLevel().expRequired;
    expFill->SetFill(InverseLerp(0, float(required), exp));
    expPopUp.Stop();
    expAdd->SetActive(false);
}

void InfoBar::UpdateStoreLevel(int storeLevel, float exp, int gain) {
    // The shorter overload stops the previous pop-up first, so its timer cannot hide the new one
    // early.
    UpdateStoreLevel(storeLevel, exp);
    expPopUp = StartRoutine(IE_ShowExpGain(gain));
}

Routine InfoBar::IE_ShowExpGain(int gain) {
    expAddValue->SetText(fmt::format("{:+}", gain));
    expAdd->SetActive(true);
    co_await Seconds(kPopUpSeconds);
    expAdd->SetActive(false);
}

void InfoBar::DeactiveAddBar() {
    // Hides the pop-ups only; the counts and their targets are left as they are.
    for (const auto& popUp : {addBarCash, addBarEnergy, expAdd}) popUp->SetActive(false);
}

}  // namespace sl
