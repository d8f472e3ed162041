/*
 * Keeps the framebuffers for the world and the shadow depths. Bind a world target, draw, then call
 * Present, which resolves the samples if there are any and stretches the picture over the window.
 * If the size equals the window's and there are no samples, nothing is allocated and drawing goes
 * straight to framebuffer 0.
 */
#include "engine/render/gl/Targets.h"

namespace sl {

namespace {

void Attach(GLuint framebuffer, GLenum point, GLuint buffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
}

// GL demands equal sizes when the source is multisampled, so such a picture is resolved at its own
// size before it is stretched.
void Copy(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

// A 1280 by 720 window at resolution 0.5 gets a 640 by 360 picture. The level is kept by address,
// so it must outlive the target.
WorldTarget::WorldTarget(glm::ivec2 windowSize, const Quality& level)
    : window(windowSize), size(glm::max(glm::ivec2(Vec2(windowSize) * level.resolution), 1)), quality(&level) {
    if (Direct()) return;
    Attach(drawn, GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, level.samples);
    Attach(drawn, GL_DEPTH_STENCIL_ATTACHMENT, depth, GL_DEPTH24_STENCIL8, size, level.samples);
    if (level.samples > 0) Attach(resolved, GL_COLOR_ATTACHMENT0, resolvedColor, GL_RGBA8, size, 0);
}

void WorldTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Direct() ? 0 : GLuint(drawn));
    glViewport(0, 0, size.x, size.y);
}

void WorldTarget::Present() const {
    if (Direct()) return;
    // Samples resolve only into the very same format, which the window's need not be.
    if (quality->samples > 0) Copy(drawn, size, resolved, size);
    Copy(quality->samples > 0 ? resolved : drawn, size, 0, window);
    // Copy left the read binding on one of the target's own framebuffers; this sets both bindings
    // back to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.x, window.y);
}

ShadowTarget::ShadowTarget(int side) : size(side) {
    glBindTexture(GL_TEXTURE_2D, depths);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    // A shadow sampler then gets the result of a depth comparison instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

void ShadowTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
}

}  // namespace sl
