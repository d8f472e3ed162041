#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// Counts launches and the days with one. The counts include this launch from creation on, so any first-frame hook
/// can read them.
class DaysAndSessionsCounter final : public Component {
public:
    static inline Ref<DaysAndSessionsCounter> instance;

    int days = 0;
    int sessions = 0;
    int todaySession = 0;
    /// Starts the counts afresh, for trying out the first days.
    bool clearOnStart = false;

private:
    void Awake() override;
};

}  // namespace sl
