#pragma once

#include <vector>

#include "engine/ui/QuadList.h"
#include "engine/ui/Widget.h"

namespace sl {

/// A widget as it stands on its canvas.
struct ShownWidget {
    Widget* widget;
    Inherited state;
    Affine toCanvas;
    Vec2 size;
    Area area;
};

/// A canvas that stands in the world, centred on its object and read from the object's +Z side. It takes no touches.
struct WorldSpace {
    /// In canvas units.
    Vec2 size{400, 200};
    float metresPerUnit = 0.001f;
    /// Turns to the viewer, as a speech bubble does.
    bool billboard = false;
    float drawDistance = 15;
};

/// The root of a tree of Rects. On the screen its box is the safe area of a canvas of at least 1920 x 1080 units.
class Canvas final : public Component {
public:
    /// On the screen, over the canvases of a lower order.
    explicit Canvas(int sortOrder = 0) : order(sortOrder) {}
    explicit Canvas(const WorldSpace& space) : world(space) {}

    const std::optional<WorldSpace>& World() const { return world; }
    /// Its widgets from back to front, but for their sort orders. Good until something changes.
    const std::vector<ShownWidget>& Shown();
    /// The picture of a canvas in the world.
    const QuadList& Quads();

private:
    friend class Interface;
    friend class Rect;

    void OnEnable() override;
    void OnDisable() override;

    void Invalidate(bool layoutToo);
    void LayOut();
    void Show(Rect& rect, const Affine& parentToCanvas, Inherited state);
    static void Draw(std::span<const ShownWidget> widgets, QuadList& quads);

    int order = 0;
    std::optional<WorldSpace> world;
    Ref<Rect> root;
    std::vector<ShownWidget> shown;
    QuadList quads{true};
    bool layoutStale = true, shownStale = true, quadsStale = true;
};

}  // namespace sl
