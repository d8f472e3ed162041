#pragma once

#include "engine/render/frame/InstanceList.h"
#include "engine/render/frame/Scenery.h"
#include "engine/render/frame/SkinnedList.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/GpuMesh.h"

namespace sl {

/// The pose of geometry that is already in world space.
std::span<const Instance> InPlace(bool indoors);

struct DrawCall {
    const GpuMesh* mesh;
    const Material* material;
    std::span<const Instance> instances;
    bool outdoors = false;
    bool firstPerson = false;
    bool scenery = false;
    float distance = 0;
};

/// Turns the renderers in a view into draw calls, with their geometry uploaded.
class DrawQueue {
public:
    DrawQueue();

    /// The calls last until the next time.
    void Fill(const View& view);
    /// Uploads the meshes of every renderer, at every distance, wherever it stands, so that no view is the first to
    /// show one.
    void UploadAll();
    /// In an order that lets depth reject most hidden pixels.
    std::span<const DrawCall> Solid() const { return solid; }
    /// Furthest first.
    std::span<const DrawCall> SeeThrough() const { return seeThrough; }

    GpuCache<Mesh, GpuMesh> meshes;

private:
    void AddScenery(const View& view);
    void AddSkinned(const View& view);
    void Add(const DrawCall& call);

    std::vector<DrawCall> solid, seeThrough;
    Occluders occluders;
    InstanceList instanceList;
    Scenery scenery;
    /// One for each of the scenery's batches.
    std::vector<GpuMesh> sceneryMeshes;
    std::vector<uint32_t> selected;
    SkinnedList skinnedList;
    std::vector<GpuMesh> skinnedMeshes;
    std::vector<Instance> skinnedPoses;
};

}  // namespace sl
