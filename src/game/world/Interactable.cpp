#include "game/world/Interactable.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/scene/Input.h"
#include "game/core/InputManager.h"
#include "game/core/InteractableData.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/DynamicButton.h"
#include "game/hud/UIManager.h"
#include "game/world/Player.h"

namespace sl {

namespace {

constexpr float kTapSeconds = 0.2f;
constexpr float kHoldSeconds = 1;
constexpr float kCooldownSeconds = 0.5f;
/// A finger that keeps moving for longer than this, or strays further than this share of the screen's shorter side
/// from where it landed, is turning the view.
constexpr float kWiggleSeconds = 0.13f, kWiggleReach = 0.02f;
/// A joystick pushed this far means that the player is walking, not touching.
constexpr float kWalkingInput = 0.1f;

void ShowInteractButton(bool shown) {
    Refs().uiManager->interactionBtn->gameObject->SetActive(shown);
}

}  // namespace

void Interactable::Highlight(bool isOn, int color) {
    const auto apply = [&](Outline& line) {
        line.SetEnabled(isOn);
        if (isOn) line.color = color;
    };
    if (outline) apply(*outline);
    for (const Ref<Outline>& further : outlines) apply(*further);
}

void Interactable::OnPointed() {
    ShowHint();
    Highlight(true);
    ShowInteractButton(true);
    if (Time::Now() < tappedCooldown) return;
    if (!TimeButton()) TimeTouches();
}

void Interactable::OnStopPointing() {
    ReleaseFinger();
    // A press that was cut short must not count as a tap the next time this is pointed at.
    ForgetButton();
    Highlight(false);
    ShowInteractButton(false);
}

void Interactable::OnTapped() {
    OnInteracted();
    tapped.Raise();
}

void Interactable::OnHeld() {
    OnInteracted();
    held.Raise();
}

std::shared_ptr<InteractableData> Interactable::Serialize() const {
    return NewRecord<InteractableData>();
}

void Interactable::OnInteracted() {
    Highlight(false);
    tappedCooldown = Time::Now() + kCooldownSeconds;
    Refs().uiManager->HideInteractHint();
    ShowInteractButton(false);
}

void Interactable::ShowHint() {
    Refs().uiManager->ShowInteractHint(Strings().interactableString);
}

void Interactable::OnDestroy() {
    if (SceneStands() && Refs().player && Refs().player->pointingObject == this) OnStopPointing();
    OnOnDestroy();
}

bool Interactable::SceneStands() {
    return SceneReferences::instance && !Refs().gameObject->Doomed();
}

bool Interactable::TimeButton() {
    const bool keyHeld = Scene::Get<Input>().Held(Key::F) && !InputManager::instance->disableInput;
    if (keyHeld || Refs().uiManager->interactionBtn->isPressing) {
        // As with a finger, the frame in which the press lands passed before it landed.
        if (std::exchange(buttonPressed, true)) holdDeltaTime += Time::Delta();
        if (TimePress(holdDeltaTime)) ForgetButton();
        return true;
    }
    const bool wasTap = buttonPressed && holdDeltaTime < kTapSeconds;
    ForgetButton();
    if (!wasTap) return false;
    if (tapRequired) OnTapped();
    return true;
}

void Interactable::ForgetButton() {
    buttonPressed = false;
    holdDeltaTime = 0;
}

void Interactable::TimeTouches() {
    for (const Touch& touch : Scene::Get<Input>().Touches()) {
        if (touch.overUi) continue;
        if (touch.phase == TouchPhase::Began && IsUnder(touch)) {
            fingerID = touch.id;
            holdDeltaTimeTouch = stationaryThreshold = 0;
            landedAt = touch.position;
            fingerMoved = false;
        }
        if (touch.id != fingerID) continue;

        // The frame in which the finger lands passed before it landed, and the finger may have lifted early in the
        // frame that sees it go: on a slow machine either alone would outlast a tap.
        if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Ended) holdDeltaTimeTouch += Time::Delta();
        // Landing and lifting are not movement, and a finger that moves may have begun to only as the frame ended:
        // on slow frames any of them alone would add up to a swipe.
        const bool moving = touch.phase == TouchPhase::Moved;
        stationaryThreshold = moving && fingerMoved ? stationaryThreshold + Time::Delta() : 0;
        fingerMoved = moving;
        const Vec2 screen = Scene::Get<Input>().screen.size;
        const bool strayed = glm::distance(touch.position, landedAt) > kWiggleReach * std::min(screen.x, screen.y);
        const bool walking = glm::length(InputManager::instance->move) >= kWalkingInput;
        if (walking || strayed || stationaryThreshold > kWiggleSeconds || !IsUnder(touch)) {
            ReleaseFinger();
        } else if (moving) {
            // Whether it is a wiggle or the start of a drag shows only on the next frame, or as it lifts.
            ShowPress(holdDeltaTimeTouch);
        } else if (TimePress(holdDeltaTimeTouch)) {
            ReleaseFinger();
        }
        return;
    }
    const bool wasTap = tapRequired && fingerID != kNoFinger && holdDeltaTimeTouch < kTapSeconds;
    ReleaseFinger();
    if (wasTap) OnTapped();
}

bool Interactable::IsUnder(const Touch& touch) const {
    const ViewRay ray = Scene::Get<MainCamera>().ScreenPointToRay(touch.position);
    const auto hit = Physics::Raycast(ray, PointingRange(), gameObject->GetLayer(), Triggers::Ignore);
    return hit && (hit->gameObject == gameObject || hit->gameObject == linkedObject);
}

bool Interactable::PressDone(float seconds) const {
    return holdRequired ? seconds > kHoldSeconds : tapRequired && seconds >= kTapSeconds;
}

void Interactable::ShowPress(float seconds) {
    Refs().uiManager->SetHoldIndicator(PressDone(seconds) || seconds < kTapSeconds ? 0 : seconds);
}

bool Interactable::TimePress(float seconds) {
    ShowPress(seconds);
    if (!PressDone(seconds)) return false;
    if (holdRequired) {
        OnHeld();
    } else {
        OnTapped();
    }
    return true;
}

void Interactable::ReleaseFinger() {
    holdDeltaTimeTouch = 0;
    fingerID = kNoFinger;
    Refs().uiManager->SetHoldIndicator(0);
}

}  // namespace sl
