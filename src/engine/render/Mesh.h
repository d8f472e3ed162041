#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace sl {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    /// The paint, with occlusion baked in.
    Color32 color;
    /// The joint that moves it, in a skinned mesh.
    uint8_t joint = 0;
    /// How far it shows its own colour whatever the light (screens, tubes), from 0 to 255.
    uint8_t glow = 0;
    /// The same, but only after dark (street lamps, windows, the sign).
    uint8_t nightGlow = 0;
    /// How strong a highlight it catches.
    uint8_t gloss = 0;
};

/// Triangles that never change once made. cross(b - a, c - a) points out of the front of triangle a, b, c.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace sl
