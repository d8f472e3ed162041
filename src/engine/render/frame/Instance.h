#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace sl {

/// One copy of a mesh, as the vertex shader reads it.
struct Instance {
    Instance(const Mat4& pose, Color color, float indoors, Vec2 shift = {})
        : rows(glm::transpose(pose)), tint(color), uvOffset(shift), indoorness(indoors) {}

    /// The first three rows of the pose.
    glm::mat3x4 rows;
    Color32 tint;
    Vec2 uvOffset;
    float indoorness;
};

}  // namespace sl
