#pragma once

#include "engine/ui/PointerArea.h"

namespace sl {

/// A value that is dragged along a track.
class Slider final : public Control {
public:
    Event<float> changed;
    /// `fill` and `handle` are children of `track`, whose width is the range.
    Ref<Rect> track, fill, handle;
    /// Values are multiples of this above the least; 0 for any.
    float step = 0;

    float Min() const { return min; }
    float Max() const { return max; }
    /// Brings the value into the range without raising `changed`.
    void SetRange(float least, float most);
    float Value() const { return value; }
    /// Raises `changed` if that is a change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

private:
    void OnShown() override { SetValueSilently(value); }
    void OnPress(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool TakesDrag(Vec2) const override { return true; }

    float min = 0, max = 1, value = 0;
};

}  // namespace sl
