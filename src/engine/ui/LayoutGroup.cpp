/*
 * Measures and places the children of a row, column or grid, one axis at a time. Measure and
 * Arrange both start with InFlow, which refills `flowing`, and the helpers read that list rather
 * than the children passed in. Sizes come from each child's `wanted`, so the children must be
 * measured first. Arrange writes `size` and `corner`, and returns true so that the owning Rect
 * leaves the children in flow where they were put.
 */
#include "engine/ui/LayoutGroup.h"

namespace sl {

float LayoutGroup::Measure(int axis, float, std::span<Rect* const> children) {
    const size_t count = InFlow(children).size();
    float length = 0;
    if (RunsAlong(axis)) {
        for (const Rect* child : flowing) length += Outer(*child, axis) + flow.gap;
    } else if (kind == Kind::Grid && axis == 1) {
        for (size_t first = 0; first < count; first += columns) length += Longest(GridRow(first), axis) + flow.gap;
    } else {
        // Across a line the longest child decides. A grid gives each column that width: three
        // columns, a longest child of 100 and a gap of 16 make 348, or 332 once the last gap is
        // off.
        length = (Longest(flowing, axis) + flow.gap) * (kind == Kind::Grid ? columns : 1);
    }
    // The sums above count one gap too many. With nothing in flow only the padding is left.
    return (count > 0 ? length - flow.gap : 0) + flow.padding.Sum()[axis];
}

bool LayoutGroup::Arrange(int axis, float length, std::span<Rect* const> children) {
    if (InFlow(children).empty()) return true;
    const float room = length - flow.padding.Sum()[axis];
    if (kind == Kind::Grid) {
        ArrangeGrid(axis, room);
    } else if (RunsAlong(axis)) {
        ArrangeLine(axis, room);
    } else {
        for (Rect* child : flowing) PutInCell(*child, axis, flow.padding.low[axis], room);
    }
    return true;
}

std::span<Rect* const> LayoutGroup::InFlow(std::span<Rect* const> children) {
    flowing.clear();
    std::ranges::copy_if(children, std::back_inserter(flowing), [](const Rect* child) { return !child->place.floats; });
    return flowing;
}

std::span<Rect* const> LayoutGroup::GridRow(size_t first) const {
    // The last row may be short of children.
    return std::span(flowing).subspan(first, std::min<size_t>(columns, flowing.size() - first));
}

float LayoutGroup::Outer(const Rect& child, int axis) {
    return child.wanted[axis] + child.place.margin.Sum()[axis];
}

float LayoutGroup::Longest(std::span<Rect* const> children, int axis) {
    float longest = 0;
    for (const Rect* child : children) longest = std::max(longest, Outer(*child, axis));
    return longest;
}

// A size of 0 or more is used as asked, kFit takes the wanted length if there is room, and other
// values fill the cell. What is left over is split by the alignment: 80 in a cell of 200, at a
// fraction of 0.5, starts 60 in.
void LayoutGroup::PutInCell(Rect& child, int axis, float start, float length) const {
    const float asked = child.place.size[axis], room = length - child.place.margin.Sum()[axis];
    const float fitted = asked == RectPlace::kFit ? std::min(child.wanted[axis], room) : room;
    child.size[axis] = child.Limited(axis, asked >= 0 ? asked : fitted);
    child.corner[axis] = start + child.place.margin.low[axis] + (room - child.size[axis]) * Fraction(flow.align)[axis];
}

void LayoutGroup::ArrangeLine(int axis, float room) {
    // How much a child can shrink before it reaches its least size; one of fixed length gives
    // nothing.
    const auto gives = [axis](const Rect& child) {
        return child.place.size[axis] < 0 ? child.size[axis] - child.place.minSize[axis] : 0;
    };
    float spare = room - flow.gap * (flowing.size() - 1), shares = 0, giving = 0;
    for (Rect* child : flowing) {
        // A growing child starts from nothing, so that the whole of its length comes out of the
        // shares below.
        child->size[axis] = child->place.grow > 0 ? 0 : child->wanted[axis];
        spare -= child->size[axis] + child->place.margin.Sum()[axis];
        shares += child->place.grow;
        if (child->place.grow == 0) giving += gives(*child);
    }

    float left = spare;
    for (Rect* child : flowing) {
        const float before = child->size[axis];
        if (child->place.grow > 0) {
            // With 300 to spare, shares of 1 and 2 get 100 and 200, each then held to its own
            // limits.
            child->size[axis] = child->Limited(axis, std::max(spare, 0.f) * child->place.grow / shares);
        } else if (spare < 0 && giving > 0) {
            // Children shrink in proportion to what they can give: 30 short, with 40 and 20 to
            // give, they lose 20 and 10. The cap of 1 stops them at their least size.
            child->size[axis] -= gives(*child) * std::min(-spare / giving, 1.f);
        }
        // Limits can leave some of the room unused or overdrawn, so this keeps count of what the
        // alignment has to share out.
        left -= child->size[axis] - before;
    }

    // A column's first child is its highest.
    if (axis == 1) std::ranges::reverse(flowing);
    float pen = flow.padding.low[axis] + left * Fraction(flow.align)[axis];
    for (Rect* child : flowing) {
        child->corner[axis] = pen + child->place.margin.low[axis];
        pen += child->size[axis] + child->place.margin.Sum()[axis] + flow.gap;
    }
}

void LayoutGroup::ArrangeGrid(int axis, float room) {
    if (axis == 0) {
        // One gap more than there are between the columns makes the pitch even: a room of 332
        // gives (332 + 16) / 3 = 116, a cell of 100 and its gap.
        const float pitch = (room + flow.gap) / columns;
        for (size_t i = 0; i < flowing.size(); ++i) {
            PutInCell(*flowing[i], axis, flow.padding.low.x + pitch * (i % columns), pitch - flow.gap);
        }
        return;
    }
    float height = -flow.gap;
    for (size_t first = 0; first < flowing.size(); first += columns) height += Longest(GridRow(first), axis) + flow.gap;
    // The y axis points up, so this is the upper edge of the whole block, and the rows are hung
    // from it downward.
    float top = flow.padding.low.y + height + (room - height) * Fraction(flow.align).y;
    for (size_t first = 0; first < flowing.size(); first += columns) {
        const float rowHeight = Longest(GridRow(first), axis);
        for (Rect* child : GridRow(first)) PutInCell(*child, axis, top - rowHeight, rowHeight);
        top -= rowHeight + flow.gap;
    }
}

}  // namespace sl
