#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Scene.h"

namespace sl {

class NavMesh;

/// Keeps the navigation mesh in step with the colliders that a NavMeshSource marks, and walks the agents.
/// The mesh follows a change within a few frames.
class Navigation final : public System {
public:
    Navigation();
    ~Navigation() override;

    /// `position` itself when there is no mesh near it.
    static Vec3 NearestWalkable(Vec3 position);
    /// The corners of the way from the walkable point nearest to `from`, which is the first, to as near `to` as it
    /// gets. Empty when there is no mesh near.
    static std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    /// Between the nearest walkable points; nothing when no way joins them.
    static std::optional<float> PathLength(Vec3 from, Vec3 to);

private:
    friend class Bystander;
    friend class NavMeshAgent;

    void Step(Phase phase) override;
    /// Baked whole on first use.
    NavMesh& CurrentMesh();

    std::unique_ptr<NavMesh> mesh;
    std::vector<Bystander*> bystanders;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshAgent::Neighbour> neighbours;
};

}  // namespace sl
