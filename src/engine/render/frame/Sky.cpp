/*
 * Builds the sky around the eye as two kinds of geometry: a dome coloured at its vertices, and
 * flat stamps that stand nearer than the dome. Colours, strengths and the directions of the sun
 * and the moon come from Lighting, while stars and clouds get their places from Rng and their
 * motion from the clock. The bodies are appended as stars, moon, sun and clouds, and that order
 * matters, since triangles blend in the order of their indices.
 */
#include "engine/render/frame/Sky.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/frame/Stamps.h"

namespace sl {

namespace {

constexpr float kDomeRadius = MainCamera::kFar * 0.98f;
/// Near enough that the sun's halo stays inside the dome, even in a corner of the view.
constexpr float kBodyDistance = MainCamera::kFar * 0.7f;
constexpr uint32_t kDomeSegments = 32;
/// Degrees above the horizon; closest where the colour changes fastest.
constexpr float kDomeRings[] = {-90, -20, 0, 4, 8, 13, 19, 26, 34, 43, 54, 68, 90};
constexpr int kStarCount = 260, kCloudCount = 16;
constexpr float kCloudDegreesPerSecond = 0.12f;

Vec3 Direction(float bearing, float elevation) {
    return Euler(-elevation, bearing, 0) * kForward;
}

Color SkyColor(const Lighting& lighting, Vec3 direction) {
    const float height = Clamp01(direction.y);
    // For a unit direction, y is the sine of the elevation, and all below the horizon takes the
    // horizon's colour. The power makes the change quick low down: 30 degrees up, it is already
    // 0.84 of the way to the zenith.
    const Color plain = Lerp(lighting.horizon, lighting.zenith, 1 - std::pow(1 - height, 2.6f));
    // None at the very horizon, which has to match the haze.
    const float glow =
        std::pow(Clamp01(glm::dot(direction, lighting.sunDirection) * 0.5f + 0.5f), 9.f) * Clamp01(height * 12);
    return {plain.r + lighting.sunGlow.r * glow, plain.g + lighting.sunGlow.g * glow,
            plain.b + lighting.sunGlow.b * glow};
}

/// `size` is half the width and height, as a share of the distance.
void AddBody(Mesh& mesh, const View& view, Stamp stamp, Vec3 direction, Vec2 size, Color color, float additive = 0) {
    const Vec3 center = view.eye + direction * kBodyDistance;
    size *= kBodyDistance;
    if (direction.y < -0.1f || !view.Sees(center, glm::length(size))) return;
    // Square to the view, so that the sun stays round and the clouds level at the edge of a wide screen.
    AddStamp(mesh, stamp, center, view.rotation * kRight * size.x, view.rotation * kUp * size.y, color, additive);
}

void AddStars(const View& view, Mesh& mesh, float brightness) {
    // Places depend on the order of the draws, so one more or fewer for a star shifts all those
    // after it. The stars hold still only as long as Rng starts alike at every call.
    Rng rng;
    for (int i = 0; i < kStarCount; ++i) {
        const float bearing = rng.Range(0.f, 360.f), height = rng.Range(0.1f, 1.f), size = rng.Range(0.f, 1.f);
        const float twinkle = 0.8f + 0.2f * float(std::sin(Time::Now() * (1 + size * 2) + bearing));
        // The height is drawn as a sine, which spreads the stars evenly over the sky's area
        // instead of crowding them overhead.
        AddBody(mesh, view, Stamp::Star, Direction(bearing, glm::degrees(std::asin(height))),
                Vec2(0.004f + 0.007f * size * size * size),
                kWhite.WithAlpha(brightness * twinkle * Clamp01(height * 3)), 1);
    }
}

void AddClouds(const View& view, Mesh& mesh, Color color) {
    Rng rng;
    for (int i = 0; i < kCloudCount; ++i) {
        // Three bands: 9 to 18, 22 to 31 and 35 to 44 degrees up.
        const float elevation = rng.Range(0.f, 9.f) + float(i % 3) * 13 + 9, width = rng.Range(0.11f, 0.2f);
        const double drift = Time::Now() * kCloudDegreesPerSecond * rng.Range(0.7f, 1.3f);
        // Reduced to one turn as a double before it becomes a float, so that a long running time
        // does not cost the bearing its precision.
        const float bearing = float(std::fmod(drift + 360.0 * i / kCloudCount, 360));
        AddBody(mesh, view, i % 2 ? Stamp::TallCloud : Stamp::LongCloud, Direction(bearing, elevation),
                {width, width / 2.2f}, color);
    }
}

}  // namespace

void BuildSkyDome(const View& view, Mesh& mesh) {
    const auto& lighting = Scene::Get<Lighting>();
    for (const float elevation : kDomeRings) {
        const auto ring = uint32_t(mesh.vertices.size());
        for (uint32_t i = 0; i < kDomeSegments; ++i) {
            const Vec3 direction = Direction(360.f * float(i) / kDomeSegments, elevation);
            mesh.vertices.push_back({.position = view.eye + direction * kDomeRadius,
                                     .normal = kUp,
                                     .color = SkyColor(lighting, direction)});
            // The first ring has none below it to join. It is known by starting at vertex 0, hence
            // the need for an empty mesh.
            if (ring == 0) continue;
            // The last segment wraps round: 31 is joined to 0 of the same ring.
            const uint32_t left = ring + i, right = ring + (i + 1) % kDomeSegments;
            mesh.indices.insert(mesh.indices.end(), {left - kDomeSegments, left, right, left - kDomeSegments, right,
                                                     right - kDomeSegments});
        }
    }
}

void AddSkyBodies(const View& view, Mesh& mesh) {
    constexpr Color kMoonlight = Color::Hex(0xF2F4FF), kMoonHalo = Color::Hex(0x8FA8FF, 0.4f);
    const auto& lighting = Scene::Get<Lighting>();
    // At 0 the moon is left out along with the stars.
    if (lighting.stars > 0) {
        AddStars(view, mesh, lighting.stars);
        AddBody(mesh, view, Stamp::Glow, lighting.moonDirection, Vec2(0.2f), kMoonHalo.Shaded(lighting.stars), 1);
        AddBody(mesh, view, Stamp::Moon, lighting.moonDirection, Vec2(0.05f), kMoonlight.WithAlpha(lighting.stars));
    }
    AddBody(mesh, view, Stamp::Glow, lighting.sunDirection, Vec2(0.26f), lighting.sunDisc.Shaded(0.7f), 0.8f);
    AddBody(mesh, view, Stamp::Disc, lighting.sunDirection, Vec2(0.055f), lighting.sunDisc, 0.3f);
    AddClouds(view, mesh, lighting.clouds);
}

}  // namespace sl
