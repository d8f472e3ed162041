/*
 * Draws a call in its material: it gathers the shader's features, binds the texture, sets the
 * depth range and counts what was drawn. The texture may be the material's previous one while the
 * new one is not ready.
 */
#include "engine/render/gl/Pen.h"

namespace sl {

void Pen::Draw(const DrawCall& call) {
    const Material& material = *call.material;
    // Unlit things out of doors still get kOutdoors, but none of the frame's extra features.
    unsigned features = call.outdoors ? SurfaceShader::kOutdoors | (material.unlit ? 0 : outdoorFeatures) : 0;
    if (material.texture) {
        features |= SurfaceShader::kTextured;
        glBindTexture(GL_TEXTURE_2D, TextureFor(material));
    }
    shader.Use(features, material);
    SetDepthRange(call.firstPerson);
    DrawShape(*call.mesh, call.instances);
}

void Pen::DrawShape(const GpuMesh& mesh, std::span<const Instance> instances) {
    if (mesh.Triangles() == 0) return;
    mesh.Draw(instances);
    ++stats.drawCalls;
    // A mesh of 100 triangles in 3 copies counts as 300.
    stats.triangles += mesh.Triangles() * int(instances.size());
}

void Pen::Tend() {
    textures.Tend();
    std::erase_if(shown, [](const auto& entry) { return entry.second.expired(); });
}

GLuint Pen::TextureFor(const Material& material) {
    std::weak_ptr<const Texture>& last = shown[&material];
    // A new look, such as a decoration just chosen, is painted in the background while the old one still shows.
    if (const TexturePtr old = last.lock();
        !awaitsTextures && old && old != material.texture && !textures.Ready(material.texture) && textures.Ready(old))
        return textures.Get(old);
    // Reached only when the new texture is to be shown, so until then `last` still names the old
    // one.
    last = material.texture;
    return textures.Get(material.texture);
}

void Pen::SetDepthRange(bool firstPerson) {
    constexpr float kSliver = 0.05f;
    // First-person depths end at 0.05, where the world's begin, so the two never interleave.
    firstPerson ? glDepthRangef(0, kSliver) : glDepthRangef(kSliver, 1);
}

}  // namespace sl
