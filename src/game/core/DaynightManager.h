#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace sl {

class DayNightCycleVipPro;

/// The shop's clock: publishes the time, decides when it runs, ends the day and starts the next morning.
class DaynightManager final : public Component {
public:
    static constexpr int kOpeningHour = 6;
    static constexpr int kClosingHour = 21;

    /// Taken from the cycle every frame.
    int minutes = 0, hours = kOpeningHour, days = 0;
    bool pauseTime = false;
    Ref<DayNightCycleVipPro> dayNightCycleVipPro;
    /// Evenly spaced from midnight to midnight.
    std::vector<Color> timeBarColor;

    /// The cycle's own count: `days` follows it only at the next frame, after a new day has been reported and saved.
    int Days() const;
    /// Sets the cycle's day too.
    void SetDays(int day);
    bool IsNight() const { return hours < kOpeningHour || hours >= kClosingHour; }

    void NextDay();
    /// The same, behind the shutter.
    void NextDayWithTransition();
    /// The day summary has opened, and reports on `day`.
    void DaySummaryShown(int day);
    void SetDayTimeUI();
    void UpdateEffect();

private:
    void Start() override;
    void Update() override;
    void DayChange();
    void UpdateNight();
    void ShowDaySummaryBtn();

    int currentShowingMinute = 0;
    bool daySummaryShown = false;
    bool daySummaryBtnShown = false;
};

}  // namespace sl
