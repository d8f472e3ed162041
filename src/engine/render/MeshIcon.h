#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sl {

/// A mesh in an icon's model. A null material is the plain one.
struct IconPart {
    MeshPtr mesh;
    MaterialPtr material;
    Mat4 pose;
    Vec2 uvOffset;
};

struct IconView {
    /// The side of the square picture, in pixels.
    int size = 192;
    /// Degrees round from the model's front (+Z), and above it.
    float yaw = 28, pitch = 20;
};

/// A lit, smooth-edged picture of a model that fills a clear square. Needs no GL context.
Bitmap PaintIcon(const std::vector<IconPart>& parts, IconView view = {});

/// The same as a sprite. The model is not built until the sprite is first drawn.
Sprite MeshIcon(std::function<std::vector<IconPart>()> model, IconView view = {});
Sprite MeshIcon(MeshPtr mesh, MaterialPtr material = nullptr, IconView view = {});

}  // namespace sl
