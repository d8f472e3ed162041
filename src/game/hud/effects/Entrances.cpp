/*
 * Plays entrances from OnEnable by setting a start pose and tweening to rest; the Close methods
 * tween out again. Shared helpers handle fades and slides, and exits mostly end by deactivating
 * the object, so that the next activation plays the entrance afresh.
 */
#include "game/hud/effects/Entrances.h"

#include "engine/ui/CanvasGroup.h"

namespace sl {
namespace {

constexpr float kSlideFade = 0.2f;
constexpr float kGrowSeconds = 0.3f;

CanvasGroup& GroupOf(const Component& effect) {
    return effect.gameObject->GetOrAdd<CanvasGroup>();
}

/// Ends whatever fade is running or waiting, with the deactivation that it would end in.
Tween FadeIn(const Component& effect, float seconds) {
    CanvasGroup& group = GroupOf(effect);
    KillTweens(group, Property::Alpha);
    group.SetAlpha(0);
    return TweenAlpha(group, 1, seconds);
}

Callback<> Deactivation(Component& effect) {
    return {effect, [&effect] { effect.gameObject->SetActive(false); }};
}

/// Starts from `offset` and comes to rest where layout puts the object.
void SlideIn(const Component& effect, Vec3 offset, float seconds, float delay) {
    FadeIn(effect, kSlideFade).Delay(delay).Unscaled();
    // A slide-out still under way would otherwise pull against this move and run its finish step.
    KillTweens(*effect.transform, Property::Position);
    effect.transform->SetLocalPosition(offset);
    TweenLocalMove(*effect.transform, Vec3(), seconds).Delay(delay).Unscaled();
}

}  // namespace

void UIFadeUp::OnEnable() {
    FadeIn(*this, time).Unscaled(ignoreTimescale);
}

void UIFadeUp::Close(float delay) {
    TweenAlpha(GroupOf(*this), 0, time).Delay(delay).Unscaled(ignoreTimescale).OnComplete(Deactivation(*this));
}

float UIAppearFromRight::Delay() const {
    // Counts from one, so even the first sibling waits: with a delayTime of 0.1, index 2 starts
    // after 0.3 s. UIAppearFromBellow counts from zero.
    return delayWithSiblingIndex ? delayTime * float(gameObject->SiblingIndex() + 1) : 0;
}

void UIAppearFromRight::OnEnable() {
    SlideIn(*this, {deltaX, 0, 0}, moveTime, Delay());
}

void UIAppearFromRight::Close(bool disable, float delaySpeedMul) {
    const float delay = Delay() * delaySpeedMul;
    const auto finish = [this, disable] {
        if (disable) gameObject->SetActive(false);
        // Back to the resting place only after hiding, so that the jump is not seen. Without
        // `disable` the object stays active, but its alpha has been tweened to 0.
        transform->SetLocalPosition({});
    };
    TweenAlpha(GroupOf(*this), 0, kSlideFade).Delay(delay).Unscaled();
    TweenLocalMove(*transform, Property::X, -deltaX, moveTime).Delay(delay).Unscaled().OnComplete({*this, finish});
}

void UIAppearFromBellow::OnEnable() {
    const float delay = delayWithSiblingIndex ? delayTime * float(gameObject->SiblingIndex()) : 0;
    SlideIn(*this, {0, -deltaY, 0}, moveDuration, delay);
}

void UIShowUp::OnEnable() {
    // An unfinished Close would deactivate the object at its end.
    KillTweens(*transform, Property::Scale);
    transform->SetLocalScale(0);
    TweenScale(*transform, Vec3(1), kGrowSeconds).Delay(delay);
}

void UIShowUp::Close() {
    TweenScale(*transform, Vec3(0), kGrowSeconds).OnComplete(Deactivation(*this));
}

void UIAutoFadeInAndOut::OnEnable() {
    FadeIn(*this, fadeTime);
    // The delay counts from activation, not from the end of the fade-in: with the defaults, alpha
    // is full at 1 s and gone at 2 s.
    TweenAlpha(GroupOf(*this), 0, fadeTime).Delay(fadeDelayTime).OnComplete(Deactivation(*this));
}

void AutoDisableUI::OnEnable() {
    constexpr float kFlash = 0.05f, kFade = 0.3f;
    FadeIn(*this, kFlash);
    TweenAlpha(GroupOf(*this), 0, kFade).Delay(delay).OnComplete(Deactivation(*this));
}

void UIFlyUp::OnEnable() {
    // With a time of 1, alpha holds for 0.5 s and reaches 0 as the move ends and destroys the
    // object.
    TweenAlpha(GroupOf(*this), 0, time / 2).Delay(time / 2);
    TweenLocalMove(*transform, Property::Y, transform->LocalPosition().y + distance, time)
        .OnComplete({*this, [this] { Destroy(gameObject); }});
}

}  // namespace sl
