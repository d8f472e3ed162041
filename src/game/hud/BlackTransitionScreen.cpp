/*
 * Closes two black halves over the screen, runs a callback while they are shut, then opens them
 * again. One coroutine runs the sequence and waits for a second one that moves the halves and the
 * shutter together.
 */
#include "game/hud/BlackTransitionScreen.h"

#include "engine/scene/Tween.h"

namespace sl {
namespace {

/// How far from the middle each half starts, and ends.
constexpr float kOpenGap = 1125.902f;
constexpr float kTurn = 90;

}  // namespace

bool BlackTransitionScreen::Show(Callback<> fullyCloseAction) {
    // A call during a running transition is refused, and its callback is dropped without being
    // run.
    if (Running()) return false;
    gameObject->SetActive(true);
    StartRoutine(IE_Transition(std::move(fullyCloseAction)));
    return true;
}

Routine BlackTransitionScreen::IE_Transition(Callback<> fullyClosed) {
    blackPanel1->SetLocalPosition({0, kOpenGap, 0});
    blackPanel2->SetLocalPosition({0, -kOpenGap, 0});
    shutter->SetLocalRotation(Euler(0, 0, kTurn));
    co_await IE_MoveHalves(0, 0);
    fullyClosed();
    co_await Seconds(delay);
    // The shutter goes from 90 through 0 to -90 degrees, so it keeps turning the same way while
    // the halves reverse.
    co_await IE_MoveHalves(kOpenGap, -kTurn);
    gameObject->SetActive(false);
}

Routine BlackTransitionScreen::IE_MoveHalves(float gap, float degrees) {
    // The tweens and the wait below both ignore the time scale, so they end together even when the
    // game is slowed.
    TweenLocalMove(*blackPanel1, {0, gap, 0}, duration).Unscaled();
    TweenLocalMove(*blackPanel2, {0, -gap, 0}, duration).Unscaled();
    TweenLocalRotate(*shutter, Euler(0, 0, degrees), duration).Unscaled();
    co_await RealSeconds(duration);
}

}  // namespace sl
