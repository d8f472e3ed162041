#pragma once

#include "engine/ui/PointerArea.h"

namespace sl {

/// A stick for a thumb. WASD and the arrows push it too.
class Joystick final : public Control {
public:
    /// A child, at rest in the middle.
    Ref<Transform> knob;
    /// How far the knob can go, in canvas units.
    float radius = 100;

    /// No longer than 1; zero while the stick is hidden.
    Vec2 Direction() const;

private:
    void OnPress(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnRelease() override { pushed = {}; }
    bool TakesDrag(Vec2) const override { return true; }
    void Update() override;

    Vec2 pushed;
};

}  // namespace sl
