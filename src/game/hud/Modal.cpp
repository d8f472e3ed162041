#include "game/hud/Modal.h"

#include "game/core/InputManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/TimeManager.h"
#include "game/hud/UIManager.h"

namespace sl {
namespace {

constexpr float kLongestBlock = 30;

}  // namespace

// Panels also let go while the scene is being taken down, when any of these may have gone before them.
void TakeScreen(const Object& holder, Takes takes) {
    if (InputManager::instance) InputManager::instance->DisableInput(holder, takes.input);
    if (TimeManager::instance) TimeManager::instance->pause.Set(holder, takes.time);
    if (!SceneReferences::instance || !Refs().uiManager) return;
    Refs().uiManager->HideOverlay(holder, takes.overlay);
    Refs().uiManager->HideConsistent(holder, takes.consistentUI);
}

void BlockInputPopup::OnEnable() {
    TakeScreen(*this, {.input = true, .time = pauseTime});
    StartRoutine(IE_AutoHide());
}

Routine BlockInputPopup::IE_AutoHide() {
    co_await Seconds(kLongestBlock);
    gameObject->SetActive(false);
}

}  // namespace sl
