#pragma once

#include "engine/scene/Component.h"
#include "game/services/TrackerRecords.h"
#include "platform/Services.h"

namespace sl {

/// Hands events to the analytics service once that is available, and drops them until then. It outlives a reload.
class TrackerController final : public Component {
public:
    static inline Ref<TrackerController> instance;

    void LogEvent(const AnalyticsEvent& event) const;
    void SetUserProperty(const char* name, const std::string& value) const;

private:
    void Awake() override;

    bool ready = false;
    /// Written over for each event, as one comes with every sale.
    mutable std::string name;
    mutable Analytics::Parameters parameters;
};

struct Tracker {
    template <class Feature>
    static void LogEvent(const Feature& record) {
        TrackerController::instance->LogEvent(record.ToEvent());
    }
    /// An event that is only a name. It does not wait for the service.
    static void LogName(const std::string& name);
};

}  // namespace sl
