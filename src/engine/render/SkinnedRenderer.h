#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sl {

/// Draws an opaque mesh whose every vertex follows one joint. All that share a material are drawn in one call.
class SkinnedRenderer final : public Listed<SkinnedRenderer> {
public:
    explicit SkinnedRenderer(MeshPtr shape = nullptr, MaterialPtr paint = nullptr)
        : mesh(std::move(shape)), material(paint ? std::move(paint) : PlainMaterial()) {}

    MeshPtr mesh;
    MaterialPtr material;
    /// Simpler meshes on the same joints, to draw from `farDistance` on, and from `distantDistance` on; either may be
    /// null. Both distances are in metres at the middle quality levels.
    MeshPtr farMesh, distantMesh;
    float farDistance = 7, distantDistance = 14;

    /// The mesh to draw from `metres` away, at the middle quality levels.
    const Mesh& MeshAt(float metres) const;
    /// For each joint, from the mesh as modelled to its posed place in the object's space. A missing one is at rest.
    std::vector<Mat4> joints;
    /// Called just before a draw in which it is in view: the moment to bring `joints` up to date.
    Callback<> poseWanted;
};

}  // namespace sl
