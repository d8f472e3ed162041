/*
 * Turns the skinned renderers that a view can see into a few merged meshes. Gather culls them by
 * their rest bounds, sorts the rest by distance, then has BatchFor find the mesh for each and Pose
 * append the vertices in world space. Entries, poses and batches are reused from call to call, so
 * what Batches returns holds only until the next Gather.
 */
#include "engine/render/frame/SkinnedList.h"

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"

namespace sl {

namespace {

/// How much further than its rest pose a mesh may reach.
constexpr float kPoseSlack = 1.25f;
/// The steps in which the light changes on the way through a door.
constexpr float kLightSteps = 6;

}  // namespace

void SkinnedList::Gather(const View& view, const Occluders& occluders) {
    entries.clear();
    const LayerMask hidden = Scene::Get<MainCamera>().hiddenLayers;
    for (SkinnedRenderer* renderer : SkinnedRenderer::All()) {
        if (!renderer->mesh || hidden.Has(renderer->gameObject->GetLayer())) continue;
        const Bounds bounds = renderer->mesh->bounds.Transformed(renderer->transform->Matrix());
        // Half the box's diagonal, stretched: a diagonal of 2 gives a reach of 1.25, and the box
        // tested against the occluders grows by 0.25 on each side.
        const float reach = glm::length(bounds.Size()) / 2 * kPoseSlack;
        if (!view.Sees(bounds.Center(), reach)) continue;
        const Vec3 slack(reach - glm::length(bounds.Size()) / 2);
        if (occluders.Hide({bounds.min - slack, bounds.max + slack})) continue;
        // Rounded to sixths so that renderers in nearly the same light compare equal in BatchFor
        // and share a mesh. 0.93 becomes exactly 1, which the tests below rely on.
        const float indoorness =
            std::round(Scene::Get<Lighting>().Indoorness(bounds.Center()) * kLightSteps) / kLightSteps;
        if (view.castersOnly && indoorness == 1) continue;
        if (indoorness == 0 && !view.SeesOutdoors(bounds.Center(), reach)) continue;
        entries.push_back({glm::distance(bounds.Center(), view.eye), indoorness, renderer});
    }
    // Nearest first, so the entry that opens a batch also gives it its least distance.
    std::ranges::sort(entries, {}, &Entry::distance);

    used = 0;
    for (const Entry& entry : entries) {
        SkinnedRenderer& renderer = *entry.renderer;
        renderer.poseWanted();
        Pose(renderer, renderer.MeshAt(entry.distance / view.reach), BatchFor(entry).mesh);
    }
}

SkinnedList::Batch& SkinnedList::BatchFor(const Entry& entry) {
    const Material* material = entry.renderer->material.get();
    for (Batch& batch : std::span(batches.data(), used)) {
        if (batch.material == material && batch.indoorness == entry.indoorness) return batch;
    }
    if (used == batches.size()) batches.emplace_back();
    Batch& batch = batches[used++];
    batch.material = material;
    batch.indoorness = entry.indoorness;
    batch.distance = entry.distance;
    batch.mesh.vertices.clear();
    batch.mesh.indices.clear();
    return batch;
}

void SkinnedList::Pose(const SkinnedRenderer& renderer, const Mesh& source, Mesh& target) {
    const Mat4& world = renderer.transform->Matrix();
    poses.clear();
    for (const Mat4& joint : renderer.joints) poses.emplace_back(world * joint);
    poses.emplace_back(world);

    const size_t firstVertex = target.vertices.size(), firstIndex = target.indices.size();
    target.vertices.insert(target.vertices.end(), source.vertices.begin(), source.vertices.end());
    for (Vertex& vertex : std::span(target.vertices).subspan(firstVertex)) {
        // A joint past the last falls back to the final pose, the renderer's own matrix: with 3
        // joints, 255 is read as 3.
        const glm::mat4x3& pose = poses[std::min<size_t>(vertex.joint, poses.size() - 1)];
        const Vec3 position = vertex.position, normal = vertex.normal;
        vertex.position = pose[0] * position.x + pose[1] * position.y + pose[2] * position.z + pose[3];
        vertex.normal = pose[0] * normal.x + pose[1] * normal.y + pose[2] * normal.z;
    }
    target.indices.insert(target.indices.end(), source.indices.begin(), source.indices.end());
    // Source indices count from 0, so they move up by the vertices already there: after 100 of
    // them, 0 becomes 100.
    for (uint32_t& index : std::span(target.indices).subspan(firstIndex)) index += uint32_t(firstVertex);
}

}  // namespace sl
