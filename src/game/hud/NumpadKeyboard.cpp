/*
 * Collects typed characters in valueString and hands them to one of two callbacks. Init and
 * InitSecret both go through Open, which stores the callbacks and then activates the object; OK or
 * Cancel deactivates it and reports back. Whether secretAction is set decides between number and
 * passcode throughout.
 */
#include "game/hud/NumpadKeyboard.h"

#include "engine/scene/Input.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/NumberEntry.h"
#include "game/hud/effects/ButtonEffects.h"

namespace sl {

void NumpadKeyboard::Init(Callback<float> result, std::string prefix, const std::string& heading, Callback<> onCancel) {
    Open(std::move(prefix), heading, std::move(result), {}, std::move(onCancel));
}

void NumpadKeyboard::InitSecret(Callback<std::string> typed, const std::string& heading) {
    Open("", heading, {}, std::move(typed), {});
}

void NumpadKeyboard::Open(std::string prefix, const std::string& heading, Callback<float> result,
                          Callback<std::string> secret, Callback<> onCancel) {
    // Whoever was still waiting for a number must hear that none is coming.
    if (gameObject->ActiveSelf()) Cancel();
    // Stored only after the Cancel above, which still has to reach the previous caller's callback.
    action = std::move(result);
    secretAction = std::move(secret);
    cancelled = std::move(onCancel);
    currency = std::move(prefix);
    title->SetText(heading);
    const bool secretly = bool(secretAction);
    // Written on each opening, so a number entry after a passcode has its keys reported again.
    gameObject->ForEach<UITrackedButton>([secretly](UITrackedButton& key) { key.withheld = secretly; });
    // Comes last because OnEnable draws the display, which reads the prefix and secretAction.
    gameObject->SetActive(true);
}

void NumpadKeyboard::OnEnable() {
    valueString.clear();
    ShowValue();
    SlideUp(*board);
    Scene::Get<Input>().typing = true;
}

void NumpadKeyboard::OnDisable() {
    Scene::Get<Input>().typing = false;
}

void NumpadKeyboard::Update() {
    if (std::ranges::count(Scene::Get<Input>().Pressed(), Key::Escape) > 0) return Cancel();
    TypeInto(*this);
}

void NumpadKeyboard::AddValue(char digit) {
    // Takes a second point too; OK is where such a text is refused.
    valueString += digit;
    ShowValue();
}

void NumpadKeyboard::DeleteDigit() {
    if (!valueString.empty()) valueString.pop_back();
    ShowValue();
}

void NumpadKeyboard::ShowValue() {
    value->SetText(currency + VisibleDigits(secretAction ? std::string(valueString.size(), '*') : valueString));
}

void NumpadKeyboard::OK() {
    const std::optional<float> number = ParseNumber(valueString);
    if (!number) return ShowWarning(Strings().inputIncorrect);
    // Closed before the callback runs, so a callback that opens the keypad again neither cancels
    // itself nor has its new entry closed.
    gameObject->SetActive(false);
    // Passes the text, not the number, since "0042" would lose its zeros as 42.
    if (secretAction) return secretAction(valueString);
    action(*number);
}

void NumpadKeyboard::Cancel() {
    gameObject->SetActive(false);
    cancelled();
}

}  // namespace sl
