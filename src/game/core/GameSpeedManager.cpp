/*
 * Runs the double speed as a countdown routine that starts from the rewarded ad's callback and
 * ends by itself or through the stop button.
 */
#include "game/core/GameSpeedManager.h"

#include "engine/ui/Text.h"
#include "game/core/TimeManager.h"
#include "game/services/AdsManagerAdmob.h"

namespace sl {
namespace {

constexpr float kFastSpeed = 2;
constexpr double kFastSeconds = 300;

}  // namespace

void GameSpeedManager::OnSpeedClick() {
    const auto begin = [this] {
        // A countdown left running would reset the speed to 1 in the middle of the new one.
        countdown.Stop();
        countdown = StartRoutine(IE_SpeedUp());
    };
    AdsManagerAdmob::instance->ShowRewardVideo({*this, begin}, Constants::RW_SpeedUp);
}

void GameSpeedManager::OnStopClick() {
    countdown.Stop();
    SpeedUp(1);
}

Routine GameSpeedManager::IE_SpeedUp() {
    SpeedUp(kFastSpeed);
    long shown = -1;
    // Counts unscaled time, because scaled time would use up the 300 seconds in 150 at double
    // speed.
    for (double left = kFastSeconds; left > 0; left -= Time::UnscaledDelta()) {
        const long seconds = std::lround(left);
        // The label is rebuilt only when the rounded second changes; the initial -1 forces the
        // first one.
        if (std::exchange(shown, seconds) != seconds) timer->SetText(fmt::format("Stop! ({}s)", seconds));
        co_await NextFrame();
    }
    SpeedUp(1);
}

void GameSpeedManager::SpeedUp(float speed) {
    TimeManager::instance->SetTimeScale(speed);
    speedUpBtn->SetActive(speed == 1);
    stopBtn->SetActive(speed != 1);
}

}  // namespace sl
