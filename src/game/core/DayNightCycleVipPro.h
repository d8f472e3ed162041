#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace sl {

/// The light at one of the four times of day that the hours blend between. Lighting explains the colours.
struct DayLook {
    Color sky, equator, ground;
    /// Of the sun or the moon.
    Color light;
    float lightIntensity = 0;
    Color indoor;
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

    DayLook night, sunrise, daytime, sunset;
    /// Whether the street lights shine in the twilight too, and not only after dark.
    bool lightSwitch = true;
    /// The afternoon switches them on, and only StartDay switches them off.
    bool streetlight = false;
    /// Turned with the hour. The other two lie under it, in the directions of the sun and the moon.
    Ref<Transform> directionalLight, sunLight, moonLight;

    void StartDay(float startHours);
    /// One step of the clock, as long as the present frame.
    void DayUpdate();

private:
    void Start() override;
    void Update() override;
    /// Lights the scene for the hour.
    void ChangeTime();
    /// How far the street lights shine for a phase's brightness.
    float LightSwicth(float brightness) const;

    float _delayTimer = 0;
};

}  // namespace sl
