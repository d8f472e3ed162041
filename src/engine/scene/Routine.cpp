/*
 * Runs coroutines that may await one another, as a stack of which the task resumes the innermost.
 * A Waiter records in the task what it waits for, Poll checks that, and Resume runs on until the
 * next wait or the end.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Faults.h"
#include "engine/scene/Component.h"

namespace sl {
namespace {

/// Thirty frames of 1/60 s add up to a hair under half a second.
constexpr double kTimeSlack = 1e-5;

}  // namespace

// Control goes back to the loop in Resume, which sees that the innermost routine has changed and
// starts this one at once.
void Routine::await_suspend(Handle caller) {
    handle.promise().caller = caller;
    handle.promise().task = caller.promise().task;
    caller.promise().task->innermost = handle;
}

// The promise keeps a plain pointer to the task, so the task must stay at its address while the
// routine runs.
RoutineTask::RoutineTask(Component& component, Routine routine)
    : owner(component), epoch(component.routineEpoch), root(std::move(routine)), innermost(root.handle) {
    innermost.promise().task = this;
}

// StopAllRoutines raises the component's epoch, which ends all tasks begun under the old one
// without a search for them.
bool RoutineTask::Running() const {
    return !stopped && owner && owner->routineEpoch == epoch;
}

void RoutineTask::Poll(bool afterPhysicsStep) {
    if (!Running() || afterPhysicsStep != (wait.kind == Wait::Kind::PhysicsStep)) return;
    // A wait begun on this frame cannot end on it. Physics steps are exempt, as several may fall
    // within one frame.
    if (!afterPhysicsStep && waitFrame == Time::Frame()) return;
    if (wait.kind == Wait::Kind::GameTime && Time::Now() + kTimeSlack < wait.until) return;
    if (wait.kind == Wait::Kind::UnscaledTime && Time::UnscaledNow() + kTimeSlack < wait.until) return;
    if (wait.kind == Wait::Kind::Condition) {
        try {
            if (!wait.holds(wait.context)) return;
        } catch (const std::exception& error) {
            Faults::Report(typeid(*owner.Get()), "routine condition", error);
            return Stop();
        }
    }
    Resume();
}

void RoutineTask::Resume() {
    // Checked again on every round, because the routine may have stopped its own component.
    while (Running()) {
        const Routine::Handle resumed = innermost;
        resumed.resume();
        if (!resumed.done()) {
            if (innermost == resumed) return;  // It waits; otherwise it has called another routine.
        } else if (resumed.promise().caller) {
            // A nested routine has ended, so its caller continues in the same poll, without losing
            // a frame.
            innermost = resumed.promise().caller;
        } else {
            Guarded(typeid(*owner.Get()), "routine", [this] { root.await_resume(); });
            Stop();
        }
    }
}

void Waiter::await_suspend(Routine::Handle routine) const {
    routine.promise().task->wait = wait;
    routine.promise().task->waitFrame = Time::Frame();
}

Waiter NextFrame() {
    return Waiter({Wait::Kind::Frame});
}

Waiter NextPhysicsStep() {
    return Waiter({Wait::Kind::PhysicsStep});
}

// The deadline is fixed when this is called, not when it is awaited: 0.5 at time 2 waits until
// 2.5.
Waiter Seconds(float seconds) {
    return Waiter({Wait::Kind::GameTime, Time::Now() + seconds});
}

Waiter RealSeconds(float seconds) {
    return Waiter({Wait::Kind::UnscaledTime, Time::UnscaledNow() + seconds});
}

}  // namespace sl
