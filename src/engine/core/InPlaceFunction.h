#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace sl {

template <class Signature>
class InPlaceFunction;

/// A function that holds a small action whose copy is a copy of its bytes (a lambda that captures a few pointers,
/// refs or numbers) in itself, and a larger one on the heap as std::function does. Such a lambda is what a tween or a
/// callback is mostly given, and it then costs the heap nothing.
template <class R, class... Args>
class InPlaceFunction<R(Args...)> {
public:
    static constexpr size_t kRoom = 56;

    InPlaceFunction() = default;
    InPlaceFunction(std::nullptr_t) {}
    template <class Fn>
    requires(!std::is_same_v<std::decay_t<Fn>, InPlaceFunction> && std::is_invocable_r_v<R, std::decay_t<Fn>&, Args...>)
        InPlaceFunction(Fn&& action) {
        using Held = std::decay_t<Fn>;
        if constexpr (std::is_trivially_copyable_v<Held> && sizeof(Held) <= kRoom &&
                      alignof(Held) <= alignof(std::max_align_t)) {
            new (room) Held(std::forward<Fn>(action));
            invoke = [](void* held, Args... args) -> R {
                return std::invoke(*std::launder(static_cast<Held*>(held)), std::forward<Args>(args)...);
            };
        } else {
            large = std::forward<Fn>(action);
        }
    }

    explicit operator bool() const { return invoke || large; }
    R operator()(Args... args) const {
        return invoke ? invoke(room, std::forward<Args>(args)...) : large(std::forward<Args>(args)...);
    }

private:
    alignas(std::max_align_t) mutable std::byte room[kRoom]{};
    R (*invoke)(void*, Args...) = nullptr;
    std::function<R(Args...)> large;
};

}  // namespace sl
