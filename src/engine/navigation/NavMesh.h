#pragma once

#include <optional>
#include <unordered_set>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/TileBaker.h"
#include "engine/physics/Collider.h"

namespace sl {

/// A place on the mesh.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The marked colliders, and the tiles baked from them.
class NavMesh {
public:
    NavMesh();

    void Track(Collider& collider, bool reconfigured);
    /// Bakes a few of the tiles whose solids changed and have since kept still for a frame.
    void BakeSome();
    /// Bakes everything, if nothing has been baked yet.
    void BakeFirst();
    /// Grows whenever a tile is baked.
    uint32_t Version() const { return version; }

    std::optional<NavPoint> Nearest(Vec3 position) const;
    /// `point` at the height of the floor under it.
    Vec3 OnFloor(Vec3 point) const;

    dtNavMeshQuery query;
    dtQueryFilter filter;

private:
    struct Source {
        /// Never stale: a collider tells of its removal.
        const Collider* collider;
        NavSolid solid;
    };

    void Outdate(const Bounds& bounds);
    void Bake(int tile);

    dtNavMesh tiles;
    /// Oldest first. Floors are few, and are asked about for every agent on every frame.
    std::vector<Source> floors, obstacles;
    /// Most moving colliders are none of these, and must not cost a search.
    std::unordered_set<const Collider*> known;
    /// The tiles to bake, each with the frame of its last change.
    std::vector<std::pair<int, uint64_t>> outdated;
    uint32_t version = 0;
};

}  // namespace sl
