#pragma once

#include "engine/render/frame/View.h"
#include "engine/render/gl/GlName.h"

namespace sl {

/// Where the world is drawn: the window itself, or a coarser or multisampled picture that is then copied to it.
class WorldTarget {
public:
    WorldTarget(glm::ivec2 windowSize, const Quality& level);

    bool Suits(glm::ivec2 windowSize, const Quality& level) const { return window == windowSize && quality == &level; }
    glm::ivec2 Size() const { return size; }
    void Bind() const;
    /// Leaves the picture in the window, and the window bound.
    void Present() const;

private:
    bool Direct() const { return size == window && quality->samples == 0; }

    glm::ivec2 window, size;
    const Quality* quality;
    GlFramebuffer drawn, resolved;
    GlRenderbuffer color, depth, resolvedColor;
};

/// The depths that the sun sees.
class ShadowTarget {
public:
    explicit ShadowTarget(int side);

    void Bind() const;
    GLuint Depths() const { return depths; }

private:
    int size;
    GlFramebuffer framebuffer;
    GlTexture depths;
};

}  // namespace sl
