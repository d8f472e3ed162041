#include "game/core/InputManager.h"

#include "engine/scene/Input.h"
#include "engine/ui/Joystick.h"
#include "game/core/SceneReferences.h"
#include "game/core/TimeManager.h"

namespace sl {
namespace {

/// The finger speed, in pixels a second, that reads as 1 at a sensitivity of 1.
constexpr float kUnitLookSpeed = 140;
constexpr float kFastestLook = 7;
constexpr float kLookDeadZone = 0.1f;
constexpr float kLookSmoothing = 15;
constexpr float kLookAtRest = 0.01f;

Vec2 WithoutTremor(Vec2 v, float threshold) {
    return {std::abs(v.x) <= threshold ? 0 : v.x, std::abs(v.y) <= threshold ? 0 : v.y};
}

}  // namespace

void InputManager::Awake() {
    PublishFirst(*this);
}

void InputManager::Reload() {
    if (!disableInput) Scene::Current().Reload();
}

void InputManager::Update() {
    TimeManager& time = *TimeManager::instance;
    time.focus = std::exchange(focus, Scene::Get<Input>().Held(Key::LeftControl));

    joystickMove->gameObject->SetActive(!disableInput);
    if (disableInput) {
        move = look = {};
        lookFingerID = kNoFinger;
        return;
    }
    const Vec2 stick = joystickMove->Direction();
    move = {stick.y, stick.x};
    look = WithoutTremor(Lerp(look, LookTarget(), Clamp01(Time::Delta() * kLookSmoothing)), kLookAtRest);
    if (time.pause) look = {};
}

// The look belongs to the first finger on the world, until it is lifted: one that lands there, or one that slides
// off a control.
Vec2 InputManager::LookTarget() {
    const std::vector<Touch>& touches = Scene::Get<Input>().Touches();
    auto finger = std::ranges::find(touches, lookFingerID, &Touch::id);
    if (finger == touches.end()) {
        finger =
            std::ranges::find_if(touches, [](const Touch& t) { return t.phase != TouchPhase::Ended && !t.overUi; });
    }
    const bool stays = finger != touches.end() && finger->phase != TouchPhase::Ended;
    lookFingerID = stays ? finger->id : kNoFinger;
    if (finger == touches.end()) return {};

    const float seconds = std::max(Time::Delta(), 0.001f);
    Vec2 speed = Vec2(finger->delta.y, finger->delta.x) / seconds * camsensitivity / kUnitLookSpeed;
    if (glm::length(speed) > kFastestLook) speed = Normalized(speed) * kFastestLook;
    return WithoutTremor(speed, kLookDeadZone);
}

}  // namespace sl
