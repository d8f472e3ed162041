#include "engine/render/gl/Pen.h"

namespace sl {

namespace {

GlTexture Upload(const Texture& source) {
    const Bitmap bitmap = source.paint();
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, source.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return texture;
}

}  // namespace

Pen::Pen() : textures(Upload) {}

void Pen::Draw(const DrawCall& call) {
    const Material& material = *call.material;
    unsigned features = call.outdoors ? SurfaceShader::kOutdoors | (material.unlit ? 0 : outdoorFeatures) : 0;
    if (material.texture) {
        features |= SurfaceShader::kTextured;
        glBindTexture(GL_TEXTURE_2D, textures.Get(material.texture));
    }
    shader.Use(features, material);
    SetDepthRange(call.firstPerson);
    DrawShape(*call.mesh, call.instances);
}

void Pen::DrawShape(const GpuMesh& mesh, std::span<const Instance> instances) {
    if (mesh.Triangles() == 0) return;
    mesh.Draw(instances);
    ++stats.drawCalls;
    stats.triangles += mesh.Triangles() * int(instances.size());
}

void Pen::SetDepthRange(bool firstPerson) {
    constexpr float kSliver = 0.05f;
    firstPerson ? glDepthRangef(0, kSliver) : glDepthRangef(kSliver, 1);
}

}  // namespace sl
