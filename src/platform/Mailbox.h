#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Callback.h"

namespace sl {

/// Carries work from any thread to the game's, where it runs in order at the start of the next frame.
class Mailbox {
public:
    void Post(std::function<void()> work);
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
    std::mutex mutex;
    std::vector<std::function<void()>> waiting;
};

}  // namespace sl
