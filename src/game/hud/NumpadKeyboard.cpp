#include "game/hud/NumpadKeyboard.h"

#include <charconv>

#include "engine/scene/Input.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationStringManager.h"
#include "game/hud/Notification.h"

namespace sl {
namespace {

constexpr float kSlideFrom = -1200;
constexpr float kSlideSeconds = 0.5f;
/// The display scrolls, and shows the end of a longer number.
constexpr size_t kShownDigits = 14;

}  // namespace

void NumpadKeyboard::Init(Callback<float> result, std::string prefix, const std::string& heading, Callback<> onCancel) {
    // Whoever was still waiting for a number must hear that none is coming.
    if (gameObject->ActiveSelf()) Cancel();
    action = std::move(result);
    cancelled = std::move(onCancel);
    currency = std::move(prefix);
    title->SetText(heading);
    gameObject->SetActive(true);
}

void NumpadKeyboard::OnEnable() {
    valueString.clear();
    ShowValue();
    board->SetLocalPosition({0, kSlideFrom, 0});
    TweenLocalMove(*board, Vec3(), kSlideSeconds).SetEase(ease::OutQuint);
    Scene::Get<Input>().typing = true;
}

void NumpadKeyboard::OnDisable() {
    Scene::Get<Input>().typing = false;
}

void NumpadKeyboard::Update() {
    const Input& input = Scene::Get<Input>();
    for (const char typed : input.Typed()) {
        if (typed >= '0' && typed <= '9') AddValue(typed);
        if (typed == '.' || typed == ',') AddValue('.');
    }
    for (const Key key : input.Pressed()) {
        if (key == Key::Backspace) DeleteDigit();
        if (key == Key::Enter) return OK();
        if (key == Key::Escape) return Cancel();
    }
}

void NumpadKeyboard::AddValue(char digit) {
    valueString += digit;
    ShowValue();
}

void NumpadKeyboard::DeleteDigit() {
    if (!valueString.empty()) valueString.pop_back();
    ShowValue();
}

void NumpadKeyboard::ShowValue() {
    const size_t hidden = valueString.size() - std::min(valueString.size(), kShownDigits);
    value->SetText(currency + (hidden > 0 ? "…" : "") + valueString.substr(hidden));
}

void NumpadKeyboard::OK() {
    float number = 0;
    const char* const end = valueString.data() + valueString.size();
    const auto [stop, error] = std::from_chars(valueString.data(), end, number, std::chars_format::fixed);
    if (error != std::errc() || stop != end) return ShowWarning(Strings().inputIncorrect);
    gameObject->SetActive(false);
    action(number);
}

void NumpadKeyboard::Cancel() {
    gameObject->SetActive(false);
    cancelled();
}

}  // namespace sl
