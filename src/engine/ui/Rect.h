#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectPlace.h"

namespace sl {

class Canvas;
class Widget;

/// Takes the points of one box into another's space.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Area operator()(const Area& area) const;
    Affine operator*(const Affine& inner) const;
    /// The point that lands on `point`.
    Vec2 Inverse(Vec2 point) const;
};

/// The box of an object on a canvas. The object's local position, rotation and scale are an offset from where layout
/// puts it, so tweens never fight layout. Layout is worked out when something reads it after a change.
class Rect final : public Component {
public:
    explicit Rect(const RectPlace& where = {}) : place(where) {}

    const RectPlace& Place() const { return place; }
    void SetPlace(const RectPlace& where);
    /// From its anchors.
    Vec2 Position() const { return place.position; }
    void SetPosition(Vec2 position);
    void SetSize(Vec2 size);

    // These say where it was last shown while it is hidden.
    Vec2 Size();
    /// The box around it as it is shown, from the bottom left of the screen.
    Area CanvasArea();
    /// A point of the canvas, from this box's bottom left corner.
    Vec2 ToLocal(Vec2 canvasPoint);

private:
    friend class Canvas;
    friend class LayoutGroup;
    friend class Widget;

    void OnEnable() override;
    void OnDisable() override;
    void OnChanged(Change change) override;

    void Invalidate(bool layoutToo);
    /// Finds the shown Rects under `object`, looking through objects that have none.
    void Gather(const GameObject& object);
    void Measure(int axis);
    void Arrange(int axis);
    /// Takes its place between its anchors on a stretch of the parent.
    void AnchorIn(int axis, float start, float length);
    float Limited(int axis, float length) const;

    RectPlace place;
    Ref<Canvas> canvas;
    RecycledVector<Widget*> widgets;
    /// Good only while the canvas's layout is.
    std::vector<Rect*> children;
    Vec2 wanted;
    /// From the parent's bottom left corner.
    Vec2 corner;
    Vec2 size;
    Affine toCanvas;
};

/// Moves a Rect from its anchors; the Transform's tweens move it from its place.
Tween TweenPosition(Rect& target, Vec2 to, float seconds);

}  // namespace sl
