/*
 * Drives repeating effects. LoopingEffect hands the time since activation to Pose, which computes
 * the whole look from it, so no state builds up between frames. UIShake instead runs a timer and
 * queues a burst of tweens.
 */
#include "game/hud/effects/Loops.h"

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"

namespace sl {
namespace {

/// Runs from 0 to 1 and back, once for every 2 of `t`.
float PingPong(float t) {
    // For example, 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 and 2 gives 0 again.
    return 1 - std::abs(std::fmod(t, 2.f) - 1);
}

/// How far a step that begins at `start` and lasts `seconds` has got by `now`.
float Eased(float now, float start, float seconds) {
    return ease::OutQuad(InverseLerp(start, start + seconds, now));
}

}  // namespace

void LoopingEffect::OnEnable() {
    enabledAt = Time::Now();
    Pose(0);
}

void LoopingEffect::Update() {
    Pose(float(Time::Now() - enabledAt));
}

void UIBlink::Pose(float elapsed) {
    const float now = std::fmod(elapsed, maxAlphaDelay + 2 * blinkDuration);
    // The first step dims and the second cancels it: with the defaults, alpha falls until 0.4 s
    // and is back at 0.8 s.
    const float dimmed =
        Eased(now, maxAlphaDelay, blinkDuration) - Eased(now, maxAlphaDelay + blinkDuration, blinkDuration);
    gameObject->GetOrAdd<CanvasGroup>().SetAlpha(Lerp(1.f, minAlpha, dimmed));
}

void Jiggle::Pose(float elapsed) {
    const float swings = elapsed / time;
    // The first swing goes from 1 down, so that there is no jump at the start: with the defaults,
    // 0.9 at 0.5 s, 1.1 at 1 s, 0.9 at 1.5 s.
    transform->SetLocalScale(1 + deltaSize * (swings < 1 ? -swings : 2 * PingPong(swings - 1) - 1));
}

void LeftRight::Pose(float elapsed) {
    constexpr float kWait = 0.5f;
    const Vec2 offset = elapsed < kWait ? Vec2() : Lerp(left, right, PingPong((elapsed - kWait) / time));
    transform->SetLocalPosition({offset, 0});
}

void UISwipeLeftToRight::Pose(float elapsed) {
    transform->SetLocalPosition({Lerp(deltaX, -deltaX, Eased(std::fmod(elapsed, duration), 0, duration)), 0, 0});
}

void UICircleZoomEffect::Pose(float elapsed) {
    constexpr float kPulse = 0.7f, kRest = 0.7f, kFadeIn = 0.1f, kFadeOutAt = 0.3f, kFadeOut = 0.3f;
    // During the delay this stays 0, which keeps alpha at 0. Each ripple is invisible by 0.6 s,
    // before the scale starts over at 1.4 s.
    const float now = std::fmod(std::max(elapsed - delay, 0.f), kPulse + kRest);
    gameObject->GetOrAdd<CanvasGroup>().SetAlpha(Eased(now, 0, kFadeIn) - Eased(now, kFadeOutAt, kFadeOut));
    transform->SetLocalScale(1 + Eased(now, 0, kPulse));
}

void UIShake::Start() {
    timer = Random().Range(0.f, interval);
}

void UIShake::Update() {
    timer += Time::Delta();
    if (timer <= interval) return;
    timer = 0;
    Shake();
}

void UIShake::Shake() {
    constexpr int kSwings = 8;
    constexpr float kSwingSeconds = 0.1f, kSwell = 1.15f, kSwellSeconds = 0.5f;
    for (int i = 0; i < kSwings; ++i) {
        // Swings alternate in sign, and the last returns to 0, so the object ends upright after
        // 0.8 s.
        const float degrees = i == kSwings - 1 ? 0 : i % 2 == 0 ? intensity : -intensity;
        TweenLocalRotate(*transform, Euler(0, 0, degrees), kSwingSeconds).Delay(float(i) * kSwingSeconds);
    }
    if (!scaleParent) return;
    Transform& parent = *gameObject->Parent()->transform;
    TweenScale(parent, Vec3(kSwell), kSwellSeconds);
    TweenScale(parent, Vec3(1), kSwellSeconds).Delay(kSwellSeconds);
}

}  // namespace sl
