#pragma once

#include "engine/ui/Widget.h"

namespace sl {

/// Fades an object and all under it, or keeps touches from them. What has faded to nothing still takes touches.
class CanvasGroup final : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool BlocksTouches() const { return blocksTouches; }
    /// False: touches go through to whatever is behind.
    void SetBlocksTouches(bool value);
    bool Interactable() const { return interactable; }
    /// False: its controls stop touches but do not answer them.
    void SetInteractable(bool value);

private:
    void PassDown(Inherited& state, const Area&) const override;

    float alpha = 1;
    bool blocksTouches = true;
    bool interactable = true;
};

Tween TweenAlpha(CanvasGroup& target, float to, float seconds);

/// Draws an object and all under it, and offers them touches, as if they were on a canvas of another order.
class SortOverride final : public Widget {
public:
    explicit SortOverride(int sortOrder) : order(sortOrder) {}

private:
    void PassDown(Inherited& state, const Area&) const override { state.order = order; }

    int order;
};

/// Cuts off the picture and the touches of whatever is under its object at the edges of its box.
class RectMask final : public Widget {
    void PassDown(Inherited& state, const Area& shown) const override { state.clip = state.clip.Within(shown); }
};

}  // namespace sl
