#include "engine/render/gl/OutlinePass.h"

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Outline.h"

namespace sl {

namespace {

/// The line's width as a share of the picture's height.
constexpr float kLineWidth = 0.0065f;
/// How far the line stands in front of its object, so that it shows against what that touches.
constexpr float kPull = 0.06f;

GpuMesh MakeHull(const Mesh& mesh) {
    constexpr float kStepsPerMetre = 2000;
    Mesh hull;
    std::map<std::array<int, 3>, uint32_t> corners;
    std::vector<uint32_t> joined;
    for (const Vertex& vertex : mesh.vertices) {
        const glm::ivec3 place = glm::round(vertex.position * kStepsPerMetre);
        const auto [corner, isNew] = corners.try_emplace({place.x, place.y, place.z}, hull.vertices.size());
        // Leaning away from the middle lets a flat sheet swell too.
        if (isNew)
            hull.vertices.push_back({vertex.position, Normalized(vertex.position - mesh.bounds.Center()) * 0.3f});
        hull.vertices[corner->second].normal += vertex.normal;
        joined.push_back(corner->second);
    }
    for (const uint32_t index : mesh.indices) hull.indices.push_back(joined[index]);
    return GpuMesh(hull);
}

/// Marks what is outlined with `mark`, then draws its line wherever there is no such mark.
template <class Pass>
void MarkThenLine(int mark, const Pass& pass) {
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
    // Hidden parts are marked too, or a shelf's boards would draw lines across the goods on them.
    glDisable(GL_DEPTH_TEST);
    pass(false);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    pass(true);
    glEnable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace

OutlinePass::OutlinePass() : hulls(MakeHull) {}

void OutlinePass::Draw(Pen& pen, const View& view, Vec2 size) {
    entries.clear();
    posedCount = 0;
    for (const Outline* outline : Outline::All()) Collect(*outline->gameObject, outline->color, view);
    if (entries.empty()) return;
    std::ranges::sort(entries, {}, &Entry::Key);

    const auto& colors = Scene::Get<Lighting>().outlineColors;
    // Each colour has its own mark, so that a line shows inside an object that is outlined in another.
    for (int index = int(colors.size()) - 1; index >= 0; --index) {
        const std::span<const Entry> group = std::ranges::equal_range(entries, index, {}, &Entry::color);
        MarkThenLine(index + 1, [&](bool line) {
            line ? DrawHulls(pen, group, colors[index], 2 * kLineWidth * size.y / size)
                 : DrawHulls(pen, group, kClear, {});
        });
    }
}

void OutlinePass::Warm(Pen& pen, const GpuMesh& shape) {
    MarkThenLine(1, [&](bool line) {
        pen.shader.UseSilhouette(line ? kWhite : kClear);
        shape.Draw(InPlace(true));
    });
}

void OutlinePass::Collect(const GameObject& object, int color, const View& view) {
    for (const Component* component : object.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component);
        if (!renderer || !renderer->Live() || !renderer->GetMesh()) continue;
        const Bounds bounds = renderer->GetMesh()->bounds.Transformed(object.transform->Matrix());
        if (!view.Sees(bounds) || Scene::Get<MainCamera>().hiddenLayers.Has(object.GetLayer())) continue;
        entries.push_back({&hulls.Get(renderer->GetMesh()),
                           color,
                           InFirstPerson(object, 0),
                           {object.transform->Matrix(), kWhite, 1}});
    }
    if (const auto skinned = object.Get<SkinnedRenderer>(); skinned && skinned->Live() && skinned->mesh) {
        entries.push_back({&PosedHull(*skinned), color, false, {Mat4(1), kWhite, 1}});
    }
    for (const GameObject* child : object.Children()) {
        if (child->ActiveSelf() && !child->Get<Outline>()) Collect(*child, color, view);
    }
}

const GpuMesh& OutlinePass::PosedHull(const SkinnedRenderer& renderer) {
    posed.vertices.clear();
    posed.indices.clear();
    poser.Pose(renderer, *renderer.mesh, posed);
    if (posedCount == posedHulls.size()) posedHulls.emplace_back();
    GpuMesh& hull = posedHulls[posedCount++];
    hull.Set(posed);
    return hull;
}

void OutlinePass::DrawHulls(Pen& pen, std::span<const Entry> group, Color color, Vec2 swell) {
    for (size_t i = 0; i < group.size(); ++i) {
        const Entry& entry = group[i];
        instances.push_back(entry.instance);
        if (i + 1 < group.size() && group[i + 1].Key() == entry.Key()) continue;
        pen.shader.UseSilhouette(color, swell, kPull);
        Pen::SetDepthRange(entry.firstPerson);
        pen.DrawShape(*entry.hull, instances);
        instances.clear();
    }
}

}  // namespace sl
