#include "engine/render/Lighting.h"

#include "engine/render/frame/View.h"

namespace sl {

bool Lighting::CastsShadows() const {
    return Quality::Of(quality).shadowSize > 0;
}

float Lighting::Indoorness(Vec3 point) const {
    // The passage lies outside the room, so that rooms that touch have no seam between them.
    constexpr float kPassage = 0.3f;
    float nearest = kPassage;
    for (const Bounds& room : indoors) {
        const Vec3 beyond = glm::max(room.min - point, point - room.max);
        nearest = std::min(nearest, std::max({beyond.x, beyond.y, beyond.z}));
        if (nearest <= 0) return 1;
    }
    return 1 - nearest / kPassage;
}

}  // namespace sl
