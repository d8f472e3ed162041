#pragma once

#include "engine/physics/FirstPersonCharacter.h"

namespace sl {

/// Walks the player by the joystick: up is wherever the camera faces.
class PlayerMovement final : public FirstPersonCharacter {
private:
    void HandleInput() override;
};

}  // namespace sl
