/*
 * Describes where a box goes through small steps that can be chained. Each one changes a copy and
 * returns it, so a shared place can serve as the base for several others.
 */
#include "engine/ui/RectPlace.h"

namespace sl {

RectPlace RectPlace::At(Anchor anchor, Vec2 offset) const {
    // Anchors and pivot share one point, so a corner of the box meets the same corner of its
    // parent, moved by the offset.
    RectPlace place = Between(Fraction(anchor), Fraction(anchor)).Pivot(anchor);
    place.position = offset;
    return place;
}

RectPlace RectPlace::Between(Vec2 from, Vec2 to) const {
    RectPlace place = *this;
    place.anchorMin = from;
    place.anchorMax = to;
    // An anchored box leaves the flow, so a LayoutGroup skips it.
    place.floats = true;
    for (int axis : {0, 1}) {
        // Only an automatic size turns into stretching; a fixed or fitted one is kept even between
        // separate anchors.
        if (from[axis] != to[axis] && size[axis] == kAuto) place.size[axis] = kStretch;
    }
    return place;
}

RectPlace RectPlace::Pivot(Anchor point) const {
    RectPlace place = *this;
    place.pivot = Fraction(point);
    return place;
}

RectPlace RectPlace::Size(float width, float height) const {
    RectPlace place = *this;
    place.size = {width, height};
    return place;
}

RectPlace RectPlace::Wide() const {
    // Unlike Between, this does not make the box float, so a group can still line it up.
    RectPlace place = Width(kStretch);
    place.anchorMin.x = 0;
    place.anchorMax.x = 1;
    return place;
}

RectPlace RectPlace::Tall() const {
    RectPlace place = Height(kStretch);
    place.anchorMin.y = 0;
    place.anchorMax.y = 1;
    return place;
}

RectPlace RectPlace::AtLeast(float width, float height) const {
    RectPlace place = *this;
    // Limits only tighten: a least width of 80 followed by one of 50 stays 80.
    place.minSize = glm::max(minSize, {width, height});
    return place;
}

RectPlace RectPlace::AtMost(float width, float height) const {
    RectPlace place = *this;
    place.maxSize = glm::min(maxSize, {width, height});
    return place;
}

RectPlace RectPlace::Margin(Insets insets) const {
    RectPlace place = *this;
    place.margin = insets;
    return place;
}

RectPlace RectPlace::Grow(float share) const {
    RectPlace place = *this;
    place.grow = share;
    return place;
}

RectPlace RectPlace::OrSize(float width, float height) const {
    // Fills in only the axes still left automatic, so a size chosen earlier wins over this
    // default.
    return Size(size.x == kAuto ? width : size.x, size.y == kAuto ? height : size.y);
}

}  // namespace sl
