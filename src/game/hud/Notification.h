#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace sl {

class LocalizedString;
class Text;

// The signal colours of the rules, light enough to read on a dark plate. A toast's colour also chooses its sound.
inline constexpr Color kGreen = Color::Hex(0x5CEB84);
inline constexpr Color kRed = Color::Hex(0xFF7A75);

/// The one toast. A new message replaces the one on screen; it hides on unscaled time.
class Notification final : public Component {
public:
    static constexpr float kUsualSeconds = 2;

    Ref<Text> notiText;
    /// A message has been put up in this colour.
    Event<Color> shown;

    void ShowNotification(const LocalizedString& text, Color color, bool playSound = true,
                          float duration = kUsualSeconds);
    void ShowNotification(const std::string& text, Color color, bool playSound = true, float duration = kUsualSeconds);
    /// Empty while the toast is hidden.
    std::string Message() const;

private:
    void Update() override;

    float disableNotiTimer = 0;
};

/// White: something neutral happened.
void ShowInfo(const LocalizedString& text);
/// Green: an action was completed.
void ShowSuccess(const LocalizedString& text);
/// Red: a refusal or an error.
void ShowWarning(const LocalizedString& text);

}  // namespace sl
