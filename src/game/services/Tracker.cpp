/*
 * Passes events and user properties to the analytics service. The availability check begun in
 * Awake opens the way for TrackerController's calls; its answer comes through a callback, and
 * until then they return without effect.
 */
#include "game/services/Tracker.h"

#include "engine/core/Log.h"
#include "game/core/SceneReferences.h"
#include "platform/Platform.h"

namespace sl {

void TrackerController::Awake() {
    if (!PublishFirst(*this)) return;
    gameObject->survivesReload = true;
    Host().analytics->SetUserId(Host().identifiers->DeviceId());
    // Asked this early, a quick service answers in time for the first frame's "session_start".
    const auto onChecked = [this](bool available) {
        ready = available;
        if (!available) Log::Error("Analytics is not available");
    };
    Host().analytics->CheckAvailable({*this, onChecked});
}

void TrackerController::LogEvent(const AnalyticsEvent& event) const {
    if (!ready) return;
    name = event.name;
    // Shrinking cuts off what a longer event left behind, and assigning into the strings that
    // remain can reuse their memory.
    parameters.resize(event.fields);
    for (size_t i = 0; i < event.fields; ++i) {
        parameters[i].first = event.parameters[i].first;
        parameters[i].second = event.parameters[i].second;
    }
    Host().analytics->LogEvent(name, parameters);
}

void TrackerController::SetUserProperty(const char* property, const std::string& value) const {
    if (!ready) return;
    name = property;
    Host().analytics->SetUserProperty(name, value);
}

void Tracker::LogName(const std::string& name) {
    Host().analytics->LogEvent(name);
}

}  // namespace sl
