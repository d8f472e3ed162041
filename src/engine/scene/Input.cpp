/*
 * Collects what the platform feeds in and turns it into one consistent picture per frame. The Feed
 * methods only queue; Step, in the input phase, ages the known touches, applies the queue and
 * swaps out text and wheel.
 */
#include "engine/scene/Input.h"

namespace sl {

void Input::FeedTouch(int id, TouchPhase phase, Vec2 position) {
    fedTouches.push_back({id, phase, position});
}

void Input::FeedKey(Key key, bool isDown) {
    fedKeys.push_back({key, isDown});
}

void Input::FeedText(const std::string& text) {
    fedText += text;
}

void Input::FeedWheel(float notches, Vec2 position) {
    fedWheel += notches;
    wheelPosition = position;
}

void Input::ReleaseAll() {
    fedTouches.clear();
    fedKeys.clear();
    down.reset();
    // Ends go through the queue, so each finger is still seen to end on the next step. One that
    // has already ended is gone by then, and its second end is ignored.
    for (const Touch& touch : touches) FeedTouch(touch.id, TouchPhase::Ended, touch.position);
}

void Input::Step(Phase phase) {
    if (phase != Phase::Input) return;

    std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Stops at the first change that must wait, even if later ones concern other fingers, which
    // keeps the order. A tap fed at once begins on this frame, ends on the next and is removed on
    // the one after.
    auto next = fedTouches.begin();
    while (next != fedTouches.end() && Apply(*next)) ++next;
    fedTouches.erase(fedTouches.begin(), next);

    // A key that went down and up within one frame is held for that frame.
    pressed.clear();
    // Taken from the keys still down, not from those held, so a key tapped on two successive
    // frames goes down on both.
    heldBefore = down;
    held.reset();
    for (const KeyChange& change : fedKeys) {
        down[size_t(change.key)] = change.down;
        if (!change.down) continue;
        held.set(size_t(change.key));
        pressed.push_back(change.key);
    }
    held |= down;
    fedKeys.clear();

    typed = std::exchange(fedText, {});
    wheel = std::exchange(fedWheel, 0);
}

bool Input::Apply(const Touch& change) {
    const auto touch = std::ranges::find(touches, change.id, &Touch::id);
    if (touch == touches.end()) {
        if (change.phase == TouchPhase::Began) touches.push_back(change);
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;
    // Several moves in one frame add up: from 10 to 14 to 19 gives a delta of 9.
    touch->delta += change.position - touch->position;
    touch->position = change.position;
    if (change.phase == TouchPhase::Ended) {
        touch->phase = TouchPhase::Ended;
    } else if (touch->delta != Vec2()) {
        touch->phase = TouchPhase::Moved;
    }
    return true;
}

}  // namespace sl
