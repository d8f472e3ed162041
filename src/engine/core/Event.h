#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Recycler.h"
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

    /// `listener` is a function or a method of `owner`. A method is held without allocating, and the room of an
    /// ended subscription is kept for the next, so that subscribing on every change of state costs nothing.
    template <class Owner, class Fn>
    void Subscribe(Owner& owner, Fn listener) {
        if (!list) list = std::allocate_shared<List>(RecyclingAllocator<List>());
        list->Sweep();
        std::unique_ptr<Listener> added = list->TakeSpare();
        added->owner = owner.Id();
        added->call = Bind(owner, std::move(listener));
        list->listeners.push_back(std::move(added));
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
        bool ended = false;
        for (size_t i = 0, count = raised->listeners.size(); i < count; ++i) {
            Listener& listener = *raised->listeners[i];
            if (listener.owner.Alive()) {
                listener.call.CallInPlace("listener", args...);
            } else {
                ended = true;
            }
        }
        // What ended while the event was raised is set aside here, as subscribing could not.
        if (--raised->depth == 0 && ended) raised->Sweep();
    }

private:
    struct Listener : Recycled {
        /// Cleared to end the subscription before its owner ends.
        ObjectId owner;
        Callback<Args...> call;
    };
    /// Each listener has a place of its own, which a listener that subscribes during a raise does not move. Their room
    /// comes from the recycler, so that the events of a customer who comes in cost nothing once one has left.
    struct List {
        using Listeners = std::vector<std::unique_ptr<Listener>, RecyclingAllocator<std::unique_ptr<Listener>>>;
        Listeners listeners, spare;
        int depth = 0;

        /// Sets the ended subscriptions aside, keeping the order of the others.
        void Sweep() {
            if (depth != 0) return;
            size_t kept = 0;
            for (auto& listener : listeners) {
                if (listener->owner.Alive()) std::swap(listeners[kept++], listener);
            }
            // An ended action lets go of what it holds now, and not when its room is taken again.
            for (size_t i = kept; i < listeners.size(); ++i) {
                listeners[i]->call = {};
                spare.push_back(std::move(listeners[i]));
            }
            listeners.resize(kept);
        }

        std::unique_ptr<Listener> TakeSpare() {
            if (spare.empty()) return std::make_unique<Listener>();
            std::unique_ptr<Listener> taken = std::move(spare.back());
            spare.pop_back();
            return taken;
        }
    };

    template <class Owner, class Fn>
    static Callback<Args...> Bind(Owner& owner, Fn listener) {
        if constexpr (std::is_member_function_pointer_v<Fn> || std::is_invocable_v<Fn&, Args...>) {
            return {owner, std::move(listener)};
        } else {
            return {owner, [listener](Args...) mutable { listener(); }};
        }
    }

    std::shared_ptr<List> list;
};

}  // namespace sl
