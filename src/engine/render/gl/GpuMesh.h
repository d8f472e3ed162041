/*
 * Declares a mesh that owns its vertex array and buffers, can be refilled in part or whole, and is
 * drawn in instanced copies.
 */
#pragma once

#include <span>

#include "engine/render/Mesh.h"
#include "engine/render/frame/Instance.h"
#include "engine/render/gl/GlName.h"

namespace sl {

/// Triangles in GL buffers, laid out for the surface shader.
class GpuMesh {
public:
    GpuMesh();
    explicit GpuMesh(const Mesh& mesh) : GpuMesh() { Set(mesh, GL_STATIC_DRAW); }

    void Set(const Mesh& mesh, GLenum usage = GL_STREAM_DRAW);
    void SetVertices(std::span<const Vertex> data, GLenum usage);
    void SetIndices(std::span<const uint32_t> data, GLenum usage);

    // Of one copy, and 0 until indices are set.
    int Triangles() const { return indexCount / 3; }
    void Draw(std::span<const Instance> copies) const;

private:
    // Remembers the attributes' buffers and formats, so drawing needs only this bound.
    GlVertexArray layout;
    GlBuffer vertices, indices, instances;
    GLsizei indexCount = 0;
};

}  // namespace sl
