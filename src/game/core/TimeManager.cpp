/*
 * Adds up scaled and unscaled time in Update, then sets the time scale in LateUpdate, where pause
 * beats focus and focus beats the speed factor.
 */
#include "game/core/TimeManager.h"

#include "game/core/SceneReferences.h"

namespace sl {
namespace {

constexpr float kFocusTimeScale = 0.2f;

}  // namespace

void TimeManager::Awake() {
    PublishFirst(*this);
}

void TimeManager::Update() {
    gameTime += Time::Delta();
    unscaledGameTime += Time::UnscaledDelta();
}

void TimeManager::LateUpdate() {
    Time::SetScale(pause ? 0 : focus ? kFocusTimeScale : expectedTimeScale);
}

}  // namespace sl
