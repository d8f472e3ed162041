#include "engine/render/frame/Scenery.h"

#include <map>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"

namespace sl {

namespace {

constexpr float kPieceSize = 8;
/// The street is mostly seen through the door and the windows, at a slant and from afar: smaller pieces of it let
/// more of what they do not show be left out.
constexpr float kOutdoorPieceSize = 2;
/// A face is indoors when the air this far in front of it is.
constexpr float kProbeDistance = 0.16f;
constexpr uint32_t kUnplaced = ~0u;

bool SameBox(const Bounds& a, const Bounds& b) {
    return a.min == b.min && a.max == b.max;
}

/// Most of the scenery is boxes and panels, so that grouping the faces by the axis they face along lets whole pieces
/// of it be skipped when the eye is behind them.
int FacingOf(Vec3 normal) {
    constexpr float kSquare = 0.9999f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(normal[axis]) >= kSquare) return normal[axis] > 0 ? axis + 1 : -axis - 1;
    }
    return 0;
}

}  // namespace

bool Scenery::Refresh() {
    const std::vector<Bounds>& indoors = Scene::Get<Lighting>().indoors;
    if (revision == MeshRenderer::SceneryRevision() && std::ranges::equal(rooms, indoors, SameBox)) return false;
    revision = MeshRenderer::SceneryRevision();
    rooms = indoors;

    batches.clear();
    const LayerMask hidden = Scene::Get<MainCamera>().hiddenLayers;
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (renderer->IsStatic() && renderer->GetMesh() && !hidden.Has(renderer->gameObject->GetLayer()))
            Add(*renderer);
    }
    return true;
}

void Scenery::Add(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    const Mat4& pose = renderer.transform->Matrix();
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(pose)));
    const bool mirrored = glm::determinant(pose) < 0;
    std::vector<Vertex> placed = mesh.vertices;
    for (Vertex& vertex : placed) {
        vertex.position = pose * Vec4(vertex.position, 1);
        vertex.normal = Normalized(turn * vertex.normal);
        vertex.uv += renderer.uvOffset;
        vertex.color = vertex.color.ToColor() * renderer.Tint();
    }

    // Where each vertex went in the outdoor batch and in the indoor one, and which piece each cell has there.
    std::vector<std::array<uint32_t, 2>> places(placed.size(), {kUnplaced, kUnplaced});
    std::map<std::tuple<bool, int, int, int>, size_t> cells;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        uint32_t corners[] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        if (mirrored) std::swap(corners[1], corners[2]);
        const Vec3 a = placed[corners[0]].position, b = placed[corners[1]].position, c = placed[corners[2]].position;
        const Vec3 normal = Normalized(glm::cross(b - a, c - a) * 1000.f);
        const Vec3 probe = (a + b + c) / 3.f + normal * kProbeDistance;
        const bool indoors = Scene::Get<Lighting>().Indoorness(probe) > 0.9f;

        Batch& batch = BatchFor(renderer.GetMaterial(), indoors);
        const glm::ivec3 cell = glm::floor(probe / (indoors ? kPieceSize : kOutdoorPieceSize));
        const int facing = FacingOf(normal);
        const auto [found, isNew] = cells.try_emplace({indoors, facing, cell.x, cell.z}, batch.pieces.size());
        Piece& piece = isNew ? batch.pieces.emplace_back(Piece{.facing = facing}) : batch.pieces[found->second];
        for (const uint32_t corner : corners) {
            uint32_t& place = places[corner][indoors];
            if (place == kUnplaced) {
                place = uint32_t(batch.vertices.size());
                batch.vertices.push_back(placed[corner]);
            }
            piece.indices.push_back(place);
            piece.bounds.Add(placed[corner].position);
        }
    }
}

Scenery::Batch& Scenery::BatchFor(const MaterialPtr& material, bool indoors) {
    for (Batch& batch : batches) {
        if (batch.material == material && batch.indoors == indoors) return batch;
    }
    return batches.emplace_back(Batch{material, indoors});
}

bool Scenery::Piece::FacesAway(Vec3 eye) const {
    if (facing == 0) return false;
    const int axis = std::abs(facing) - 1;
    return facing > 0 ? eye[axis] <= bounds.min[axis] : eye[axis] >= bounds.max[axis];
}

float Scenery::Select(const Batch& batch, const View& view, const Occluders& occluders,
                      std::vector<uint32_t>& indices) {
    const float direction = batch.material->surface == Surface::Opaque ? 1 : -1;
    float nearest = INFINITY;
    inView.clear();
    for (const Piece& piece : batch.pieces) {
        if (!view.Sees(piece.bounds) || (!batch.indoors && !view.SeesOutdoors(piece.bounds))) continue;
        // A light's view draws the far sides.
        if (!view.castersOnly && (piece.FacesAway(view.eye) || occluders.Hide(piece.bounds))) continue;
        const float distance = glm::distance(glm::clamp(view.eye, piece.bounds.min, piece.bounds.max), view.eye);
        nearest = std::min(nearest, distance);
        inView.emplace_back(distance * direction, &piece);
    }
    std::ranges::sort(inView);

    indices.clear();
    for (const auto& [order, piece] : inView)
        indices.insert(indices.end(), piece->indices.begin(), piece->indices.end());
    return nearest;
}

}  // namespace sl
