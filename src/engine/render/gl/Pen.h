#pragma once

#include <unordered_map>

#include "engine/render/Renderer.h"
#include "engine/render/gl/DrawQueue.h"
#include "engine/render/gl/SurfaceShader.h"
#include "engine/render/gl/TextureCache.h"

namespace sl {

/// What the passes draw with: it picks the shader and the textures for a call, and keeps count.
class Pen {
public:
    /// In its material.
    void Draw(const DrawCall& call);
    /// With whatever shader is in use.
    void DrawShape(const GpuMesh& mesh, std::span<const Instance> instances);
    /// The first-person pass has the nearest sliver of the depth range to itself, and so covers the world.
    static void SetDepthRange(bool firstPerson);
    /// Once a frame, before drawing.
    void Tend();

    SurfaceShader shader;
    TextureCache textures;
    /// What this frame adds to the shader for things out of doors.
    unsigned outdoorFeatures = 0;
    DrawStats stats;
    /// Whether a frame waits for a material's new texture to be painted, or shows its old one until then.
    bool awaitsTextures = true;

private:
    GLuint TextureFor(const Material& material);

    /// The texture that each material was last drawn with.
    std::unordered_map<const Material*, std::weak_ptr<const Texture>> shown;
};

}  // namespace sl
