/*
 * Turns a thumb's drag, or else the held keys, into a push no longer than 1, and moves the knob to
 * show it. OnDrag stores the push that Direction reads while a finger is down, and Update draws
 * from either source.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/Input.h"

namespace sl {

namespace {

constexpr float kDeadZone = 0.08f;
/// How fast the knob follows the keys or springs back, per second.
constexpr float kKnobSpeed = 25;

}  // namespace

Vec2 Joystick::Direction() const {
    if (!Live() || !Interactable()) return {};
    if (Held()) return glm::length(pushed) > kDeadZone ? pushed : Vec2();
    const auto either = [&input = Scene::Get<Input>()](Key a, Key b) { return float(input.Held(a) || input.Held(b)); };
    return Normalized(Vec2(either(Key::D, Key::Right) - either(Key::A, Key::Left),
                           either(Key::W, Key::Up) - either(Key::S, Key::Down)));
}

void Joystick::OnDrag(const PointerEvent& event) {
    pushed = (GetRect().ToLocal(event.position) - GetRect().Size() * 0.5f) / radius;
    // Dividing by at least 1 keeps a push within the radius and pulls a longer one back to the
    // rim: (3, 4) becomes (0.6, 0.8).
    pushed /= std::max(glm::length(pushed), 1.f);
}

void Joystick::Update() {
    if (!knob) return;
    const Vec3 at = knob->LocalPosition(), goal((Held() ? pushed : Direction()) * radius, 0);
    const bool arrives = Held() || glm::distance(at, goal) < 1;
    // The exponential keeps the speed independent of the frame rate: in 1/60 s about 66% of the
    // distance remains.
    knob->SetLocalPosition(arrives ? goal : Lerp(goal, at, std::exp(-kKnobSpeed * Time::UnscaledDelta())));
}

}  // namespace sl
