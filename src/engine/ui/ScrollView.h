#pragma once

#include "engine/ui/PointerArea.h"

namespace sl {

/// A window on a larger `content`, which is dragged, flung or wheeled past it. Give its object a RectMask.
class ScrollView : public PointerArea {
public:
    /// A child anchored to the top, or to the left if `horizontal`.
    Ref<Rect> content;
    /// Slides within its parent to show how far along the view is. May be null.
    Ref<Rect> thumb;
    bool horizontal = false;

    /// How far it is from the start, in canvas units.
    float Offset() const { return offset; }
    float MaxOffset();
    void ScrollTo(float units);
    /// Scrolls as little as brings something in the content into view.
    void Reveal(Rect& item);

protected:
    void LateUpdate() override;

private:
    void OnPress(const PointerEvent&) override { velocity = 0; }
    void OnDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;
    bool TakesDrag(Vec2 direction) const override;

    int Axis() const { return horizontal ? 0 : 1; }
    void Move(float to);
    void ShowThumb(float maxOffset);

    float offset = 0;
    float velocity = 0;
    float draggedThisFrame = 0;
};

}  // namespace sl
