#pragma once

#include <cstdint>

namespace sl {

/// The scene's clocks, in seconds. Game time follows the time scale; unscaled time does not. Both skip whatever a
/// frame lasts beyond kMaxDelta, which real time keeps.
class Time {
public:
    static constexpr float kFixedDelta = 1.f / 50;
    static constexpr float kMaxDelta = 1.f / 3;

    static float Delta() { return clock.delta; }
    static float UnscaledDelta() { return clock.unscaledDelta; }
    static double Now() { return clock.now; }
    static double UnscaledNow() { return clock.unscaledNow; }
    static double RealNow() { return clock.realNow; }
    static uint64_t Frame() { return clock.frame; }
    /// How far game time is between the last physics step (0) and the next (1).
    static float PhysicsFraction() { return float(clock.unstepped / kFixedDelta); }

    static float Scale() { return clock.scale; }
    /// Takes effect on the next frame.
    static void SetScale(float scale) { clock.scale = scale; }

private:
    friend class Scene;

    struct Clock {
        float scale, delta, unscaledDelta;
        double now, unscaledNow, realNow, unstepped;
        uint64_t frame;
    };
    static inline Clock clock{.scale = 1};
};

}  // namespace sl
