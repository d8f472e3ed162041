/*
 * Turns typed commands into touches, key presses, text and wheel turns, fed to the game as input.
 * The handlers that feed input then let the game run, so that it can respond before the next
 * command.
 */
#include "engine/ui/Interface.h"
#include "platform/desktop/Keys.h"
#include "playtest/Fingers.h"

namespace sl {
namespace {

Vec2 TakePoint(Arguments& args) {
    // The braces matter: they guarantee that X is read before Y, which the arguments of an
    // ordinary call would not.
    return Vec2{args.Real(), args.Real()};
}

void MoveFinger(Playtest& test, Arguments& args, Json&) {
    constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    const TouchPhase phase = kPhases[args.OneOf({"down", "move", "up"})];
    const int id = args.Whole();
    FeedFinger(id, phase, TakePoint(args));
    test.Frames();
}

void PressKey(Playtest& test, Arguments& args, Json&) {
    const std::string name = args.Word();
    const auto key = KeyNamed(name);
    if (!key) FailCommand("the game has no key '" + name + "'");
    const float seconds = args.More() ? args.Real() : 0;
    Scene::Get<Input>().FeedKey(*key, true);
    // The key stays down for at least one frame, even when no time is given, so that the game can
    // see it held.
    test.Wait(std::max(seconds, test.FrameSeconds()));
    Scene::Get<Input>().FeedKey(*key, false);
    test.Frames();
}

void Type(Playtest& test, Arguments& args, Json&) {
    if (!Scene::Get<Input>().typing) FailCommand("no text field has the focus");
    Scene::Get<Input>().FeedText(args.Rest());
    test.Frames();
}

void TurnWheel(Playtest& test, Arguments& args, Json&) {
    // Read into a variable first, because the order in which a call's arguments are evaluated is
    // not fixed and the point follows in the same words.
    const float notches = args.Real();
    Scene::Get<Input>().FeedWheel(notches, TakePoint(args) * Scene::Get<Interface>().PixelsPerUnit());
    test.Frames();
}

const Command kWait{"wait", "SECONDS", [](Playtest& test, Arguments& args, Json&) { test.Wait(args.Real()); }};
const Command kTap{"tap", "NAME", [](Playtest& test, Arguments& args, Json&) { Tap(test, args.Rest()); }};
const Command kTouch{"touch", "down|move|up ID X Y", MoveFinger};
const Command kKey{"key", "NAME [SECONDS]", PressKey};
const Command kType{"type", "TEXT", Type};
const Command kWheel{"wheel", "NOTCHES X Y", TurnWheel};

}  // namespace
}  // namespace sl
