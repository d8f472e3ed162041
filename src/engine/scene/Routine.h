#pragma once

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Recycler.h"
#include "engine/core/Ref.h"

namespace sl {

class Component;

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { Frame, PhysicsStep, GameTime, UnscaledTime, Condition };

    Kind kind = Kind::Frame;
    double until = 0;
    bool (*holds)(const void* context) = nullptr;
    const void* context = nullptr;
};

class RoutineTask;

/// A coroutine owned by a component: see Component::StartRoutine. One routine may `co_await` another.
///
/// Take parameters by value, and never make a lambda a coroutine. g++ 12 destroys a capturing lambda or an aggregate
/// temporary twice when it is written inside a `co_await` expression, so name such things on the line before.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// A routine's state is kept for the next of its size when it ends.
    struct promise_type : Recycled {
        RoutineTask* task = nullptr;
        Handle caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    friend class RoutineTask;
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// A started routine, with the routines it is waiting in.
class RoutineTask final : public Object {
public:
    RoutineTask(Component& owner, Routine routine);

    bool Running() const;
    void Stop() { stopped = true; }

private:
    friend class Routine;
    friend class Scene;
    friend class Waiter;

    /// Runs up to the next wait, if the present one is over.
    void Poll(bool afterPhysicsStep);
    void Resume();

    Ref<Component> owner;
    uint32_t epoch;
    Routine root;
    Routine::Handle innermost;
    Wait wait;
    uint64_t waitFrame = 0;
    bool stopped = false;
};

/// Refers to a started routine; harmless once that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RoutineTask& started) : task(started) {}

    bool Running() const { return task && task->Running(); }
    void Stop() const {
        if (task) task->Stop();
    }

private:
    Ref<RoutineTask> task;
};

class [[nodiscard]] Waiter {
public:
    explicit Waiter(Wait what) : wait(what) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

protected:
    Wait wait;
};

Waiter NextFrame();
Waiter NextPhysicsStep();
/// Game time: stands still while the time scale is 0. Always waits at least until the next frame.
Waiter Seconds(float seconds);
/// Unscaled time: goes on while the game is paused.
Waiter RealSeconds(float seconds);

/// Waits until `condition()` is true, asking once a frame; goes straight on when it already is.
template <class Condition>
class [[nodiscard]] Until : public Waiter {
    static_assert(std::is_trivially_destructible_v<Condition>, "g++ 12 would destroy the captures twice");

public:
    explicit Until(Condition test) : Waiter({Wait::Kind::Condition}), condition(test) {}

    bool await_ready() const { return bool(condition()); }
    void await_suspend(Routine::Handle routine) {
        wait.holds = [](const void* self) { return static_cast<const Until*>(self)->await_ready(); };
        wait.context = this;
        Waiter::await_suspend(routine);
    }

private:
    Condition condition;
};

}  // namespace sl
