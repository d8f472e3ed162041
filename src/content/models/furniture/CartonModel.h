#pragma once

#include "content/models/furniture/Joinery.h"

namespace sl {

/// Every carton is these meshes, stretched from this size to its own, so that a heap of all sizes is one draw.
inline constexpr Vec3 kModelCarton{0.45f, 0.3f, 0.35f};
inline constexpr float kCardboard = 0.006f;

/// Taped shut. Like the open one, it stands on its origin.
const DetailedMesh& ClosedCartonMesh();
const MeshPtr& OpenCartonMesh();
/// One metre square, hinged along X at its origin and reaching along -Z. The outer pair carry half the tape each.
const MeshPtr& CartonFlapMesh(bool taped);

}  // namespace sl
