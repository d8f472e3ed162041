/*
 * Answers walking questions from a mesh that follows the colliders, and moves the agents once a
 * frame. Collider changes arrive through the physics event and are handed to the mesh. The static
 * queries and the frame step both go through CurrentMesh, which syncs physics and does the first
 * bake before anything is read. Routes are planned by a Corridor over the flat mesh, and their
 * points are then put on the floor.
 */
#include "engine/navigation/Navigation.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/RecastAlloc.h>

#include "engine/core/Recycler.h"
#include "engine/navigation/Corridor.h"
#include "engine/physics/Physics.h"

namespace sl {
namespace {

/// A bake of a tile, a path query and a walker's corridor then reuse the memory of the last ones.
void RecycleWorkingMemory() {
    rcAllocSetCustom([](size_t size, rcAllocHint) { return Recycler::Allocate(size); }, Recycler::Free);
    dtAllocSetCustom([](size_t size, dtAllocHint) { return Recycler::Allocate(size); }, Recycler::Free);
}

std::vector<Vec3> CornersOf(Corridor& corridor, const NavMesh& mesh) {
    std::array<Vec3, Corridor::kMaxCorners> room;
    std::vector<Vec3> corners{mesh.OnFloor(corridor.Position())};
    for (const Vec3& corner : corridor.Corners(room)) corners.push_back(mesh.OnFloor(corner));
    return corners;
}

}  // namespace

// The comma sets the allocators before the mesh exists, so that no block is taken from one
// allocator and given back to another.
Navigation::Navigation() : mesh((RecycleWorkingMemory(), std::make_unique<NavMesh>())) {
    Scene::Get<Physics>().colliderChanged.Subscribe(
        *this, [this](Collider& collider, bool reconfigured) { mesh->Track(collider, reconfigured); });
}

Navigation::~Navigation() = default;

Vec3 Navigation::NearestWalkable(Vec3 position) {
    const NavMesh& mesh = Scene::Get<Navigation>().CurrentMesh();
    const auto nearest = mesh.Nearest(position);
    return nearest ? mesh.OnFloor(nearest->position) : position;
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    NavMesh& mesh = Scene::Get<Navigation>().CurrentMesh();
    Corridor corridor(mesh);
    return corridor.Plan(from, to) ? CornersOf(corridor, mesh) : std::vector<Vec3>();
}

std::optional<float> Navigation::PathLength(Vec3 from, Vec3 to) {
    NavMesh& mesh = Scene::Get<Navigation>().CurrentMesh();
    Corridor corridor(mesh);
    // A plan can succeed and still stop short of `to`. FindPath returns such a way, but its length
    // would mislead here.
    if (!corridor.Plan(from, to) || !corridor.IsComplete()) return std::nullopt;
    // Measured corner by corner, as a queue asks this of every place it thinks of.
    std::array<Vec3, Corridor::kMaxCorners> room;
    Vec3 last = mesh.OnFloor(corridor.Position());
    float length = 0;
    for (const Vec3& corner : corridor.Corners(room)) {
        length += glm::distance(last, mesh.OnFloor(corner));
        last = mesh.OnFloor(corner);
    }
    return length;
}

NavMesh& Navigation::CurrentMesh() {
    Scene::Get<Physics>().Sync();
    mesh->BakeFirst();
    return *mesh;
}

void Navigation::Step(Phase phase) {
    if (phase != Phase::Navigation) return;
    // Baking goes on while time stands still or nobody walks.
    CurrentMesh().BakeSome();
    if (Time::Delta() <= 0 || agents.empty()) return;
    // All are noted down before the first agent moves, so that each walk sees the same moment
    // whatever the order of the agents.
    neighbours.clear();
    for (const Bystander* bystander : bystanders) {
        neighbours.push_back({bystander, Flat(bystander->transform->Position()), bystander->Velocity()});
    }
    for (NavMeshAgent* agent : agents) agent->Walk(Time::Delta(), neighbours);
}

}  // namespace sl
