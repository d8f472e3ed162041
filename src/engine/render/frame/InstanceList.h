#pragma once

#include <span>

#include "engine/render/MeshRenderer.h"
#include "engine/render/frame/Instance.h"
#include "engine/render/frame/Occluders.h"
#include "engine/render/frame/View.h"

namespace sl {

/// Whether an object is drawn in the pass over the world, given how far its nearest point is from the eye.
bool InFirstPerson(const GameObject& object, float distance);

/// The mesh renderers in a view, scenery apart, grouped into draw calls. Valid until the scene next changes.
class InstanceList {
public:
    struct Group {
        const MeshPtr* mesh;
        const MaterialPtr* material;
        bool firstPerson;
        /// Whether any of it is.
        bool outdoors;
        /// Of the nearest.
        float distance;
        /// Nearest first when opaque; otherwise furthest first.
        std::span<const Instance> instances;
    };

    void Gather(const View& view, const Occluders& occluders);
    const std::vector<Group>& Groups() const { return groups; }

private:
    struct Entry {
        const Mesh* mesh;
        const Material* material;
        bool firstPerson;
        float order;
        float indoorness;
        const MeshPtr* owner;
        const MeshRenderer* renderer;

        auto Key() const { return std::tie(mesh, material, firstPerson); }
    };

    void Consider(const MeshRenderer& renderer, const View& view, const Occluders& occluders);

    /// The board last asked of, as this view sees it: a shelf's units come one after another.
    const BackPanel* lastBacking = nullptr;
    std::optional<Occluder> lastBoard;
    std::vector<Entry> entries;
    std::vector<Instance> instances;
    std::vector<Group> groups;
};

}  // namespace sl
