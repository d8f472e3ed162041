/*
 * Bakes the light of all lamps into one picture over x and z, and replaces it only when a lamp has
 * changed. Refresh compares the lamps with those of the last picture, works out the area to cover,
 * and hands Texture a function that calls Paint. Without lamps the texture is null and placement
 * keeps its old value.
 */
#include "engine/render/frame/LampMap.h"

#include "engine/render/Lighting.h"

namespace sl {

namespace {

constexpr float kPixelsPerMetre = 3;
constexpr int kLargestSide = 1024;
/// Keeps the border dark, since it is what lies beyond the map too.
constexpr float kMargin = 2;

}  // namespace

void LampMap::Refresh() {
    live.clear();
    for (const Lamp* lamp : Lamp::All()) {
        const Vec3 position = lamp->transform->Position();
        live.push_back({{position.x, position.z}, lamp->radius, lamp->color});
    }
    if (live == painted) return;
    painted = live;
    texture = nullptr;
    if (live.empty()) return;

    Vec2 low(INFINITY), high(-INFINITY);
    for (const Pool& pool : live) {
        low = glm::min(low, pool.center - pool.radius - kMargin);
        high = glm::max(high, pool.center + pool.radius + kMargin);
    }
    placement = {low, 1.f / (high - low)};
    // The lambda owns copies, so a later Refresh can change live without touching a picture still
    // to be painted.
    texture = std::make_shared<Texture>(Texture{[pools = live, low, high] { return Paint(pools, low, high - low); }});
}

Bitmap LampMap::Paint(const std::vector<Pool>& pools, Vec2 corner, Vec2 extent) {
    // Each side is capped by itself, so pixels may end up oblong: 400 by 100 metres gives 1024 by
    // 300 pixels of 0.39 by 0.33 metres.
    const glm::ivec2 size = glm::min(glm::ivec2(extent * kPixelsPerMetre), kLargestSide);
    const Vec2 pixel = extent / Vec2(size);
    Bitmap map{size.x, size.y, std::vector<Color32>(size_t(size.x) * size.y, kBlack)};
    for (const Pool& pool : pools) {
        // The margin round the pools keeps these ranges inside the map, which the unchecked writes
        // below rely on.
        const glm::ivec2 from = (pool.center - pool.radius - corner) / pixel,
                         to = (pool.center + pool.radius - corner) / pixel;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const float away = glm::distance(corner + (Vec2(x, y) + 0.5f) * pixel, pool.center) / pool.radius;
                const Color added = pool.color.Shaded((1 - glm::smoothstep(0.f, 1.f, away)) / kRange);
                Color32& texel = map.pixels[y * size.x + x];
                const Color before = texel.ToColor();
                // Overlapping pools level off instead of burning out.
                const Color more = added.Shaded(1 - before.r);
                texel = Color{before.r + more.r, before.g + more.g, before.b + more.b};
            }
        }
    }
    return map;
}

}  // namespace sl
