/*
 * Builds a view's two lists of draw calls, one for opaque surfaces and one for the rest. Fill
 * empties both and gathers the occluders before the instanced, skinned and scenery steps, because
 * all three are given them. Each step goes through Add, which picks the list by the material's
 * surface, and sorting waits until everything is in. The calls hold pointers and spans, not
 * copies, so they last only while the meshes and poses behind them stay put.
 */
#include "engine/render/gl/DrawQueue.h"

namespace sl {

std::span<const Instance> InPlace(bool indoors) {
    // Static, because the span returned outlives the call; false picks the first pose and true the
    // second.
    static const Instance kPoses[] = {{Mat4(1), kWhite, 0}, {Mat4(1), kWhite, 1}};
    return {&kPoses[indoors], 1};
}

DrawQueue::DrawQueue() : meshes([](const Mesh& mesh) { return GpuMesh(mesh); }) {}

void DrawQueue::Fill(const View& view) {
    solid.clear();
    seeThrough.clear();
    occluders.Gather(view);
    instanceList.Gather(view, occluders);
    for (const InstanceList::Group& group : instanceList.Groups()) {
        Add({.mesh = &meshes.Get(*group.mesh),
             .material = group.material->get(),
             .instances = group.instances,
             .outdoors = group.outdoors,
             .firstPerson = group.firstPerson,
             .distance = group.distance});
    }
    AddSkinned(view);
    AddScenery(view);

    // Floors and walls come close to the eye, yet lie behind everything else; and textured pixels cost the most.
    std::ranges::sort(solid, {}, [&](const DrawCall& call) {
        // True when the batch and the eye are on different sides of the walls, such as outdoor
        // scenery seen from indoors. False sorts before true, so that scenery comes last.
        const bool otherSide = call.scenery && call.outdoors == view.indoors;
        return std::tuple(!call.firstPerson, call.scenery, otherSide, call.scenery && call.material->texture,
                          call.distance);
    });
    // Blending needs what is behind drawn first: 10 metres sorts as -10, ahead of -2. Distance
    // decides only among calls of one surface, and first-person things come after the world.
    std::ranges::sort(seeThrough, {}, [](const DrawCall& call) {
        return std::tuple(call.firstPerson, call.material->surface, -call.distance);
    });
}

void DrawQueue::UploadAll() {
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        // The scenery's are merged into its batches.
        if (renderer->IsStatic()) continue;
        for (const MeshPtr* mesh : {&renderer->GetMesh(), &renderer->farMesh, &renderer->distantMesh}) {
            // Called for its side effect: the cache makes and keeps the GL mesh.
            if (*mesh) meshes.Get(*mesh);
        }
    }
}

void DrawQueue::AddScenery(const View& view) {
    const std::vector<Scenery::Batch>& batches = scenery.Batches();
    if (scenery.Refresh()) {
        // Vertices go up only after a refresh, while the indices follow each view. Resizing here,
        // before the calls below take pointers to the elements, keeps those pointers valid.
        sceneryMeshes.resize(batches.size());
        for (size_t i = 0; i < batches.size(); ++i) sceneryMeshes[i].SetVertices(batches[i].vertices, GL_STATIC_DRAW);
    }
    for (size_t i = 0; i < batches.size(); ++i) {
        const Scenery::Batch& batch = batches[i];
        if (view.castersOnly && batch.material->surface != Surface::Opaque) continue;
        const float distance = scenery.Select(batch, view, occluders, selected);
        if (selected.empty()) continue;
        // GL copies the indices, so the next batch can reuse the same vector.
        sceneryMeshes[i].SetIndices(selected, GL_STREAM_DRAW);
        Add({.mesh = &sceneryMeshes[i],
             .material = batch.material.get(),
             .instances = InPlace(batch.indoors),
             .outdoors = !batch.indoors,
             .scenery = true,
             .distance = distance});
    }
}

void DrawQueue::AddSkinned(const View& view) {
    skinnedList.Gather(view, occluders);
    const auto batches = skinnedList.Batches();
    // Never shrinks, so a frame with fewer batches keeps the spare buffers for later.
    skinnedMeshes.resize(std::max(skinnedMeshes.size(), batches.size()));
    skinnedPoses.clear();
    // Every pose is added before the first call is made, since growing the vector later would
    // leave earlier spans dangling.
    for (const SkinnedList::Batch& batch : batches) skinnedPoses.emplace_back(Mat4(1), kWhite, batch.indoorness);
    for (size_t i = 0; i < batches.size(); ++i) {
        skinnedMeshes[i].Set(batches[i].mesh);
        // Anything short of fully indoors counts as outdoors: an indoorness of 0.5 does, 1 does
        // not.
        Add({.mesh = &skinnedMeshes[i],
             .material = batches[i].material,
             .instances = {&skinnedPoses[i], 1},
             .outdoors = batches[i].indoorness < 1,
             .distance = batches[i].distance});
    }
}

void DrawQueue::Add(const DrawCall& call) {
    (call.material->surface == Surface::Opaque ? solid : seeThrough).push_back(call);
}

}  // namespace sl
