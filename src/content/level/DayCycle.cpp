/*
 * Builds the object that carries the street through its day. Four fixed looks go to a
 * DayNightCycleVipPro together with the orbit that holds the sun and the moon. A DaynightManager
 * on the same object is then pointed at that cycle and published through SceneReferences, which is
 * how other code reaches the clock.
 */
#include "content/level/DayCycle.h"

#include "game/core/DayNightCycleVipPro.h"
#include "game/core/DaynightManager.h"
#include "game/core/SceneReferences.h"

namespace sl {

namespace {

/// Six minutes from opening to closing.
constexpr float kDayDuration = 576;

// Every game begins in this light, and stays in it until the shop first opens: it has to be a cheerful one.
constexpr DayLook kSunrise{.sky = {0.82f, 0.82f, 0.86f},
                           .equator = {0.85f, 0.81f, 0.83f},
                           .ground = {0.72f, 0.64f, 0.60f},
                           .light = {1, 0.8f, 0.36f},
                           .lightIntensity = 0.35f,
                           .indoor = {1.08f, 1.04f, 0.97f},
                           .zenith = Color::Hex(0x62A4FF),
                           .horizon = Color::Hex(0xFFDCC8),
                           .sunGlow = {0.45f, 0.26f, 0},
                           .sunDisc = Color::Hex(0xFFF0BE),
                           .clouds = Color::Hex(0xFFE6DC)};

// The outdoor colours differ widely from look to look, while indoor stays between 0.90 and 1.09 in
// all four, so the shop's interior keeps nearly the same brightness at night as at noon.
constexpr DayLook kDaytime{.sky = {0.72f, 0.77f, 0.86f},
                           .equator = {0.84f, 0.85f, 0.90f},
                           .ground = {0.70f, 0.67f, 0.64f},
                           .light = {1, 0.88f, 0.62f},
                           .lightIntensity = 0.33f,
                           .indoor = {1.08f, 1.05f, 0.99f},
                           .zenith = Color::Hex(0x3590F2),
                           .horizon = Color::Hex(0xCBEAFC),
                           .sunGlow = {0.2f, 0.15f, 0.04f},
                           .sunDisc = Color::Hex(0xFFFBE8),
                           .clouds = kWhite};

// The surrounding light is dimmer than by day but the direct light is the strongest of the four,
// 0.58 against 0.33 at daytime, which gives the evening its contrast.
constexpr DayLook kSunset{.sky = {0.64f, 0.57f, 0.68f},
                          .equator = {0.73f, 0.61f, 0.64f},
                          .ground = {0.56f, 0.42f, 0.44f},
                          .light = {1, 0.64f, 0.14f},
                          .lightIntensity = 0.58f,
                          .indoor = {1.09f, 1.03f, 0.94f},
                          .zenith = Color::Hex(0x5B58B8),
                          .horizon = Color::Hex(0xFFA574),
                          .sunGlow = {0.5f, 0.24f, 0},
                          .sunDisc = Color::Hex(0xFFD58A),
                          .clouds = Color::Hex(0xFFB7A0)};

// The disc's colour has an alpha of 0 and the glow is black, so the sun leaves no trace in the
// night sky, though its colour still counts when looks are blended. The clouds are slightly
// transparent.
constexpr DayLook kNight{.sky = {0.25f, 0.29f, 0.48f},
                         .equator = {0.25f, 0.28f, 0.45f},
                         .ground = {0.24f, 0.22f, 0.31f},
                         .light = {0.6f, 0.75f, 1},
                         .lightIntensity = 0.14f,
                         .indoor = {1.09f, 1.02f, 0.90f},
                         .zenith = Color::Hex(0x0B1238),
                         .horizon = Color::Hex(0x2E3A74),
                         .sunGlow = kBlack,
                         .sunDisc = Color::Hex(0xFF8A4A, 0),
                         .clouds = Color::Hex(0x3E4A82, 0.85f)};

}  // namespace

void BuildDayCycle(GameObject& root, SceneReferences& refs) {
    // Turned so that the orbit runs along the street.
    GameObject& object = root.AddChild("DayCycle", {}, {0, -72.5f, 0});
    // Sun and moon are both children of this object, so turning it moves them together and keeps
    // them on their own sides. It is a child of its own so that its turning leaves the heading of
    // the parent alone.
    GameObject& orbit = object.AddChild("Orbit");

    auto& cycle = object.Add<DayNightCycleVipPro>();
    cycle.dayDuration = kDayDuration;
    cycle.night = kNight;
    cycle.sunrise = kSunrise;
    cycle.daytime = kDaytime;
    cycle.sunset = kSunset;
    // The cycle is given the orbit itself here, not the sun: the two lights follow as its
    // children.
    cycle.directionalLight = orbit.transform;
    // The sun keeps to the street side, where it lights the shop front; the moon hangs over the shop's roof.
    cycle.sunLight = orbit.AddChild("Sun", {-0.9f, -0.42f, -0.7f}).transform;
    cycle.moonLight = orbit.AddChild("Moon", {0.87f, 0.5f, 1.5f}).transform;

    auto& clock = object.Add<DaynightManager>();
    // The clock needs the cycle, so the cycle is made and filled in first.
    clock.dayNightCycleVipPro = cycle;
    for (const uint32_t rgb :
         {0x8FA2FF, 0x8FA2FF, 0xFFC48A, 0xFFE066, 0xFFE066, 0xFFD25E, 0xFF8F66, 0xA79BFF, 0x8FA2FF}) {
        // The colours are kept in the order listed. The list begins and ends with the same blue,
        // so the end of the bar matches its beginning.
        clock.timeBarColor.push_back(Color::Hex(rgb));
    }
    refs.daynightManager = clock;
}

}  // namespace sl
