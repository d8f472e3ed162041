/*
 * Keeps a mesh in GL buffers and draws many copies of it in one call. The constructor records
 * once, in the vertex array, how both vertices and instances are read; later uploads replace the
 * buffers' contents but not that layout. Draw uploads its instances afresh each time.
 */
#include "engine/render/gl/GpuMesh.h"

namespace sl {

namespace {

struct Attribute {
    GLint size;
    GLenum type;
    size_t offset;
};

// In the order of the shader's locations.
constexpr Attribute kVertexAttributes[] = {
    {3, GL_FLOAT, offsetof(Vertex, position)},
    {3, GL_FLOAT, offsetof(Vertex, normal)},
    {2, GL_FLOAT, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(Vertex, joint)},
};
// These follow the vertex attributes, so they take locations 5 to 9.
constexpr Attribute kInstanceAttributes[] = {
    {4, GL_FLOAT, 0},
    {4, GL_FLOAT, sizeof(Vec4)},
    {4, GL_FLOAT, 2 * sizeof(Vec4)},
    {4, GL_UNSIGNED_BYTE, offsetof(Instance, tint)},
    {3, GL_FLOAT, offsetof(Instance, uvOffset)},
};

template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
    // Replaces the whole store, so the data may grow or shrink from one call to the next.
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(data.size_bytes()), data.data(), usage);
}

}  // namespace

GpuMesh::GpuMesh() {
    GLuint location = 0;
    // The location runs on from one call to the next, so the order of the two calls matters.
    const auto describe = [&](GLuint buffer, std::span<const Attribute> attributes, GLsizei stride, GLuint divisor) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        for (const Attribute& attribute : attributes) {
            glEnableVertexAttribArray(location);
            // Takes its data from the buffer bound at this moment. Bytes are normalised, so that
            // 255 reaches the shader as 1.0, and this goes for the joints too.
            glVertexAttribPointer(location, attribute.size, attribute.type, attribute.type != GL_FLOAT, stride,
                                  reinterpret_cast<const void*>(attribute.offset));
            glVertexAttribDivisor(location++, divisor);
        }
    };
    glBindVertexArray(layout);
    describe(vertices, kVertexAttributes, sizeof(Vertex), 0);
    // A divisor of 1 moves on once per instance instead of once per vertex.
    describe(instances, kInstanceAttributes, sizeof(Instance), 1);
}

void GpuMesh::Set(const Mesh& mesh, GLenum usage) {
    SetVertices(mesh.vertices, usage);
    SetIndices(mesh.indices, usage);
}

void GpuMesh::SetVertices(std::span<const Vertex> data, GLenum usage) {
    Upload(GL_ARRAY_BUFFER, vertices, data, usage);
}

void GpuMesh::SetIndices(std::span<const uint32_t> data, GLenum usage) {
    // The index buffer's binding belongs to the vertex array, so without this the upload would
    // rebind the indices of whichever mesh was bound last.
    glBindVertexArray(layout);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, data, usage);
    indexCount = GLsizei(data.size());
}

void GpuMesh::Draw(std::span<const Instance> copies) const {
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, instances, copies, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(copies.size()));
}

}  // namespace sl
