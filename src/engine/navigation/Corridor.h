#pragma once

#include <span>

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/navigation/NavMesh.h"

namespace sl {

/// The run of polygons between a walker and where it is going, which stays good as the walker is jostled.
class Corridor {
public:
    explicit Corridor(NavMesh& navMesh);

    /// Leads as near to `to` as can be walked. False when there is no mesh near `from`.
    bool Plan(Vec3 from, Vec3 to);
    Vec3 Position() const;
    Vec3 End() const;
    /// Whether End is the walkable point nearest to the one asked for.
    bool IsComplete() const { return complete; }
    /// Fills `corners` with the turns ahead, and returns those it found. None means that the end is reached.
    std::span<Vec3> Corners(std::span<Vec3> corners);
    /// Goes straight for `point` from now on, if nothing is in the way.
    void TryShortcut(Vec3 point);
    /// Slides along the edges of the mesh.
    void MoveTo(Vec3 position);

    static constexpr int kMaxCorners = 64;

private:
    NavMesh& mesh;
    dtPathCorridor path;
    bool complete = false;
};

}  // namespace sl
