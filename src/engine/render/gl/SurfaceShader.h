#pragma once

#include <array>
#include <utility>

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/frame/View.h"
#include "engine/render/gl/GlName.h"

namespace sl {

/// The one shader that draws the world, in a variant for each set of features. Light is worked out per vertex, and a
/// pixel pays only for the features that its draw call asks for: without a GPU, pixels are most of the cost.
class SurfaceShader {
public:
    enum Feature : unsigned {
        kTextured = 1,
        /// Daylight and haze. Without it everything is indoors.
        kOutdoors = 2,
        kShadowed = 4,
        kLampLit = 8,
        /// The material's tint and nothing else; goes with no other feature.
        kSilhouette = 16,
    };
    static constexpr GLint kPaintUnit = 0, kShadowUnit = 1, kLampUnit = 2;

    SurfaceShader() = default;
    ~SurfaceShader();

    /// Holds for every draw until the next call.
    void SetFrame(const View& view, const Lighting& lighting, const Mat4& shadowProjection, Vec4 lampPlacement);
    void Use(unsigned features, const Material& material);
    /// Compiles one variant that no draw has asked for yet, so that, a frame at a time behind the loading screen,
    /// all are ready before the first dusk or the first shadow needs them.
    /// Returns whether it compiled one.
    bool WarmUp(bool shadows);
    /// Grows the shape along its normals by `swell`, a share of half the picture's width and height, and brings it
    /// `pull` metres nearer.
    void UseSilhouette(Color color, Vec2 swell = {}, float pull = 0);
    /// Whether that variant has been compiled, by WarmUp or by a draw.
    bool Compiled(unsigned features) const { return variants[features].program != 0; }
    static constexpr unsigned kVariants = kSilhouette + 1;
    /// How many variants have drawn for the first time since the last call.
    int TakeFirstDraws() { return std::exchange(firstDraws, 0); }

private:
    struct Variant {
        GLuint program = 0;
        GLint tint = -1, settings = -1;
        bool used = false;
    };

    void Use(unsigned features, Color tint, Vec4 settings);
    static Variant Compile(unsigned features);

    std::array<Variant, kVariants> variants;
    GlBuffer frame;
    int firstDraws = 0;
};

}  // namespace sl
