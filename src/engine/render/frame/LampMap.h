#pragma once

#include "engine/render/Texture.h"

namespace sl {

/// The light of every lamp as seen from above, so that any number of lamps costs a pixel one lookup.
class LampMap {
public:
    /// The light that a full channel stands for.
    static constexpr float kRange = 0.88f;

    /// Follows the live lamps: there is a new texture whenever they have changed, and none without lamps.
    void Refresh();

    TexturePtr texture;
    /// A texture coordinate is (world xz - xy) * zw.
    Vec4 placement;

private:
    struct Pool {
        Vec2 center;
        float radius;
        Color color;

        bool operator==(const Pool&) const = default;
    };

    static Bitmap Paint(const std::vector<Pool>& pools, Vec2 corner, Vec2 extent);

    std::vector<Pool> painted, live;
};

}  // namespace sl
