#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Faults.h"
#include "engine/core/Ref.h"

namespace sl {

/// One action to be run later, which lapses with its owner: `{*this, &Door::Open}` or `{*this, [this] { ... }}`.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class Owner, class Fn>
    Callback(Owner& object, Fn action) : owner(object.Id()), type(&typeid(Owner)) {
        if constexpr (std::is_member_function_pointer_v<Fn>) {
            call = [&object, action](Args... args) { std::invoke(action, object, args...); };
        } else {
            call = std::move(action);
        }
    }

    explicit operator bool() const { return owner.Alive(); }

    /// Does nothing when empty or lapsed. The action may replace the callback that is running it.
    void operator()(Args... args) const {
        if (!owner.Alive()) return;
        Guarded(*type, "callback", [&, running = call] { running(args...); });
    }

private:
    ObjectId owner;
    const std::type_info* type = nullptr;
    std::function<void(Args...)> call;
};

}  // namespace sl
