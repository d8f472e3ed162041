/*
 * Keeps the box of an object and works it out on demand. Changes only invalidate the canvas, and
 * reading a size or area makes the canvas catch up first. Gather builds the tree of shown boxes,
 * Measure goes from the children up to find wanted sizes, and Arrange goes from the parent down to
 * give out real ones. The width has to be arranged before the height is measured, because widgets
 * are given `size.x` for it.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Interface.h"

namespace sl {

Area Affine::operator()(const Area& area) const {
    const Vec2 center = (*this)(area.Center()), half = area.Size() * 0.5f;
    // Adding the absolute axes gives the upright box around a turned one: 100 by 20 after a
    // quarter turn is 20 by 100.
    return Area{center, center}.Grown(glm::abs(x) * half.x + glm::abs(y) * half.y);
}

Affine Affine::operator*(const Affine& inner) const {
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
}

Vec2 Affine::Inverse(Vec2 point) const {
    const glm::mat2 axes(x, y);
    // A box scaled to nothing has no inverse, so its points all map to zero.
    return glm::determinant(axes) == 0 ? Vec2() : glm::inverse(axes) * (point - origin);
}

void Rect::SetPlace(const RectPlace& where) {
    if (where == place) return;
    place = where;
    Invalidate(true);
}

void Rect::SetPosition(Vec2 position) {
    // It is added as the box is shown, so scrolling lays nothing out.
    if (std::exchange(place.position, position) != position) Invalidate(false);
}

void Rect::SetSize(Vec2 newSize) {
    SetPlace(place.Size(newSize.x, newSize.y));
}

Vec2 Rect::Size() {
    if (canvas) canvas->LayOut();
    return size;
}

Area Rect::CanvasArea() {
    if (canvas) canvas->Shown();
    return toCanvas(Area{{}, size});
}

Vec2 Rect::ToLocal(Vec2 canvasPoint) {
    if (canvas) canvas->Shown();
    return toCanvas.Inverse(canvasPoint);
}

void Rect::OnEnable() {
    canvas = gameObject->GetInParent<Canvas>();
    Invalidate(true);
}

void Rect::OnDisable() {
    // The canvas must hear of the change before it is forgotten.
    Invalidate(true);
    canvas = nullptr;
}

void Rect::OnChanged(Change change) {
    if (change == Change::Layer) return;
    // A change of pose moves what is shown but leaves the layout valid. After a change of parent
    // the old canvas is told here, then OnEnable finds the new one and tells that too.
    Invalidate(change != Change::Pose);
    if (change == Change::Parent) OnEnable();
}

void Rect::Invalidate(bool layoutToo) {
    if (canvas) canvas->Invalidate(layoutToo);
}

void Rect::Gather(const GameObject& object) {
    for (const GameObject* child : object.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        Rect* rect = child->Get<Rect>().Get();
        if (!rect) {
            // Boxes below an object without a Rect become direct children of this one.
            Gather(*child);
        } else if (rect->canvas == canvas) {
            // A box that belongs to another canvas is left out, with all that is under it.
            children.push_back(rect);
            rect->children.clear();
            rect->Gather(*child);
        }
    }
}

void Rect::Measure(int axis) {
    float content = 0;
    for (Rect* child : children) {
        child->Measure(axis);
        // Floating children do not make their parent larger.
        if (!child->place.floats) content = std::max(content, child->wanted[axis] + child->place.margin.Sum()[axis]);
    }
    // A fixed size needs no widget's opinion, though the children above still had to be measured
    // for their own sake.
    if (place.size[axis] >= 0) {
        content = place.size[axis];
    } else {
        for (Widget* widget : widgets) content = std::max(content, widget->Measure(axis, size.x, children));
    }
    wanted[axis] = Limited(axis, content);
}

void Rect::Arrange(int axis) {
    bool linedUp = false;
    // Each widget gets its turn, and one that lines up the children is enough to keep them from
    // being anchored below.
    for (Widget* widget : widgets) linedUp |= widget->Arrange(axis, size[axis], children);
    for (Rect* child : children) {
        if (child->place.fullScreen && !canvas->World()) {
            child->size[axis] = Scene::Get<Interface>().Size()[axis];
        } else if (!linedUp || child->place.floats) {
            child->AnchorIn(axis, 0, size[axis]);
        }
        // The child's size must be settled by now, as its own children are placed within it.
        child->Arrange(axis);
    }
}

void Rect::AnchorIn(int axis, float start, float length) {
    const float from = start + length * place.anchorMin[axis] + place.margin.low[axis];
    const float to = start + length * place.anchorMax[axis] - place.margin.high[axis];
    const bool spans = place.anchorMin[axis] != place.anchorMax[axis];
    const bool stretches = spans && place.size[axis] < 0 && place.size[axis] != RectPlace::kFit;
    // Anchors 0 and 1 in a parent of 400 with margins of 20 stretch the box to 360. A box that
    // does not stretch keeps its wanted size.
    size[axis] = stretches ? Limited(axis, to - from) : wanted[axis];
    // The pivot slides the box between the two ends. With both anchors and the pivot at 0.5, a box
    // of 100 in a parent of 400 starts at Lerp(200, 100, 0.5) = 150.
    corner[axis] = Lerp(from, to - size[axis], place.pivot[axis]);
}

float Rect::Limited(int axis, float length) const {
    // The least size is applied last, so it wins if the two limits contradict each other.
    return std::max(std::min(length, place.maxSize[axis]), place.minSize[axis]);
}

Tween TweenPosition(Rect& target, Vec2 to, float seconds) {
    return TweenValue(
        target, Property::Position, [&] { return target.Position(); }, [&](Vec2 at) { target.SetPosition(at); }, to,
        seconds);
}

}  // namespace sl
