#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// Counts launches and the days with one. It counts this launch in its first-frame hook, so it is built before
/// whatever reads it in one.
class DaysAndSessionsCounter final : public Component {
public:
    static inline Ref<DaysAndSessionsCounter> instance;

    int days = 0;
    int sessions = 0;
    int todaySession = 0;
    /// Starts the counts afresh, for trying out the first days.
    bool clearOnStart = false;

private:
    void Awake() override { instance = this; }
    void Start() override;
};

}  // namespace sl
