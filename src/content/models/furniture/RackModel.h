#pragma once

#include <array>

#include "content/models/furniture/Joinery.h"

namespace sl {

namespace rack {
inline constexpr Bounds kExtent{{-0.74f, 0, -0.28f}, {0.74f, 2.04f, 0.28f}};
inline constexpr std::array<float, 4> kBoards{0.14f, 0.62f, 1.1f, 1.58f};
inline constexpr float kBeam = 0.06f;
inline constexpr float kPost = 0.05f;
}  // namespace rack

/// Warehouse racking: blue uprights, orange beams and plywood decks.
const DetailedMesh& RackMesh();

}  // namespace sl
