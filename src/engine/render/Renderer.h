#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace sl {

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Variants of the world's shader, and shaders of the interface, that drew for the first time, for which the driver
    /// built its code then.
    int firstVariants = 0;
    /// Meshes and textures that were first made on the GL side, each of which the driver copies and lays out then.
    int uploads = 0;
};

/// Draws whichever scene is current, and changes nothing in it. It needs an OpenGL ES 3.0 context for as long as it
/// lives, whose default framebuffer has 24 bits of depth, 8 of stencil and no multisampling.
class Renderer {
public:
    /// What to do about a picture on a canvas that is still being painted: hold up the frame, or show it in a later
    /// one.
    enum class LatePictures { Await, LeaveOut };

    explicit Renderer(LatePictures latePictures = LatePictures::Await);
    ~Renderer();

    /// `Covered` draws as under the loading screen, with no interface: the world and the interface only prepare what
    /// they will show.
    enum class Subject { Everything, WorldOnly, Covered };

    /// The world, then the interface, into the default framebuffer of `size` pixels.
    void Draw(glm::ivec2 size, Subject subject = Subject::Everything);
    /// Waits until the last frame has been drawn.
    void Finish();
    /// The last frame. Call it before the buffers are swapped.
    Bitmap ReadPixels();
    /// Of the last frame.
    DrawStats Stats() const;
    /// Whether the last picture still prepared something that a later one will first show, as the loading screen's
    /// pictures do.
    bool Warming() const;

private:
    struct Passes;

    std::unique_ptr<Passes> passes;
};

/// Whether the current context has no GPU behind it.
bool DrawsInSoftware();

}  // namespace sl
