/*
 * Puts up a toast and times it out. The helper functions and the localized overload all end in the
 * string overload, which sets the text, restarts the timer and opens the panel; Update then counts
 * down and closes it.
 */
#include "game/hud/Notification.h"

#include "engine/ui/Text.h"
#include "game/core/AudioManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/UIFadeZoomIn.h"

namespace sl {

void Notification::ShowNotification(const LocalizedString& text, Color color, bool playSound, float duration) {
    ShowNotification(text.Get(), color, playSound, duration);
}

void Notification::ShowNotification(const std::string& text, Color color, bool playSound, float duration) {
    notiText->SetText(text);
    notiText->SetColor(color);
    // Replaces what was left of the previous message's time instead of adding to it.
    disableNotiTimer = duration;
    OpenPanel(*gameObject);
    shown.Raise(color);
    if (!playSound) return;

    AudioManager& audio = *Refs().audioManager;
    // A colour other than these three shows the message without a sound.
    if (color == kWhite) audio.PlayAtPlayer(audio.notiSoundInfo);
    if (color == kGreen) audio.PlayAtPlayer(audio.notiSoundSuccess);
    if (color == kRed) audio.PlayAtPlayer(audio.notiSoundWarning);
}

std::string Notification::Message() const {
    return gameObject->ActiveSelf() ? notiText->GetText() : "";
}

void Notification::Update() {
    disableNotiTimer -= Time::UnscaledDelta();
    // The timer stays below zero, so ClosePanel is called again on each frame until the object is
    // inactive.
    if (disableNotiTimer < 0) ClosePanel(*gameObject);
}

void ShowInfo(const LocalizedString& text) {
    Refs().uiManager->notification->ShowNotification(text, kWhite);
}

void ShowSuccess(const LocalizedString& text) {
    Refs().uiManager->notification->ShowNotification(text, kGreen);
}

void ShowWarning(const LocalizedString& text) {
    Refs().uiManager->notification->ShowNotification(text, kRed);
}

}  // namespace sl
