#pragma once

#include "engine/ui/Widget.h"

namespace sl {

/// A finger on the interface, in canvas units.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    /// Since the last frame.
    Vec2 delta;
};

/// A box that answers one finger at a time: the one that went down on it, or on a panel inside it.
class PointerArea : public Widget {
public:
    Event<const PointerEvent&> pressed;
    /// Follows every press, also when the finger is taken away or the area is hidden.
    Event<const PointerEvent&> released;
    Event<const PointerEvent&> dragged;
    /// The finger was lifted where it could have pressed.
    Event<> clicked;

    /// False: a drag goes to the nearest area above that takes them, as a button's goes to its list.
    bool takesDrags = false;
    /// Its touches remain the world's too: Touch::overUi stays false.
    bool passesThrough = false;
    /// It acts as it is pressed, which can hide it: a tap at its place just after the press is taken for an echo of it.
    bool actsOnPress = false;
    /// The touch area reaches beyond a box that is smaller than this.
    float minTouchSize = 0;

    bool Held() const { return held; }
    bool Interactable() const { return interactable; }
    /// One that is not is drawn grey, and stops touches without answering them.
    void SetInteractable(bool value);
    /// Where a finger reaches it, when its box is shown at `shown`.
    Area TouchArea(const Area& shown) const;

protected:
    void OnHidden() override { Release(); }

private:
    friend class Interface;

    virtual void OnPress(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnRelease() {}
    virtual void OnClick() {}
    /// True if it used the turn.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// Whether it takes a drag that sets off this way.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return takesDrags; }

    void PassDown(Inherited& state, const Area&) const override;
    bool StopsTouches() const override { return true; }
    void Press(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Release();
    void Click();

    PointerEvent last;
    bool held = false;
    bool interactable = true;
};

/// A pointer area that is never too small for a fingertip.
class Control : public PointerArea {
public:
    static constexpr float kMinTouchSize = 96;

    Control() { minTouchSize = kMinTouchSize; }
};

}  // namespace sl
