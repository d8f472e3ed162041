/*
 * Ties the life of a GL object to a C++ object, which can be moved but not copied. A GL context
 * must be current when one is made or destroyed.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace sl {

/// Owns one GL object.
template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Make(1, &name); }
    ~GlName() { Free(1, &name); }
    // Leaves 0 behind, which GL's delete functions ignore.
    GlName(GlName&& other) noexcept : name(std::exchange(other.name, 0)) {}
    // The old object passes to `other` and is freed when that is destroyed.
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;

}  // namespace sl
