#pragma once

#include <array>

#include "engine/core/Math.h"

namespace sl {

/// What a level of Lighting::quality buys.
struct Quality {
    /// The share of the window's width and height at which the world is drawn.
    float resolution;
    /// Multiplies every draw distance and far-mesh distance.
    float reach;
    int samples;
    /// Pixels along the side of the sun's shadow map; 0 for no shadows.
    int shadowSize;
    /// Metres along the side of the ground that it covers.
    float shadowSpan;

    static const Quality& Of(int level);
};

/// One way of looking at the scene for one frame: the player's or the sun's.
class View {
public:
    /// The main camera's, on a picture of `pixels`.
    View(Vec2 pixels, const Quality& quality);
    /// The view down the rays of a light onto what this view has before it. Detail is still judged from this eye.
    View FromLight(Vec3 towardsLight, const Quality& quality) const;

    bool Sees(Vec3 center, float radius) const;
    bool Sees(const Bounds& bounds) const;
    /// From indoors, whether the outdoors there can be seen through one of Lighting::outlooks.
    bool SeesOutdoors(Vec3 center, float radius) const;
    bool SeesOutdoors(const Bounds& bounds) const;
    /// Whether a ball that far away would be a mere speck.
    bool TooSmall(float radius, float distance) const { return radius < distance * speckAngle; }

    /// Of the picture, in pixels, and how many times each is sampled (0 for once, at its centre).
    glm::ivec2 size;
    int samples;
    Vec3 eye;
    Quat rotation;
    Mat4 viewProjection;
    float reach;
    /// Whether the eye is.
    bool indoors;
    /// A light's view: only opaque things out of doors matter.
    bool castersOnly = false;

private:
    static constexpr size_t kMostOutlooks = 4;
    using Pyramid = std::array<Vec4, 4>;

    void SetProjection(const Mat4& matrix);
    /// The planes through the eye and each edge of `window`, facing in.
    Pyramid Through(const Bounds& window) const;

    std::array<Vec4, 6> planes;
    /// None when the eye is outdoors, or in a light's view: shadows come in from beyond the walls.
    std::array<Pyramid, kMostOutlooks> outlooks;
    size_t outlookCount = 0;
    float speckAngle;
};

}  // namespace sl
