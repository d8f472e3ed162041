/*
 * Follows one touch from Press through Drag to Release and tells both the subclass and the
 * listeners. The virtual hook runs before the event is raised, so listeners find the subclass
 * already up to date.
 */
#include "engine/ui/PointerArea.h"

namespace sl {

void PointerArea::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    Redraw();
    if (!interactable) Release();
}

Area PointerArea::TouchArea(const Area& shown) const {
    // A box of 60 by 120 with a least size of 96 grows by 18 to the left and right, and not in
    // height.
    return shown.Grown(glm::max(minTouchSize - shown.Size(), 0.f) * 0.5f);
}

void PointerArea::PassDown(Inherited& state, const Area&) const {
    state.interactable &= interactable;
    state.greyed |= !interactable;
}

void PointerArea::Press(const PointerEvent& event) {
    held = true;
    last = event;
    OnPress(event);
    pressed.Raise(event);
}

void PointerArea::Drag(const PointerEvent& event) {
    if (!held) return;
    last = event;
    OnDrag(event);
    dragged.Raise(event);
}

void PointerArea::Release() {
    // `held` is cleared first, so a handler that hides the area cannot cause a second release.
    if (!std::exchange(held, false)) return;
    OnRelease();
    released.Raise(last);
}

void PointerArea::Click() {
    OnClick();
    clicked.Raise();
}

}  // namespace sl
