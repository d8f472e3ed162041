/*
 * Gives cooled containers their open and close buttons and the swing of their doors, all following
 * the flag `doorOpened`.
 */
#include "game/world/Fridge.h"

#include "game/core/LocalizationStringManager.h"

namespace sl {

namespace {

constexpr float kSwingSeconds = 0.5f;

}  // namespace

void CooledContainer::OnPointed() {
    Container::OnPointed();
    open.ShowIf(!doorOpened, Strings().openString, *this, &CooledContainer::OnActorGetNear);
    close.ShowIf(doorOpened, Strings().closeString, *this, &CooledContainer::OnActorLeave);
}

void CooledContainer::OnStopPointing() {
    Container::OnStopPointing();
    open.Hide();
    close.Hide();
}

void CooledContainer::Picked(Player& player) {
    Container::Picked(player);
    // Picking it up shuts the doors.
    SetDoorsOpen(false);
}

void CooledContainer::Swing(Transform& door, Vec3 axis, float maxAngle) const {
    TweenLocalRotate(door, Euler(axis * (doorOpened ? maxAngle : 0)), kSwingSeconds);
}

void CooledContainer::SetDoorsOpen(bool isOpen) {
    // The flag is stored before SwingDoors runs, because Swing reads it for the target angle.
    // Asking for the present state starts no new swing.
    if (std::exchange(doorOpened, isOpen) != isOpen) SwingDoors();
}

}  // namespace sl
