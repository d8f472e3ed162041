#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace sl {

class Text;

/// The shared keypad, which asks the player for one number. A real keyboard works it too.
class NumpadKeyboard final : public Component {
public:
    Ref<Text> value, title;
    /// The part that slides in.
    Ref<Transform> board;

    /// Opens the keypad. `onCancel` runs instead of `result` if the player closes it.
    void Init(Callback<float> result, std::string prefix, const std::string& heading, Callback<> onCancel = {});
    /// Opens the keypad for a passcode: the digits show as stars, no press of it is reported, and `typed` gets the
    /// digits as they were typed.
    void InitSecret(Callback<std::string> typed, const std::string& heading);

    void AddValue(char digit);
    void DeleteDigit();
    /// Stays open, with a warning, unless what was typed is a number.
    void OK();
    void Cancel();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ShowValue();

    void Open(std::string prefix, const std::string& heading, Callback<float> result, Callback<std::string> secret,
              Callback<> onCancel);

    Callback<float> action;
    Callback<std::string> secretAction;
    Callback<> cancelled;
    std::string valueString, currency;
};

}  // namespace sl
