#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace sl {

/// Shows how far along something is, by the width of its fill.
class ProgressBar final : public Widget {
public:
    Ref<Image> fill;
    /// Written over the bar. May be null.
    Ref<Text> label;

    float Value() const { return value; }
    /// From 0 to 1.
    void SetValue(float fraction);

private:
    void OnShown() override { SetValue(value); }

    float value = 0;
};

Tween TweenFill(ProgressBar& target, float to, float seconds);

}  // namespace sl
