#pragma once

#include "engine/scene/Component.h"
#include "game/core/Holds.h"

namespace sl {

class Joystick;

/// Turns fingers and keys into this frame's walking and looking.
class InputManager final : public Component {
public:
    static inline Ref<InputManager> instance;

    Ref<Joystick> joystickMove;
    float camsensitivity = 1;

    /// Forward (x) and sideways (y), each from -1 to 1.
    Vec2 move;
    /// The smoothed speed of the look finger: upward (x) and rightward (y), at most 7 long.
    Vec2 look;
    /// Held by whatever takes the screen: `move` and `look` then read zero and the joystick is hidden.
    Holds disableInput;

    void DisableInput(const Object& holder, bool disable) { disableInput.Set(holder, disable); }
    /// Starts the game again from the loading screen, unless input is disabled.
    void Reload();

private:
    static constexpr int kNoFinger = -1;

    void Awake() override;
    void Update() override;
    Vec2 LookTarget();

    int lookFingerID = kNoFinger;
    bool focus = false;
};

}  // namespace sl
