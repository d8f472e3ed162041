#pragma once

#include <span>

#include "engine/render/SkinnedRenderer.h"
#include "engine/render/frame/Occluders.h"
#include "engine/render/frame/View.h"

namespace sl {

/// The skinned renderers in a view, posed in world space and merged by material and light. With one joint to a vertex,
/// posing here costs less than a draw call for each would.
class SkinnedList {
public:
    struct Batch {
        const Material* material;
        float indoorness;
        float distance;
        Mesh mesh;
    };

    void Gather(const View& view, const Occluders& occluders);
    std::span<const Batch> Batches() const { return {batches.data(), used}; }

    /// Appends `source` to `target`, as the renderer was last posed.
    void Pose(const SkinnedRenderer& renderer, const Mesh& source, Mesh& target);

private:
    struct Entry {
        float distance, indoorness;
        SkinnedRenderer* renderer;
    };

    Batch& BatchFor(const Entry& entry);

    std::vector<Entry> entries;
    std::vector<glm::mat4x3> poses;
    /// Those past `used` are kept for their memory.
    std::vector<Batch> batches;
    size_t used = 0;
};

}  // namespace sl
