#pragma once

#include <array>

#include "content/models/kit/MeshBuilder.h"
#include "engine/core/Layers.h"
#include "engine/render/Material.h"
#include "game/core/Layers.h"

namespace sl {

class GameObject;

/// The materials that the decorations repaint. Each store has its own.
struct ShopSurfaces {
    MaterialPtr floor, wall;
};

/// A piece of the level that never moves: a mesh for each material, with its colliders and lamps. It is modelled
/// once, and placed in every scene.
class SetPiece {
public:
    explicit SetPiece(const std::function<void(SetPiece&)>& model);

    /// `signs` takes its pictures from StreetArt. `brick`, `paving`, `floor` and `wall` lay their own textures.
    MeshBuilder plain, brick, paving, signs, glass, floor, wall;

    /// Runs `model` with every builder at `position`, turned by `yaw`.
    void At(Vec3 position, float yaw, const std::function<void()>& model);
    /// A collider between two corners. It stays square to the world, however the frame is turned.
    void Solid(Vec3 from, Vec3 to, Layer solidLayer = layer::kWall);
    /// Lights the street after dark.
    void Light(Vec3 position, float radius, float halo);
    /// A shadow on a flat surface: `strength` along the edge from `a` to `b`, and gone at `spread` from it.
    /// It is seen from where that edge runs left to right along its top.
    void Shadow(Vec3 a, Vec3 b, Vec3 spread, float strength);
    void RoundShadow(Vec3 center, float radius, float strength = 0.3f);

    /// Adds it all to `object`, which must be at the world's origin.
    void Place(GameObject& object, const ShopSurfaces& surfaces = {}) const;

private:
    static constexpr size_t kMaterials = 7;

    struct Block {
        Bounds box;
        Layer layer;
    };
    struct LampSpot {
        Vec3 position;
        float radius, halo;
    };

    std::array<MeshBuilder*, kMaterials> Builders() { return {&plain, &brick, &paving, &signs, &glass, &floor, &wall}; }

    Mat4 frame;
    std::array<MeshPtr, kMaterials> meshes;
    std::vector<Block> blocks;
    std::vector<LampSpot> lamps;
};

}  // namespace sl
