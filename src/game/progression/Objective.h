#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/text/LocalizedString.h"

namespace sl {

/// One step of a journey. It listens to the game only while it is the chain's current one.
class Objective : public Component {
public:
    LocalizedString objectiveDescriptionString;
    /// How and where to do it.
    LocalizedString hint;
    int energyReward = 5;
    Event<> objectiveComplete;
    /// The description's arguments have changed.
    Event<> descriptionChanged;

    /// An override calls its base first. It may complete the objective at once.
    virtual void OnStartObjective() { listener = std::make_unique<Object>(); }
    virtual void OnUpdateObjective() {}
    /// The next objective starts inside this call, and only then is the reward paid.
    void OnCompleteObjective();
    /// Ends it, completed or not.
    virtual void Stop() { listener = nullptr; }

    /// The hint that fits the present state of the game.
    virtual const LocalizedString& Hint() const { return hint; }

protected:
    /// Owns the subscriptions and the delays that end with the objective.
    Object& Listener() const { return *listener; }
    template <class... Args>
    void CompleteOn(Event<Args...>& event) {
        event.Subscribe(Listener(), [this] { OnCompleteObjective(); });
    }
    template <class... Args>
    void Describe(const Args&... arguments) {
        objectiveDescriptionString.SetArguments(arguments...);
        descriptionChanged.Raise();
    }
    /// Calls `paid` for every payment at any checkout, those that are set up later too.
    void OnEveryPayment(const std::function<void()>& paid);

private:
    std::unique_ptr<Object> listener;
};

}  // namespace sl
