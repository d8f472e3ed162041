#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/Listed.h"

namespace sl {

/// The light and air of the scene. Lights are colours that multiply the paint, and may exceed 1.
/// It starts as a fine late morning.
class Lighting final : public System {
public:
    static constexpr int kQualityLevels = 4;

    /// 0: a coarser picture and shorter distances; 1: full size; 2: sun shadows and anti-aliasing; 3: finer shadows and
    /// longer distances.
    int quality = 1;

    // Outdoors: the light on faces that look up, sideways and down, and that of the sun or the moon.
    Color ambientSky{0.66f, 0.71f, 0.82f};
    Color ambientEquator{0.70f, 0.70f, 0.75f};
    Color ambientGround{0.58f, 0.54f, 0.52f};
    Color directLight{0.46f, 0.40f, 0.28f};
    /// Towards the sun or the moon, whichever gives `directLight`.
    Vec3 lightDirection{0.40f, 0.72f, -0.57f};

    /// The rooms, each from floor to ceiling and wall to wall (they may overlap). What is inside is lit by
    /// `indoorLight` alone. Assign the whole list: it outlasts a reload.
    std::vector<Bounds> indoors;
    /// Every opening from the rooms to the outdoors lies within one of these upright rectangles, boxes of no depth
    /// across Z with the rooms on their +Z side. From inside, what is outdoors and not seen through one is not drawn.
    /// Empty if the rooms may be seen out of anywhere.
    std::vector<Bounds> outlooks;
    Color indoorLight{1.04f, 1.0f, 0.94f};

    /// From 0 by day to 1 after dark: how far Vertex::nightGlow and the lamps shine.
    float nightGlow = 0;

    Color zenith = Color::Hex(0x3F93EE);
    /// Also the colour of the haze.
    Color horizon = Color::Hex(0xCDE9FB);
    /// Added to the sky around the sun.
    Color sunGlow{0.20f, 0.16f, 0.06f};
    Color sunDisc = Color::Hex(0xFFF9E0);
    Color clouds = kWhite;
    Vec3 sunDirection = lightDirection;
    Vec3 moonDirection{0, -1, 0};
    /// From 0 to 1.
    float stars = 0;
    /// The distances between which things fade into the horizon.
    float hazeStart = 25, hazeEnd = 210;

    std::array<Color, 3> outlineColors{Color::Hex(0x00B4FF), Color::Hex(0xFF4D52), Color::Hex(0x6CF520)};

    /// Whether `quality` pays for the shadows of the sun and the moon.
    bool CastsShadows() const;
    /// From 0 outdoors to 1 indoors, with a short passage at the edge of a room.
    float Indoorness(Vec3 point) const;
};

/// After dark, lights a pool of the outdoors below its object. Lamps are not meant to move.
class Lamp final : public Listed<Lamp> {
public:
    Color color{0.85f, 0.66f, 0.3f};
    /// Of the pool.
    float radius = 6;
    /// The width of the glow around the lamp itself; 0 for none.
    float halo = 1.6f;
};

}  // namespace sl
