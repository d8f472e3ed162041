/*
 * Turns the bot's intentions into touches. Approach finds a standing spot, walks there and aims;
 * Use adds a press of the interact button, and Lift, Bin and SetStoreOpen build on these. Each
 * skill checks what it depends on, such as a button in view, the pointer on its target or a change
 * in the hands, and fails the command if that does not come about in time.
 */
#include "playtest/bot/Handling.h"

#include <fmt/core.h>

#include "game/core/InputManager.h"
#include "game/world/Player.h"
#include "game/world/StoreBoard.h"
#include "game/world/StoreProperties.h"
#include "game/world/TrashBin.h"
#include "playtest/Fingers.h"
#include "playtest/Steering.h"

namespace sl::bot {
namespace {

constexpr int kPressingFinger = 96;
constexpr float kButtonPatience = 1.5f;
/// The game's hold takes a second, not counting the frame in which the press lands, which may be a long one.
constexpr float kHoldPatience = 2.5f;
constexpr Vec3 kAsideSpot{-7, 0, 0.2f};

Vec2 AwaitControl(Playtest& test, std::string_view name) {
    std::optional<Vec2> point;
    // The condition also stores the point, so after a successful wait it is there to return.
    if (!test.WaitUntil([&] { return bool(point = ReachControl(name)); }, kButtonPatience)) {
        FailCommand(fmt::format("'{}' never appeared", name));
    }
    return *point;
}

void Throw(Playtest& test) {
    Press(test, "throwString");
    // The hands are checked only after the throw has had time to happen.
    test.Wait(1.2f);
    if (Refs().player->pickupObject) FailCommand("there is no room to throw");
}

}  // namespace

void GetFree(Playtest& test) {
    // Any one of three signs will do: input switched off, time standing still, or a joystick that
    // cannot be reached.
    const bool held = InputManager::instance->disableInput || Time::Scale() == 0 || !ReachControl("Joystick");
    if (held) test.Run("bot start");
}

void Approach(Playtest& test, const GameObject& object, Vec3 point) {
    const auto spot = StandingSpotFor(object, point);
    if (!spot) FailCommand(fmt::format("there is no way to get near '{}'", object.name));
    // Within half a unit of the spot, turning the view is enough.
    if (glm::distance(*spot, Refs().player->transform->Position()) > 0.5f) WalkTo(test, *spot);
    AimAt(test, point);
}

void Use(Playtest& test, Ref<Interactable> thing, float seconds, const std::function<bool()>& done) {
    Approach(test, *thing->gameObject, MiddleOf(*thing->gameObject));
    // It may have rolled, or a customer may be walking past.
    AimAt(test, MiddleOf(*thing->gameObject));
    if (!test.WaitUntil([&] { return Refs().player->pointingObject == thing; }, kButtonPatience)) {
        const Vec3 at = thing->transform->Position();
        FailCommand(
            fmt::format("'{}' at {:.2f} {:.2f} is hidden behind something", thing->gameObject->name, at.x, at.z));
    }
    // The minimum keeps a request for 0 seconds a real press. The default `done` is never true, so
    // such a press lasts its full time.
    HoldDown(test, "Interact", done, std::max(seconds, 0.05f));
    test.Wait(0.3f);
}

void Lift(Playtest& test, Ref<Pickable> thing) {
    // What lifts on a tap gets the shortest press. Anything else is held for up to 2.5 seconds,
    // and let go as soon as the hands are full.
    Use(test, thing, thing->pickUpOnTap ? 0 : kHoldPatience, [] { return bool(Refs().player->pickupObject); });
    if (!Refs().player->pickupObject) FailCommand(fmt::format("'{}' cannot be lifted", thing->gameObject->name));
}

void Press(Playtest& test, std::string_view button) {
    TapAt(test, AwaitControl(test, button));
    test.Wait(0.1f);
}

void HoldDown(Playtest& test, std::string_view button, const std::function<bool()>& done, float seconds) {
    const Vec2 point = AwaitControl(test, button);
    FeedFinger(kPressingFinger, TouchPhase::Began, point);
    // The finger is raised after a timeout as well; whether the hold achieved anything is for the
    // caller to check.
    test.WaitUntil(done, seconds);
    FeedFinger(kPressingFinger, TouchPhase::Ended, point);
    test.Frames(2);
}

void EnterNumber(Playtest& test, const std::string& number) {
    test.Wait(0.6f);
    // "2.5" taps Keys/2, Keys/Point and Keys/5.
    for (char key : number) Tap(test, "Keys/" + (key == '.' ? "Point" : std::string(1, key)));
    Tap(test, "Keypad/Window/Body/OK");
}

void Bin(Playtest& test) {
    const GameObject& bin = *Refs().storeProperties->trashBin->gameObject;
    Approach(test, bin, MiddleOf(bin));
    Throw(test);
}

void SetAside(Playtest& test) {
    WalkTo(test, kAsideSpot);
    Face(test, 270, 40);
    Throw(test);
}

void SetStoreOpen(Playtest& test, bool open) {
    const StoreProperties& store = *Refs().storeProperties;
    // The same action serves for opening and closing, so using the board when the state is already
    // right would reverse it.
    if (store.isOpened != open) Use(test, store.storeBoard);
}

}  // namespace sl::bot
