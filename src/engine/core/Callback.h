#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/core/Faults.h"
#include "engine/core/InPlaceFunction.h"
#include "engine/core/Ref.h"

namespace sl {

/// One action to be run later, which lapses with its owner: `{*this, &Door::Open}` or `{*this, [this] { ... }}`. A
/// method is held without allocating, and is called so; it may take all of the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class Owner, class Fn>
    Callback(Owner& object, Fn action) : owner(object.Id()), type(&typeid(Owner)) {
        if constexpr (std::is_member_function_pointer_v<Fn>) {
            static_assert(sizeof(Fn) == sizeof(Method));
            bound = {&object, std::bit_cast<Method>(action), [](void* target, Method method, Args... args) {
                         Owner& called = *static_cast<Owner*>(target);
                         if constexpr (std::is_invocable_v<Fn, Owner&, Args...>) {
                             std::invoke(std::bit_cast<Fn>(method), called, args...);
                         } else {
                             std::invoke(std::bit_cast<Fn>(method), called);
                         }
                     }};
        } else {
            call = std::move(action);
        }
    }

    explicit operator bool() const { return owner.Alive(); }

    /// Does nothing when empty or lapsed. The action may replace the callback that is running it.
    void operator()(Args... args) const {
        if (!owner.Alive()) return;
        if (bound.invoke) {
            Guarded(*type, "callback",
                    [&, running = bound] { running.invoke(running.target, running.method, args...); });
        } else {
            Guarded(*type, "callback", [&, running = call] { running(args...); });
        }
    }

    /// The same, for a holder that never replaces a callback while it runs, which spares copying the action.
    void CallInPlace(const char* where, Args... args) const {
        if (!owner.Alive()) return;
        Guarded(*type, where,
                [&] { bound.invoke ? bound.invoke(bound.target, bound.method, args...) : call(args...); });
    }

private:
    /// The bits of a pointer to any method, which are the same size for all.
    using Method = std::array<std::byte, sizeof(void (Callback::*)())>;
    struct Bound {
        void* target = nullptr;
        Method method{};
        void (*invoke)(void*, Method, Args...) = nullptr;
    };

    ObjectId owner;
    const std::type_info* type = nullptr;
    Bound bound;
    InPlaceFunction<void(Args...)> call;
};

}  // namespace sl
