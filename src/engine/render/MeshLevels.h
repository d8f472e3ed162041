#pragma once

#include "engine/render/Mesh.h"

namespace sl {

/// Of a mesh and its simpler ones for further off (either may be null), the one to draw from `metres` away.
inline const MeshPtr& MeshForDistance(const MeshPtr& near, const MeshPtr& far, float farDistance,
                                      const MeshPtr& distant, float distantDistance, float metres) {
    if (distant && metres > distantDistance) return distant;
    return far && metres > farDistance ? far : near;
}

}  // namespace sl
