#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/frame/Occluders.h"
#include "engine/render/frame/View.h"

namespace sl {

/// The static renderers, merged in world space into one batch for each material indoors and one outdoors.
class Scenery {
public:
    /// Neighbouring triangles, which are culled and sorted as one.
    struct Piece {
        std::vector<uint32_t> indices;
        Bounds bounds;
        /// The axis (1 to 3 for X to Y, negative for the other way) that all its triangles face along, or 0.
        int facing = 0;

        /// Whether every triangle in it turns its back on the eye.
        bool FacesAway(Vec3 eye) const;
    };
    struct Batch {
        MaterialPtr material;
        bool indoors;
        std::vector<Vertex> vertices;
        std::vector<Piece> pieces;
    };

    /// Merges the scenery anew if it or the rooms have changed, and says whether it did.
    bool Refresh();
    const std::vector<Batch>& Batches() const { return batches; }
    /// Fills `indices` with the batch's triangles in view, in drawing order. Returns the distance to the nearest.
    float Select(const Batch& batch, const View& view, const Occluders& occluders, std::vector<uint32_t>& indices);

private:
    void Add(const MeshRenderer& renderer);
    Batch& BatchFor(const MaterialPtr& material, bool indoors);

    std::vector<Batch> batches;
    std::vector<std::pair<float, const Piece*>> inView;
    uint64_t revision = 0;
    std::vector<Bounds> rooms;
};

}  // namespace sl
