/*
 * Turns the solids around one tile into a Detour tile. Floors and obstacles are first marked on
 * two grids of cells, seen from above. The floor cells become a flat Recast heightfield, which is
 * trimmed at its edges and then loses the blocked cells. Recast makes regions, outlines and
 * polygons of what is left, and Pack hands these to Detour. A tile without floor or outlines comes
 * back null, while a failed step throws.
 */
#include "engine/navigation/TileBaker.h"

#include <bitset>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace sl {
namespace {

constexpr float kAgentRadius = 0.26f, kAgentHeight = 1.8f;
constexpr int kBorderCells = 4;
// 48 cells of tile and 4 on either side make 56, or 7 m for a tile of 6 m.
constexpr int kGridCells = kNavTileCells + 2 * kBorderCells;
/// Cells kept between an agent and the edge of the floor.
constexpr int kEdgeCells = 1;
constexpr float kCellHeight = 0.001f;
// Counted in cells: an island under 12 (about 0.19 square metres) is dropped unless it reaches the
// tile's border, and regions under 400 are merged into neighbours where they can be.
constexpr int kSmallestIsland = 12, kSmallestRegion = 400;
constexpr float kOutlineError = 0.9f;
// The most that Detour accepts.
constexpr int kCornersPerPolygon = 6;

using Cells = std::bitset<kGridCells * kGridCells>;

/// Marks the cells within `reach` of a solid's bounds whose middles pass a test.
template <class Fn>
void Mark(Cells& cells, Vec3 corner, const Bounds& bounds, float reach, const Fn& test) {
    const auto cellOf = [&](Vec3 point) {
        // Clamped before it becomes an integer, so a solid that reaches past the grid stays within
        // the bitset.
        return glm::ivec3(glm::clamp((point - corner) / kNavCellSize, 0.f, kGridCells - 1.f));
    };
    const glm::ivec3 first = cellOf(bounds.min - reach), last = cellOf(bounds.max + reach);
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const int cell = z * kGridCells + x;
            if (!cells[cell] && test(corner + Vec3(x + 0.5f, 0, z + 0.5f) * kNavCellSize)) cells.set(cell);
        }
    }
}

template <class T>
auto Owned(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("a navigation tile could not be baked");
}

TileData Pack(int x, int z, rcPolyMesh& polygons) {
    if (polygons.npolys == 0) return {};
    // Detour's default filter passes over polygons that have no flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = x;
    params.tileY = z;
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = kAgentRadius;
    params.walkableClimb = kNavCellSize;
    params.cs = kNavCellSize;
    params.ch = kCellHeight;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    TileData tile;
    Require(dtCreateNavMeshData(&params, &tile.bytes, &tile.size));
    return tile;
}

}  // namespace

bool NavSolid::IsUnder(Vec3 point) const {
    // Floors that all but meet are one floor.
    constexpr float kSeam = 0.05f;
    // Level with the middle, the point's own height no longer counts. With a half extent of 2 m
    // and no radius, a point 2.04 m from the middle is on the floor and one at 2.06 m is not.
    point.y = volume.center.y;
    const Vec3 beyond = glm::abs(glm::conjugate(volume.rotation) * (point - volume.center)) - volume.halfExtents;
    return std::max(beyond.x, beyond.z) <= volume.radius + kSeam;
}

TileData BakeTile(int x, int z, std::span<const NavSolid* const> solids) {
    const float border = kBorderCells * kNavCellSize, side = kGridCells * kNavCellSize;
    // One cell height below zero, so that the top of the one-cell spans added below comes out at y
    // = 0.
    const Vec3 corner(kNavOrigin + x * kNavTileSize - border, -kCellHeight, kNavOrigin + z * kNavTileSize - border);
    const Vec3 farCorner = corner + Vec3(side, 1, side);

    Cells floor, blocked;
    for (const NavSolid* solid : solids) {
        if (solid->isFloor) {
            Mark(floor, corner, solid->bounds, kNavCellSize, [&](Vec3 point) { return solid->IsUnder(point); });
        } else {
            Mark(blocked, corner, solid->bounds, kAgentRadius, [&](Vec3 point) {
                // The capsule's lower cap is sunk beneath the floor, so that it has its full
                // radius at floor level and a low obstacle is kept as far off as a tall one.
                return Overlap(Volume::Capsule(point - kUp * kAgentRadius, kAgentHeight + kAgentRadius, kAgentRadius),
                               solid->volume);
            });
        }
    }
    if (floor.none()) return {};

    rcContext context(false);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, kGridCells, kGridCells, &corner.x, &farCorner.x, kNavCellSize,
                                kCellHeight));
    for (int cell = 0; cell < int(floor.size()); ++cell) {
        if (floor[cell])
            Require(rcAddSpan(&context, *field, cell % kGridCells, cell / kGridCells, 0, 1, RC_WALKABLE_AREA, 1));
    }
    const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, 3, 1, *field, *open));
    // Only the floor's own edge is trimmed. Blocked cells already include the agent's radius, so
    // they are taken out afterwards; before, they would be widened by another cell.
    Require(rcErodeWalkableArea(&context, kEdgeCells, *open));
    for (int cell = 0; cell < int(floor.size()); ++cell) {
        // A cell without floor has no span, and its index would lead to another cell's area.
        if (floor[cell] && blocked[cell]) open->areas[open->cells[cell].index] = RC_NULL_AREA;
    }
    Require(rcBuildDistanceField(&context, *open));
    Require(rcBuildRegions(&context, *open, kBorderCells, kSmallestIsland, kSmallestRegion));
    const auto outlines = Owned(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *open, kOutlineError, 0, *outlines));
    if (outlines->nconts == 0) return {};
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *polygons));
    return Pack(x, z, *polygons);
}

}  // namespace sl
