/*
 * Adds a bounce, a sound and analytics to a button, each by subscribing to the click event of the
 * object's PointerArea in Awake. That component must therefore be on the same object.
 */
#include "game/hud/effects/ButtonEffects.h"

#include "engine/ui/PointerArea.h"
#include "game/core/AudioManager.h"
#include "game/core/SceneReferences.h"
#include "game/services/TrackerManager.h"

namespace sl {
namespace {

constexpr float kShownScale = 0.8f, kClickedScale = 0.9f;
constexpr float kSquashSeconds = 0.05f, kRecoverSeconds = 0.1f;

Event<>& ClickOf(const Component& effect) {
    return effect.gameObject->Get<PointerArea>()->clicked;
}

}  // namespace

void ButtonEffect::Awake() {
    ClickOf(*this).Subscribe(*this, [this] { Bounce(kClickedScale); });
}

void ButtonEffect::OnEnable() {
    if (showEffectOnStart) Bounce(kShownScale);
}

void ButtonEffect::Bounce(float scale) {
    // The second tween waits for the first: a click squashes the scale to 0.9 in 0.05 s, and it is
    // back at 1 after 0.15 s.
    TweenScale(*transform, Vec3(scale), kSquashSeconds).SetEase(ease::OutQuint);
    TweenScale(*transform, Vec3(1), kRecoverSeconds).Delay(kSquashSeconds);
}

void ButtonClickSound::Awake() {
    ClickOf(*this).Subscribe(*this, [this] {
        // A click without scene references, and so without an audio manager, stays silent.
        if (!SceneReferences::instance) return;
        AudioManager& audio = *Refs().audioManager;
        audio.PlayAtPlayer(audio.mouseClickSound, ignoreLoading);
    });
}

void UITrackedButton::Awake() {
    ClickOf(*this).Subscribe(*this, [this] {
        if (TrackerManager::instance && !withheld)
            TrackerManager::instance->TrackUI(gameObject->name, gameObject->Path() + "/");
    });
}

}  // namespace sl
