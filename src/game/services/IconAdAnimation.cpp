#include "game/services/IconAdAnimation.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/TimeManager.h"

namespace sl {
namespace {

constexpr float kEntranceScale = 1.7f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kRestSeconds = 4;
constexpr float kOpenDegrees = 17;

}  // namespace

void IconAdAnimation::OnEnable() {
    // On a panel that pauses the game the entrance would never come, and the button would hide that it shows an ad.
    const bool paused = TimeManager::instance && TimeManager::instance->pause;
    canvasGroup->SetAlpha(paused ? 1 : 0);
    transform->SetLocalScale(paused ? 1 : kEntranceScale);
    StartRoutine(IE_Loop());
}

Routine IconAdAnimation::IE_Loop() {
    while (true) {
        co_await Seconds(delay);
        TweenAlpha(*canvasGroup, 1, kMoveSeconds);
        TweenScale(*transform, Vec3(1), kMoveSeconds);
        TweenLocalRotate(*upper, {}, kMoveSeconds);
        TweenLocalRotate(*upper, Euler(0, 0, kOpenDegrees), kMoveSeconds).Delay(kMoveSeconds);
        co_await Seconds(kRestSeconds);
    }
}

}  // namespace sl
