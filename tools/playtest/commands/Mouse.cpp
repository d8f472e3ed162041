/*
 * Turns mouse commands into events on the desktop window's queue, which Poll then delivers to the
 * input. Points arrive in interface units and are scaled to pixels on the way.
 */
#include "engine/ui/Interface.h"
#include "playtest/Playtest.h"

namespace sl {
namespace {

void Press(Playtest& test, TouchPhase phase, Vec2 point) {
    Window& window = test.Desktop();
    window.QueueMouse(phase, point * Scene::Get<Interface>().PixelsPerUnit());
    window.Poll(Scene::Get<Input>());
    test.Frames();
}

Vec2 TakePoint(Arguments& args) {
    return Vec2{args.Real(), args.Real()};
}

void Mouse(Playtest& test, Arguments& args, Json&) {
    constexpr TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    // The phases stand in the order of the words, as the index links them.
    const TouchPhase phase = kPhases[args.OneOf({"down", "move", "up"})];
    Press(test, phase, TakePoint(args));
}

void Click(Playtest& test, Arguments& args, Json&) {
    const Vec2 point = TakePoint(args);
    const int times = args.More() ? int(args.Real()) : 1;
    if (times > 1) {
        // As they come on a slow machine: every press and release in one poll, between two frames.
        Window& window = test.Desktop();
        for (int click = 0; click < times; ++click) {
            for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
                window.QueueMouse(phase, point * Scene::Get<Interface>().PixelsPerUnit());
            }
        }
        window.Poll(Scene::Get<Input>());
        // Leaves a frame for each queued event and one more: three clicks get seven.
        return test.Frames(2 * times + 1);
    }
    // A single click polls press and release separately, with frames between them, so the game
    // sees the button held.
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Press(test, phase, point);
        test.Frames();
    }
}

const Command kMouse{"mouse", "down|move|up X Y", Mouse};
const Command kClick{"click", "X Y [TIMES]", Click};

}  // namespace
}  // namespace sl
