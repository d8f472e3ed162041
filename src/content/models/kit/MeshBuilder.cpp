/*
 * Collects vertices and indices under a current state, which holds the finish, the frame, the
 * tiling and the smoothing. Paint, Glow, Gloss and the like affect vertices added later, and Push
 * and Pop save and restore the whole state. Shapes pass their corners through AddVertex and
 * AddTriangle, which apply the frame and keep the winding right when it mirrors. Edit, Shade and
 * Occlude rework vertices that already exist, so they must follow the shapes they are meant for.
 */
#include "content/models/kit/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sl {
namespace {

uint8_t ToByte(float amount) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128.
    return uint8_t(Clamp01(amount) * 255 + 0.5f);
}

/// Upright and unmirrored on every wall.
Vec2 Project(Vec3 position, Vec3 normal) {
    const Vec3 lean = glm::abs(normal);
    // The axis the normal leans on most picks the plane, and a tie goes to the floor. The signs
    // below make opposite walls run opposite ways, so neither shows the pattern mirrored.
    if (lean.y >= lean.x && lean.y >= lean.z) return {position.x, -position.z};
    if (lean.x > lean.z) return {normal.x > 0 ? position.z : -position.z, -position.y};
    return {normal.z > 0 ? -position.x : position.x, -position.y};
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color color) {
    state.finish.color = color;
    return *this;
}

MeshBuilder& MeshBuilder::Glow(float amount) {
    state.finish.glow = ToByte(amount);
    return *this;
}

MeshBuilder& MeshBuilder::NightGlow(float amount) {
    state.finish.nightGlow = ToByte(amount);
    return *this;
}

MeshBuilder& MeshBuilder::Gloss(float amount) {
    state.finish.gloss = ToByte(amount);
    return *this;
}

MeshBuilder& MeshBuilder::Joint(int joint) {
    state.finish.joint = uint8_t(joint);
    return *this;
}

MeshBuilder& MeshBuilder::Smooth(bool smooth) {
    state.smooth = smooth;
    return *this;
}

MeshBuilder& MeshBuilder::Swatch(Vec2 uv) {
    state.finish.uv = uv;
    // A tile size above 0 would make AddVertex overwrite the swatch's coordinates.
    state.tile = 0;
    return *this;
}

MeshBuilder& MeshBuilder::Tile(float metres) {
    state.tile = metres;
    return *this;
}

