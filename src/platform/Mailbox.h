#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Recycler.h"

namespace sl {

/// Carries work from any thread to the game's, where it runs in order at the start of the next frame. What is posted
/// is held in recycled room and the lists keep theirs, so that an answer posted every few seconds costs nothing.
class Mailbox {
public:
    template <class Fn>
    void Post(Fn work) {
        Add(std::make_unique<Held<Fn>>(std::move(work)));
    }
    template <class... Args>
    void Post(Callback<Args...> action, std::type_identity_t<Args>... args) {
        Post([action = std::move(action), ... args = std::move(args)] { action(args...); });
    }

    /// A function for another thread to call, which posts `action`.
    template <class... Args>
    std::function<void(Args...)> Forward(Callback<Args...> action) {
        return [this, action = std::move(action)](Args... args) { Post(action, std::move(args)...); };
    }

    /// Runs what had been posted when it was called.
    void Deliver();

private:
    struct Work : Recycled {
        virtual ~Work() = default;
        virtual void Run() = 0;
    };
    template <class Fn>
    struct Held final : Work {
        explicit Held(Fn work) : work(std::move(work)) {}
        void Run() override { work(); }
        Fn work;
    };
    using Works = std::vector<std::unique_ptr<Work>>;

    void Add(std::unique_ptr<Work> work);

    std::mutex mutex;
    Works waiting;
    /// What Deliver is running, which a work that posts again does not disturb.
    Works due;
};

}  // namespace sl
