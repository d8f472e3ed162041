/*
 * Turns a tree of Rects into a flat list of widgets, and for a canvas in the world into quads.
 * Invalidate marks stages as stale, and the work waits until Shown or Quads is called. Shown lays
 * out first and then walks the tree with Show, which hands transforms and inherited state down
 * from parent to child. Screen canvases also mark the Interface stale, since it keeps flags of its
 * own.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Interface.h"

namespace sl {

namespace {

/// An object's local pose, flattened and applied about `pivot`.
Affine Offset(const Transform& transform, Vec2 pivot) {
    const Quat rotation = transform.LocalRotation();
    const Vec3 scale = transform.LocalScale();
    Affine offset{rotation * kRight * scale.x, rotation * kUp * scale.y};
    // Taking off where the pivot would land keeps it fixed. At scale 2 the pivot (50, 20) would go
    // to (100, 40), so with no local position the origin becomes (-50, -20).
    offset.origin = pivot + Vec2(transform.LocalPosition()) - offset(pivot);
    return offset;
}

}  // namespace

const std::vector<ShownWidget>& Canvas::Shown() {
    LayOut();
    if (!std::exchange(shownStale, false)) return shown;
    shown.clear();
    if (root && root->canvas == this) {
        // A world canvas of 400 x 200 starts at (-200, -100), which centres it on its object.
        const Vec2 corner = world ? world->size * -0.5f : Scene::Get<Interface>().SafeArea().min;
        Show(*root, {.origin = corner}, {.order = order});
    }
    return shown;
}

const QuadList& Canvas::Quads() {
    // Cleared before drawing, so a change made meanwhile leaves the quads stale for the next call.
    if (std::exchange(quadsStale, false)) Draw(Shown(), quads);
    return quads;
}

void Canvas::OnEnable() {
    Interface& interface = Scene::Get<Interface>();
    (world ? interface.worldCanvases : interface.screenCanvases).push_back(this);
    root = gameObject->GetOrAdd<Rect>();
    // Rects that were shown before this component was added have not found it.
    gameObject->ForEach<Rect>([](Rect& rect) {
        if (rect.Live() && !rect.canvas) rect.OnEnable();
    });
    Invalidate(true);
}

void Canvas::OnDisable() {
    Interface& interface = Scene::Get<Interface>();
    std::erase(world ? interface.worldCanvases : interface.screenCanvases, this);
    Invalidate(true);
}

void Canvas::Invalidate(bool layoutToo) {
    layoutStale |= layoutToo;
    shownStale = quadsStale = true;
    if (world) return;
    Interface& interface = Scene::Get<Interface>();
    interface.shownStale = interface.quadsStale = true;
}

void Canvas::LayOut() {
    if (!world) Scene::Get<Interface>().FollowScreen();
    // The flag is tested last, so it stays set while there is no root or the root belongs to
    // another canvas.
    if (!root || root->canvas != this || !std::exchange(layoutStale, false)) return;
    root->children.clear();
    root->Gather(*gameObject);
    root->size = world ? world->size : Scene::Get<Interface>().SafeArea().Size();
    // Widths are settled for the whole tree before heights are measured, so a height may depend on
    // a width, as wrapped text needs.
    for (int axis : {0, 1}) {
        root->Measure(axis);
        root->Arrange(axis);
    }
}

void Canvas::Show(Rect& rect, const Affine& parentToCanvas, Inherited state) {
    // Reading the world pose is what makes the next change of pose known.
    rect.transform->Matrix();
    // On the screen such a rect ignores the transforms of its parents; in the world it is placed
    // like the others.
    const bool wholeScreen = rect.place.fullScreen && !world;
    Affine toCanvas = parentToCanvas;
    if (root != &rect) {
        toCanvas = wholeScreen ? Affine{.origin = rect.place.position}
                               : toCanvas * Affine{.origin = rect.corner + rect.place.position};
    }
    // The root of a world canvas leaves out its own pose, so coordinates stay relative to the
    // object.
    if (root != &rect || !world) toCanvas = toCanvas * Offset(*rect.transform, rect.size * rect.place.pivot);
    rect.toCanvas = toCanvas;

    const Area area = toCanvas(Area{{}, rect.size});
    const Area ownClip = state.clip;
    // All widgets of the object change the state before one is listed, so a CanvasGroup fades its
    // neighbours whatever their order. The clip is the exception: they keep the one from above,
    // and a RectMask cuts only the children. The state is a copy, so siblings are not affected.
    for (const Widget* widget : rect.widgets) widget->PassDown(state, area);
    for (Widget* widget : rect.widgets) {
        shown.push_back({widget, state, toCanvas, rect.size, area});
        shown.back().state.clip = ownClip;
    }
    for (Rect* child : rect.children) Show(*child, toCanvas, state);
}

void Canvas::Draw(std::span<const ShownWidget> widgets, QuadList& quads) {
    constexpr Vec2 kShadowReach{64};
    quads.Clear();
    for (const ShownWidget& shown : widgets) {
        // The margin keeps what falls outside a widget's box: one 50 units beyond the clip is
        // still drawn, one 100 beyond is skipped.
        if (shown.state.alpha <= 0 || shown.area.Grown(kShadowReach).Within(shown.state.clip).Empty()) continue;
        quads.Begin(shown.toCanvas, shown.state);
        shown.widget->Draw(quads, shown.size);
    }
}

}  // namespace sl
