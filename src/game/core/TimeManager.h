#pragma once

#include "engine/scene/Component.h"
#include "game/core/Holds.h"

namespace sl {

/// Owns the time scale: the others set `pause`, `focus` or the speed factor.
class TimeManager final : public Component {
public:
    static inline Ref<TimeManager> instance;

    float expectedTimeScale = 1;
    /// Slow motion.
    bool focus = false;
    Holds pause;
    /// Seconds since the scene started.
    double gameTime = 0;
    double unscaledGameTime = 0;

    void SetTimeScale(float timeScale) { expectedTimeScale = timeScale; }

private:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace sl
