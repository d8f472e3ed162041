/*
 * Slides a window in, asks for a number on the keypad and passes it to the CheatManager or, for
 * the spawn intervals, straight to the GameManager. The buttons go through Ask, which pairs a
 * prefix and a title with the action to run on the entered amount. Opening and closing share
 * Animate, and closing ends with an interstitial ad.
 */
#include "game/computer/CheatPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/CheatManager.h"
#include "game/core/GameManager.h"
#include "game/core/Money.h"
#include "game/core/SceneReferences.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/services/AdsManagerAdmob.h"
#include "game/services/RemoteConfigControl.h"
#include "platform/Platform.h"

namespace sl {
namespace {

constexpr float kMoveSeconds = 0.5f;
/// Leaves room in an int for what the amount is added to.
constexpr float kLargestWhole = 1e9f;

CheatManager& Cheats() {
    return *Refs().cheatManager;
}

/// Halves go to the even number.
int Whole(float amount) {
    // The clamp comes first because converting a float beyond the range of int is undefined: 5e9
    // becomes 1e9, while 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(std::clamp(amount, -kLargestWhole, kLargestWhole)));
}

}  // namespace

void CheatPanel::OnEnable() {
    // Puts the window in its hidden pose before animating, so that every opening starts from the
    // same place.
    window->SetLocalScale(0);
    window->SetLocalPosition(hidePos);
    canvasGroup->SetAlpha(0);
    Animate(true);
    ShowAdButtons();
    token->SetText("Attribution token: " + Host().config.attributionAppToken);
    installationToken->SetText(Tuning().token.empty() ? "NULL" : Tuning().token);
}

void CheatPanel::Close() {
    const auto closed = [this] {
        gameObject->SetActive(false);
        AdsManagerAdmob::instance->ShowInterstitialAd({}, Constants::FA_CloseSetting);
    };
    Animate(false).OnComplete({*this, closed});
}

Tween CheatPanel::Animate(bool shown) {
    // The three tweens last equally long, so the end of the scaling, the one returned, stands for
    // the end of them all.
    TweenAlpha(*canvasGroup, shown ? 1 : 0, kMoveSeconds).Unscaled();
    TweenLocalMove(*window, shown ? Vec3() : hidePos, kMoveSeconds).Unscaled();
    return TweenScale(*window, Vec3(shown ? 1 : 0), kMoveSeconds).Unscaled();
}

void CheatPanel::SetNoAds(bool isNoAds) {
    Cheats().NoAds(isNoAds);
    ShowAdButtons();
}

void CheatPanel::ShowAdButtons() {
    // Exactly one of the two buttons shows, so this must run again after each change of the
    // setting.
    noAdsBtn->SetActive(!Constants::NoAds());
    adsBtn->SetActive(Constants::NoAds());
}

void CheatPanel::Ask(const char* prefix, const char* title, void (*action)(float)) {
    // The action is a plain function pointer, so the lambdas given here cannot capture anything
    // and reach the game through Refs().
    Refs().uiManager->numpadKeyboard->Init({*this, action}, prefix, title);
}

void CheatPanel::AddCash() {
    Ask("$", "Cash: ", [](float amount) { Cheats().AddMoney(RoundToCents(amount)); });
}

void CheatPanel::AddEnergy() {
    Ask("*", "Energy: ", [](float amount) { Cheats().AddEnergy(Whole(amount)); });
}

void CheatPanel::AddExp() {
    Ask("^", "Exp: ", [](float amount) { Cheats().AddExp(Whole(amount)); });
}

void CheatPanel::ModifyLevel() {
    Ask("@", "Level: ", [](float level) { Cheats().SetLevel(Whole(level)); });
}

void CheatPanel::SpawnItem() {
    // No item has a number, so this has no effect.
    Ask("#", "ItemID", [](float) {});
}

void CheatPanel::SetMinSpawnInterval() {
    Ask("s", "Min spawn interval", [](float seconds) { Refs().gameManager->minSpawnInterval = RoundToCents(seconds); });
}

void CheatPanel::SetMaxSpawnInterval() {
    Ask("s", "Max spawn interval", [](float seconds) { Refs().gameManager->maxSpawnInterval = RoundToCents(seconds); });
}

void CheatPanel::ToggleFPS() {
    Cheats().ToggleFPS();
}

void CheatPanel::ToggleConsole() {
    Cheats().ToggleConsole();
}

}  // namespace sl
