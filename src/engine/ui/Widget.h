#pragma once

#include <span>

#include "engine/ui/Rect.h"

namespace sl {

class QuadList;

/// What a Rect takes over from those above it.
struct Inherited {
    Area clip = Area::Everywhere();
    float alpha = 1;
    int order = 0;
    bool blocksTouches = true;
    bool interactable = true;
    /// Drawn without colour, as part of a control that cannot be used.
    bool greyed = false;
};

/// A component that takes part in its canvas's layout, picture or touches. It adds a Rect if its object has none.
class Widget : public Component {
public:
    Rect& GetRect() const;

protected:
    void Redraw();
    void Relayout();

private:
    friend class Canvas;
    friend class Interface;
    friend class Rect;

    void OnEnable() final;
    void OnDisable() final;

    virtual void OnShown() {}
    virtual void OnHidden() {}
    /// The length that its content needs. Widths are settled before any height is asked for.
    virtual float Measure(int /*axis*/, float /*width*/, std::span<Rect* const> /*children*/) { return 0; }
    /// True if it has placed the children that do not float.
    virtual bool Arrange(int /*axis*/, float /*length*/, std::span<Rect* const> /*children*/) { return false; }
    virtual void PassDown(Inherited&, const Area& /*shown*/) const {}
    /// From (0, 0) to `size`.
    virtual void Draw(QuadList&, Vec2 /*size*/) {}
    /// While a panel covers it, after drawing it where nothing shows: makes ahead what a later picture of it may
    /// need that this one did not.
    virtual void Prepare() {}
    /// Nothing shows through any part of its box.
    virtual bool Opaque() const { return false; }
    virtual bool StopsTouches() const { return false; }

    mutable Ref<Rect> rect;
};

}  // namespace sl
