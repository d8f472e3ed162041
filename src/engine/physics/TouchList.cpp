/*
 * Keeps a sorted list of touching pairs and turns its changes into events. Doubt clears `holds`,
 * Add sets it again for pairs still found, and Deliver compares it with `announced` to choose the
 * events, then erases the parted pairs.
 */
#include "engine/physics/TouchList.h"

namespace sl {

void TouchList::Add(Collider& a, Collider& b) {
    if (a.serial > b.serial) return Add(b, a);
    const uint64_t key = uint64_t(a.serial) << 32 | b.serial;
    const auto place = std::ranges::lower_bound(touches, key, {}, &Touch::key);
    if (place != touches.end() && place->key == key) {
        place->holds = true;
    } else {
        touches.insert(place, {key, a, b});
    }
}

void TouchList::Deliver() {
    for (Touch& touch : touches) {
        // Updated before any event goes out, so that a Drop from within a listener finds the touch
        // announced and raises its exit.
        const bool known = std::exchange(touch.announced, touch.holds);
        if (touch.holds) {
            if (!known) Raise(entered, touch);
            Raise(stayed, touch);
        } else if (known) {
            Raise(exited, touch);
        }
    }
    std::erase_if(touches, [](const Touch& touch) { return !touch.holds; });
}

void TouchList::Drop(const Collider& collider) {
    for (Touch& touch : touches) {
        if (touch.first != &collider && touch.second != &collider) continue;
        // The entry is left for Deliver to erase, as a listener may call this during Deliver's
        // loop.
        touch.holds = false;
        if (std::exchange(touch.announced, false)) Raise(exited, touch);
    }
}

void TouchList::Raise(Signal signal, const Touch& touch) const {
    for (auto [self, other] : {std::pair(touch.first, touch.second), std::pair(touch.second, touch.first)}) {
        // The first listener may have ended the touch.
        if (signal != exited && !touch.holds) return;
        if (self && other && !self->gameObject->Doomed()) (*self.*signal).Raise(*other);
    }
}

}  // namespace sl
