#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace sl {

/// The pairs of colliders that touch, from one physics step to the next, and the events that tell of them.
class TouchList {
public:
    using Signal = Event<Collider&> Collider::*;

    TouchList(Signal onEnter, Signal onStay, Signal onExit) : entered(onEnter), stayed(onStay), exited(onExit) {}

    /// Takes it that the pairs with a collider that `suspect` picks have parted, unless Add says otherwise.
    template <class Fn>
    void Doubt(const Fn& suspect) {
        for (Touch& touch : touches) {
            if (touch.holds && (suspect(*touch.first) || suspect(*touch.second))) touch.holds = false;
        }
    }
    void Add(Collider& a, Collider& b);
    /// Raises the step's events, the pairs of older colliders first.
    void Deliver();
    /// Ends a collider's touches at once, while listeners can still look at it.
    void Drop(const Collider& collider);

private:
    struct Touch {
        uint64_t key;
        Ref<Collider> first, second;
        bool holds = true;
        bool announced = false;
    };

    void Raise(Signal signal, const Touch& touch) const;

    Signal entered, stayed, exited;
    /// Sorted by key. No listener can change its length.
    std::vector<Touch> touches;
};

}  // namespace sl
