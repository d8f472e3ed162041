#pragma once

#include "engine/core/Math.h"

namespace sl {

/// Goes no further than `maxChange`, and never past `to`.
template <class T>
T MoveTowards(T from, T to, float maxChange) {
    const float distance = glm::distance(from, to);
    return distance <= maxChange ? to : from + (to - from) * (maxChange / distance);
}

}  // namespace sl
