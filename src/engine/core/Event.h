#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Ref.h"

namespace sl {

/// Calls its listeners in order, at once. A subscription ends with its owner. Listeners may subscribe, unsubscribe
/// and raise again; one added during a raise hears the next. A listener may take all of the arguments or none.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    /// `listener` is a function or a method of `owner`.
    template <class Owner, class Fn>
    void Subscribe(Owner& owner, Fn listener) {
        if (!list) list = std::make_shared<List>();
        list->Sweep();
        list->listeners.push_back(
            std::make_unique<Listener>(Listener{owner.Id(), &typeid(Owner), Bind(owner, std::move(listener))}));
    }

    /// Ends every subscription of `owner` to this event.
    void Unsubscribe(const Object& owner) {
        if (!list) return;
        for (auto& listener : list->listeners) {
            if (listener->owner == owner.Id()) listener->owner = {};
        }
    }

    void Raise(Args... args) const {
        // The copy keeps the listeners alive should one of them free the event.
        const auto raised = list;
        if (!raised) return;
        ++raised->depth;
        for (size_t i = 0, count = raised->listeners.size(); i < count; ++i) {
            Listener& listener = *raised->listeners[i];
            if (listener.owner.Alive()) Guarded(*listener.type, "listener", [&] { listener.call(args...); });
        }
        --raised->depth;
    }

private:
    struct Listener {
        ObjectId owner;
        const std::type_info* type;
        std::function<void(Args...)> call;
    };
    struct List {
        std::vector<std::unique_ptr<Listener>> listeners;
        int depth = 0;

        void Sweep() {
            if (depth == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->owner.Alive(); });
        }
    };

    template <class Owner, class Fn>
    static std::function<void(Args...)> Bind(Owner& owner, Fn listener) {
        if constexpr (std::is_invocable_v<Fn&, Args...>) {
            return listener;
        } else if constexpr (std::is_invocable_v<Fn&>) {
            return [listener](Args...) mutable { listener(); };
        } else if constexpr (std::is_invocable_v<Fn&, Owner&, Args...>) {
            return [&owner, listener](Args... args) { std::invoke(listener, owner, args...); };
        } else {
            return [&owner, listener](Args...) { std::invoke(listener, owner); };
        }
    }

    std::shared_ptr<List> list;
};

}  // namespace sl
