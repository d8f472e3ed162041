#pragma once

#include "engine/render/Texture.h"

namespace sl {

enum class Surface : uint8_t {
    Opaque,
    /// Glass and decals: blended by the alpha of vertex, texture and tints, and seen from the front only.
    Translucent,
    /// The preview of something being placed: only its nearest faces, in the tints' colour and alpha.
    Ghost,
};

/// How meshes are painted. It is read at every draw, so a change shows at once on everything that shares it.
/// Each material in view costs a draw call or more: share them, and vary vertex colours and tints instead.
struct Material {
    /// Multiplies the vertex colours; may be null.
    TexturePtr texture;
    Color tint;
    Surface surface = Surface::Opaque;
    /// Shows its own colours, whatever the light. If translucent, its glowing vertices add light instead of covering.
    bool unlit = false;
    /// Multiplies the texture coordinates.
    Vec2 tiling{1, 1};
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material) {
    return std::make_shared<Material>(std::move(material));
}

// The shared materials. None has a texture or a tint.
const MaterialPtr& PlainMaterial();
/// Takes its alpha from the vertex colours and the renderer's tint.
const MaterialPtr& GlassMaterial();
const MaterialPtr& GhostMaterial();

}  // namespace sl
