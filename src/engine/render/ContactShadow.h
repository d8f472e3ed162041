#pragma once

#include "engine/render/Listed.h"

namespace sl {

/// A soft dark patch on the ground below its object, which fades as the object is lifted. All are drawn in one call.
class ContactShadow final : public Listed<ContactShadow> {
public:
    enum class Shape { Round, Box };

    explicit ContactShadow(Vec2 footprint = {0.6f, 0.6f}, Shape outline = Shape::Round)
        : size(footprint), shape(outline) {}

    /// The footprint along the object's X and Z; the patch fades out a little beyond it.
    Vec2 size;
    Shape shape;
    float strength = 0.4f;
    /// The height of the ground, in the world.
    float groundHeight = 0;
};

}  // namespace sl