MeshBuilder& MeshBuilder::Push(Vec3 position, Vec3 euler, Vec3 scale) {
    outer.push_back(state);
    // Points are scaled first, then turned, then moved, all within the frame outside.
    state.frame = glm::scale(glm::translate(state.frame, position) * glm::mat4_cast(Euler(euler)), scale);
    const glm::mat3 axes(state.frame);
    // The inverse transpose keeps normals upright on their faces under uneven scaling. It needs an
    // inverse, so no scale may be 0.
    state.normalFrame = glm::transpose(glm::inverse(axes));
    state.reflected = glm::determinant(axes) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::Pop() {
    // With nothing pushed, size() - 1 wraps round to a huge index and at() throws.
    state = outer.at(outer.size() - 1);
    outer.pop_back();
    return *this;
}

// Runs `shapes` twice, the second time with X negated. Finish changes made inside end with each
// pass, and a shape across X = 0 is drawn twice.
MeshBuilder& MeshBuilder::Mirror(const std::function<void()>& shapes) {
    for (const float side : {1.f, -1.f}) {
        Push({}, {}, {side, 1, 1});
        shapes();
        Pop();
    }
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& other) {
    const auto first = uint32_t(Mark());
    for (Vertex vertex : other.vertices) {
        vertex.position = state.frame * Vec4(vertex.position, 1);
        vertex.normal = Normalized(state.normalFrame * vertex.normal);
        // Joint 0 in the state keeps the joints of the other mesh. Its colours and other finishes
        // stay as they were, and no occluders are added for it.
        if (state.finish.joint) vertex.joint = state.finish.joint;
        mesh.vertices.push_back(vertex);
    }
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        AddTriangle(first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Edit(const std::function<void(Vertex&)>& change, size_t since) {
    for (size_t i = since; i < Mark(); ++i) change(mesh.vertices[i]);
    return *this;
}

MeshBuilder& MeshBuilder::Shade(const std::function<float(const Vertex&)>& brightness, size_t since) {
    return Edit(
        [&](Vertex& vertex) {
            // Glowing vertices keep their full colour, as they give light themselves.
            if (!vertex.glow) vertex.color = vertex.color.ToColor().Shaded(brightness(vertex));
        },
        since);
}

MeshBuilder& MeshBuilder::ShadeByHeight(float low, float high, float darkest, size_t since) {
    // Uses the height after all frames. With 0, 0.6 and 0.8, a vertex at 0.3 gets a brightness of
    // 0.9.
    return Shade([=](const Vertex& v) { return Lerp(darkest, 1.f, InverseLerp(low, high, v.position.y)); }, since);
}

MeshBuilder& MeshBuilder::Occlude(float reach, float darkest, size_t since) {
    // In the open, a point some way out along the normal is that far from everything. What it lacks is occlusion.
    const auto crowding = [this](const Vertex& vertex, float step) {
        // Steps out along the normal and measures the distance to the nearest occluder. With a
        // step of 0.1 and a box 0.03 from the probe, crowding is 0.7; inside a box it is 1. The
        // step must be above 0, since it is divided by.
        const Vec3 probe = vertex.position + vertex.normal * step;
        float nearest = step;
        for (const Bounds& box : occluders) {
            nearest = std::min(nearest, glm::distance(probe, glm::clamp(probe, box.min, box.max)));
        }
        return 1 - nearest / step;
    };
    return Shade(
        [&](const Vertex& v) { return Lerp(1.f, darkest, (crowding(v, reach * 0.35f) + crowding(v, reach)) / 2); },
        since);
}

MeshPtr MeshBuilder::Build() const {
    // Works on a copy, so the builder can go on adding shapes afterwards.
    auto built = std::make_shared<Mesh>(mesh);
    for (const Vertex& vertex : mesh.vertices) built->bounds.Add(vertex.position);
    return built;
}

uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal) {
    Vertex& vertex = mesh.vertices.emplace_back(state.finish);
    vertex.position = state.frame * Vec4(position, 1);
    vertex.normal = Normalized(state.normalFrame * normal);
    // Projects the position after the frame is applied, so a pattern runs on across neighbouring
    // shapes.
    if (state.tile > 0) vertex.uv = Project(vertex.position, vertex.normal) / state.tile;
    return uint32_t(Mark() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 p = mesh.vertices[a].position, q = mesh.vertices[b].position, r = mesh.vertices[c].position;
    // Drops triangles with two corners in the same place, as at the poles of a loft.
    if (p == q || q == r || r == p) return;
    // Mirroring turns the corners' order round; swapping two restores it.
    if (state.reflected) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddStrip(uint32_t upper, uint32_t lower, int count) {
    for (int i = 0; i + 1 < count; ++i) AddQuad(upper + i, upper + i + 1, lower + i + 1, lower + i);
}

void MeshBuilder::AddOccluder(Vec3 center, Vec3 size) {
    occluders.push_back(Bounds{center - size / 2.f, center + size / 2.f}.Transformed(state.frame));
}

MeshBuilder& MeshBuilder::Facet(size_t firstVertex, size_t firstIndex) {
    if (state.smooth) return *this;
    // A copy, since the originals are cut off next and rebuilt three to a triangle. All indices
    // from firstIndex on must point at vertices from firstVertex on, so this has to follow
    // directly after its shape. A full BevelBox goes from 24 vertices to 132 for its 44 triangles.
    const std::vector<Vertex> shared(mesh.vertices.begin() + firstVertex, mesh.vertices.end());
    mesh.vertices.resize(firstVertex);
    for (size_t i = firstIndex; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return shared[mesh.indices[i + k] - firstVertex]; };
        const Vertex corners[] = {corner(0), corner(1), corner(2)};
        const Vec3 origin = corners[0].position;
        // The positions and winding already include the frame, so this normal needs no further
        // transform, even in a mirrored one.
        const Vec3 normal =
            Normalized(glm::cross(Normalized(corners[1].position - origin), Normalized(corners[2].position - origin)));
        for (size_t k = 0; k < 3; ++k) {
            mesh.indices[i + k] = uint32_t(Mark());
            mesh.vertices.emplace_back(corners[k]).normal = normal;
        }
    }
    return *this;
}

}  // namespace sl
