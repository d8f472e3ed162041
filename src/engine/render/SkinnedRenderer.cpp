/*
 * Picks the mesh for a distance and dereferences it, so the pointer picked must not be null.
 */
#include "engine/render/SkinnedRenderer.h"

#include "engine/render/MeshLevels.h"

namespace sl {

const Mesh& SkinnedRenderer::MeshAt(float metres) const {
    return *MeshForDistance(mesh, farMesh, farDistance, distantMesh, distantDistance, metres);
}

}  // namespace sl
