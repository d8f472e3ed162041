#include "engine/render/SkinnedRenderer.h"

namespace sl {

const Mesh& SkinnedRenderer::MeshAt(float metres) const {
    if (distantMesh && metres > distantDistance) return *distantMesh;
    return farMesh && metres > farDistance ? *farMesh : *mesh;
}

}  // namespace sl
