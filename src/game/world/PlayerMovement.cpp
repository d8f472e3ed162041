/*
 * Turns the input by the camera's yaw alone, with move.x as forward and move.y as right.
 */
#include "game/world/PlayerMovement.h"

#include "game/core/InputManager.h"

namespace sl {

void PlayerMovement::HandleInput() {
    const Vec2 move = InputManager::instance->move;
    const float yaw = cameraTransform ? cameraTransform->Yaw() : 0;
    SetMovementDirection(Euler(0, yaw, 0) * (kRight * move.y + kForward * move.x));
}

}  // namespace sl
