/*
 * Advances a 24-hour clock and turns the hour into sky colors, light direction and lamp glow.
 * Update waits out a delay, DayUpdate adds time and rolls the day over, and ChangeTime finds the
 * hour's phase and writes its blend into the scene's Lighting. The street light flag is kept
 * between steps, so the glow depends on how an hour was reached as well as on the hour itself.
 */
#include "game/core/DayNightCycleVipPro.h"

#include "engine/render/Lighting.h"
#include "game/services/RemoteConfigControl.h"

namespace sl {

namespace {

using Cycle = DayNightCycleVipPro;

/// Until loading is over.
constexpr float kFirstHour = 9;
constexpr float kOrbitYaw = 72.5f;
constexpr float kBrightnessWithoutShadows = 0.8f;

/// A stretch of the day. Each pair runs from its start to its end.
struct DayPhase {
    Vec2 hours;
    bool switchesStreetLightsOn;
    bool sunUp;
    DayLook Cycle::*from;
    DayLook Cycle::*to;
    /// Shares of the light intensities of `from` and `to`.
    Vec2 intensity;
    Vec2 brightness;
    Vec2 darkness;
    Vec2 lightAngle;
};

// Sorted by start and without gaps, as PhaseAt needs. Each angle range starts where the one before
// ended, -360 and 0 being the same direction, so a completed blend hands over without a jump.
constexpr DayPhase kPhases[] = {
    {{0, 4}, true, false, &Cycle::night, &Cycle::night, {1, 0}, {1, 1}, {1, 1}, {-265, -350}},
    {{4, 5}, true, false, &Cycle::night, &Cycle::night, {1, 0}, {1, 1}, {1, 1}, {-350, -360}},
    {{5, 7}, false, true, &Cycle::night, &Cycle::sunrise, {0, 1}, {1, 0.3f}, {1, 0}, {0, -55}},
    {{7, 16}, false, true, &Cycle::sunrise, &Cycle::daytime, {1, 1}, {0.3f, 0.3f}, {0, 0}, {-55, -140}},
    {{16, 17.5f}, true, true, &Cycle::daytime, &Cycle::sunset, {1, 1}, {0, 0.5f}, {0, 0}, {-140, -175}},
    {{17.5f, 18}, true, true, &Cycle::sunset, &Cycle::sunset, {1, 0}, {0.5f, 0.5f}, {0, 0}, {-175, -200}},
    {{18, 24}, true, false, &Cycle::sunset, &Cycle::night, {0, 1}, {0.5f, 1}, {0, 1}, {-200, -265}},
};

const DayPhase& PhaseAt(float hour) {
    if (hour < 0) return kPhases[0];
    // The very moment of sundown still belongs to the sun.
    const DayPhase& evening = *std::rbegin(kPhases);
    if (hour > evening.hours.x) return evening;
    // Searching backwards finds the latest phase already begun: 10 gives the one from 7 to 16. The
    // phase that starts at 0 ends the search at the latest.
    return *std::find_if(std::next(std::rbegin(kPhases)), std::rend(kPhases),
                         [&](const DayPhase& phase) { return hour >= phase.hours.x; });
}

float Along(Vec2 range, float t) {
    return Lerp(range.x, range.y, t);
}

}  // namespace

void DayNightCycleVipPro::Start() {
    StartDay(kFirstHour);
}

void DayNightCycleVipPro::Update() {
    _delayTimer += Time::Delta();
    // The delay sets how often a step happens, not its length: a step adds only the current
    // frame's time, so a longer delay slows the clock.
    if (_delayTimer < Tuning().timerDayUpdate) return;
    DayUpdate();
    _delayTimer = 0;
}

void DayNightCycleVipPro::StartDay(float startHours) {
    hour = startHours;
    streetlight = false;
    // At once: the next step may be a long pause away.
    ChangeTime();
}

void DayNightCycleVipPro::DayUpdate() {
    if (updateTime) hour += kHoursPerDay / dayDuration * Time::Delta();
    if (hour >= kHoursPerDay) {
        // The part beyond 24 is dropped. The day grows before the event, so listeners read the new
        // number.
        hour = 0;
        ++day;
        dayChange.Raise();
    }
    ChangeTime();
}

void DayNightCycleVipPro::ChangeTime() {
    const DayPhase& phase = PhaseAt(hour);
    const DayLook &from = this->*phase.from, &to = this->*phase.to;
    // Two measures of progress: blendFactor is complete blendSpeed hours into the phase, blendTime
    // only at its end. At 6:00 in the phase from 5 to 7, with blendSpeed 1, they are 1 and 0.5.
    const float blendFactor = Clamp01((hour - phase.hours.x) / blendSpeed);
    const float blendTime = InverseLerp(phase.hours.x, phase.hours.y, hour);
    const auto blend = [&](Color DayLook::*color) { return Lerp(from.*color, to.*color, blendFactor); };
    // Set but not cleared here: a night that runs out leaves the flag on through the next day,
    // while StartDay at 6:00 clears it until 16:00.
    streetlight |= phase.switchesStreetLightsOn;
    directionalLight->SetLocalRotation(Euler(0, kOrbitYaw, Along(phase.lightAngle, blendFactor)));

    auto& lighting = Scene::Get<Lighting>();
    lighting.ambientSky = blend(&DayLook::sky);
    lighting.ambientEquator = blend(&DayLook::equator);
    lighting.ambientGround = blend(&DayLook::ground);
    lighting.directLight =
        blend(&DayLook::light)
            .Shaded(Along(phase.intensity * Vec2(from.lightIntensity, to.lightIntensity), blendFactor));
    lighting.indoorLight = blend(&DayLook::indoor);
    lighting.zenith = blend(&DayLook::zenith);
    lighting.horizon = blend(&DayLook::horizon);
    lighting.sunGlow = blend(&DayLook::sunGlow);
    lighting.sunDisc = blend(&DayLook::sunDisc);
    lighting.clouds = blend(&DayLook::clouds);
    lighting.sunDirection = Normalized(sunLight->Position() - directionalLight->Position());
    lighting.moonDirection = Normalized(moonLight->Position() - directionalLight->Position());
    lighting.lightDirection = phase.sunUp ? lighting.sunDirection : lighting.moonDirection;
    lighting.stars = Along(phase.darkness, blendFactor);
    lighting.nightGlow = std::max(lighting.stars, LightSwicth(Along(phase.brightness, blendTime)));
}

float DayNightCycleVipPro::LightSwicth(float brightness) const {
    if (!lightSwitch || !streetlight) return 0;
    return Scene::Get<Lighting>().CastsShadows() ? brightness : brightness * kBrightnessWithoutShadows;
}

}  // namespace sl
