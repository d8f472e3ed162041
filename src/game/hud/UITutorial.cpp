/*
 * Shows a tutorial until a stored preference says that it was completed, and lifts single elements
 * above its mask. For UITutorial, Awake checks the preference, Init sets up, and Complete stores
 * the key before destroying the object.
 */
#include "game/hud/UITutorial.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace sl {

void UITutorial::Awake() {
    if (Prefs().Has(key)) Destroy(gameObject);
}

void UITutorial::Start() {
    // Start can still run after Awake has asked for destruction.
    if (!gameObject->Doomed()) Init();
}

void UITutorial::Complete() {
    Prefs().SetInt(key, 1);
    Prefs().Flush();
    Destroy(gameObject);
}

void UIInteractionTutorial::Start() {
    if (const Ref<Button> button = gameObject->Get<Button>()) {
        button->clicked.Subscribe(*this, &UIInteractionTutorial::OnComplete);
    } else {
        gameObject->GetOrAdd<PointerArea>().pressed.Subscribe(*this, &UIInteractionTutorial::OnComplete);
    }
}

void UIInteractionTutorial::Init() {
    if (!lift) lift = gameObject->Add<SortOverride>(kLiftedOrder);
}

void UIInteractionTutorial::CleanUp() {
    Destroy(std::exchange(lift, nullptr));
}

void UIInteractionTutorial::OnComplete() {
    // Set before the callback runs, so a second press reports nothing.
    if (std::exchange(completed, true)) return;
    onComplete(lastStep);
    CleanUp();
    Destroy(Ref<Component>(this));
}

}  // namespace sl
