#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/PointerArea.h"

namespace sl {

/// On or off; a click flips it.
class Toggle : public Control {
public:
    Event<bool> changed;
    /// Either may be null.
    Ref<GameObject> shownWhenOn, shownWhenOff;

    bool IsOn() const { return on; }
    /// Raises `changed` if that is a change.
    void SetOn(bool value);
    void SetOnSilently(bool value);

private:
    void OnShown() override { Show(false); }
    void OnClick() override { SetOn(!on); }
    virtual void Show(bool animated);

    bool on = false;
};

/// A toggle whose knob slides along a track.
class Switch final : public Toggle {
public:
    Ref<Image> track;
    Ref<Transform> knob;
    /// How far the knob goes to each side.
    float travel = 0;
    Color onColor, offColor;

private:
    void Show(bool animated) override;
};

}  // namespace sl
