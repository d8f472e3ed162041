#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace sl {

/// The light at one of the four times of day that the hours blend between.
struct DayPhase {
    Color sky, equator, ground;
    /// Of the sun or the moon.
    Color light;
    float lightIntensity = 0;
    Color zenith, horizon, sunGlow, sunDisc, clouds;
};

/// Owns the hour and the day, advances them, and lights the scene to match.
class DayNightCycleVipPro final : public Component {
public:
    static constexpr float kHoursPerDay = 24;

    /// Game hours that a phase's light takes to arrive.
    float blendSpeed = 1;
    float hour = 0;
    int day = 1;
    /// Game seconds in 24 hours, as the steps count them.
    float dayDuration = 24;
    bool updateTime = false;
    Event<> dayChange;

    void StartDay(float startHours);
    /// One step of the clock, as long as the present frame.
    void DayUpdate();
};

}  // namespace sl
