#pragma once

#include "engine/ui/Widget.h"

namespace sl {

/// How children are lined up.
struct Flow {
    float gap = 16;
    Insets padding;
    /// Where they sit when they do not fill the box.
    Anchor align = Anchor::Center;
};

/// Lines up the shown children that do not float, from left to right or from the top down. A row or column that is
/// short of room takes it from the children whose length is not fixed.
class LayoutGroup final : public Widget {
public:
    enum class Kind { Row, Column, Grid };

    /// A grid has `columns` of equal width, and each of its rows is as tall as its tallest child.
    explicit LayoutGroup(Kind layoutKind, const Flow& childFlow = {}, int gridColumns = 1)
        : kind(layoutKind), flow(childFlow), columns(gridColumns) {}

private:
    float Measure(int axis, float width, std::span<Rect* const> children) override;
    bool Arrange(int axis, float length, std::span<Rect* const> children) override;

    bool RunsAlong(int axis) const { return kind == (axis == 0 ? Kind::Row : Kind::Column); }
    std::span<Rect* const> InFlow(std::span<Rect* const> children);
    std::span<Rect* const> GridRow(size_t first) const;
    static float Outer(const Rect& child, int axis);
    static float Longest(std::span<Rect* const> children, int axis);
    void PutInCell(Rect& child, int axis, float start, float length) const;
    void ArrangeLine(int axis, float room);
    void ArrangeGrid(int axis, float room);

    Kind kind;
    Flow flow;
    int columns;
    std::vector<Rect*> flowing;
};

}  // namespace sl
