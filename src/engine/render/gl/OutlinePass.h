#pragma once

#include <deque>

#include "engine/render/frame/SkinnedList.h"
#include "engine/render/gl/Pen.h"

namespace sl {

/// Marks what each Outline covers in the stencil, then draws a swollen copy of it wherever there is no mark.
class OutlinePass {
public:
    OutlinePass();

    /// After the world, with blending on and depth writing off. `size` is the picture's, in pixels.
    void Draw(Pen& pen, const View& view, Vec2 size);
    /// Draws `shape` as Draw draws each outline, in each of its states, so that the driver builds its code for them
    /// before anything is outlined. In the same state as Draw.
    void Warm(Pen& pen, const GpuMesh& shape);

    /// Each mesh with its corners joined, so that it swells without cracks.
    GpuCache<Mesh, GpuMesh> hulls;

private:
    struct Entry {
        const GpuMesh* hull;
        int color;
        bool firstPerson;
        Instance instance;

        auto Key() const { return std::tie(color, firstPerson, hull); }
    };

    void Collect(const GameObject& object, int color, const View& view);
    const GpuMesh& PosedHull(const SkinnedRenderer& renderer);
    void DrawHulls(Pen& pen, std::span<const Entry> group, Color color, Vec2 swell);

    std::vector<Entry> entries;
    std::vector<Instance> instances;
    /// A skinned mesh is its own hull, posed afresh in every frame.
    SkinnedList poser;
    Mesh posed;
    std::deque<GpuMesh> posedHulls;
    size_t posedCount = 0;
};

}  // namespace sl
