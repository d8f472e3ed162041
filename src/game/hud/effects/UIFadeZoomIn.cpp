/*
 * Pops a panel in and out with paired alpha and scale tweens on unscaled time. The `closing` flag
 * tells which way it is heading: Open can turn a pop-out round, and a repeated Close is ignored.
 */
#include "game/hud/effects/UIFadeZoomIn.h"

#include "engine/ui/CanvasGroup.h"
#include "game/hud/Modal.h"

namespace sl {

void UIFadeZoomIn::OnEnable() {
    // A parent that is shown again does not call off a pop-out.
    if (closing && fade.Running()) return;
    gameObject->GetOrAdd<CanvasGroup>().SetAlpha(0);
    transform->SetLocalScale(startScale);
    PopIn();
}

void UIFadeZoomIn::OnDisable() {
    // When only a parent is hidden the tweens are kept, so a pop-out can still finish and
    // deactivate the object.
    if (!gameObject->ActiveSelf()) Stop();
}

void UIFadeZoomIn::Open() {
    if (!gameObject->ActiveSelf()) {
        gameObject->SetActive(true);
    } else if (closing) {
        PopIn();
    }
}

void UIFadeZoomIn::PopIn() {
    SetClosing(false);
    Animate(1, originalScale, delay);
}

void UIFadeZoomIn::Close(bool disable, float delaySpeedMul) {
    if (!gameObject->ActiveSelf() || (closing && fade.Running())) return;
    SetClosing(true);
    Animate(0, startScale, delay * delaySpeedMul);
    // Attached after Animate, which replaces `fade`. Reopening kills this fade, and the
    // deactivation with it.
    if (disable) fade.OnComplete({*this, [this] { gameObject->SetActive(false); }});
}

void UIFadeZoomIn::KillTween() {
    if (closing) return;
    Stop();
    gameObject->GetOrAdd<CanvasGroup>().SetAlpha(1);
    transform->SetLocalScale(originalScale);
}

void UIFadeZoomIn::Animate(float alpha, Vec3 scale, float after) {
    Stop();
    fade = TweenAlpha(gameObject->GetOrAdd<CanvasGroup>(), alpha, duration).Delay(after).Unscaled();
    zoom = TweenScale(*transform, scale, duration).Delay(after).Unscaled();
}

void UIFadeZoomIn::Stop() {
    fade.Kill();
    zoom.Kill();
}

void UIFadeZoomIn::SetClosing(bool isClosing) {
    closing = isClosing;
    // Input and the modal go off as closing begins, not when the fade ends.
    gameObject->GetOrAdd<CanvasGroup>().SetInteractable(!closing);
    if (const Ref<Modal> modal = gameObject->Get<Modal>()) modal->SetEnabled(!closing);
}

void OpenPanel(GameObject& panel) {
    panel.Get<UIFadeZoomIn>()->Open();
}

void ClosePanel(GameObject& panel) {
    panel.Get<UIFadeZoomIn>()->Close();
}

}  // namespace sl
