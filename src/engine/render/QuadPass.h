#pragma once

#include <memory>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace sl {

/// Draws the scene's canvases into the bound framebuffer and viewport. It needs a GL context for as long as it
/// lives. It sets the state that it needs, and leaves blending and culling off, and depth testing and writing on.
class QuadPass {
public:
    struct Cost {
        int drawCalls = 0;
        int triangles = 0;
        /// Shaders that drew for the first time.
        int firstShaders = 0;
    };

    explicit QuadPass(Renderer::LatePictures latePictures);
    ~QuadPass();

    /// The canvases in the world whose objects are on `layers`: depth-tested, so after all that is solid.
    Cost DrawWorld(const Mat4& viewProjection, Vec3 eye, Quat eyeRotation, LayerMask layers = LayerMask::All());
    Cost DrawScreen();
    /// Draws nothing with each of its shaders as the screen is drawn, so that the driver builds their code before the
    /// first picture that shows the interface.
    void Warm();
    /// Has the pictures of the widgets that a cover hides (Interface::Covered) ready for the moment it lifts, and
    /// uploads the glyphs rasterised for them. Returns whether any is still being painted.
    bool Prepare();
    /// How many pictures it uploaded since the last call.
    int TakeUploads();

private:
    struct Device;
    std::unique_ptr<Device> device;
};

}  // namespace sl
