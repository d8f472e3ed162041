#pragma once

#include <span>

#include "engine/physics/Volume.h"

namespace sl {

inline constexpr float kNavCellSize = 0.125f;
inline constexpr int kNavTileCells = 48;
inline constexpr float kNavTileSize = kNavCellSize * kNavTileCells;
/// The mesh covers a square of this many tiles each way, centred on the origin.
inline constexpr int kNavTiles = 14;
inline constexpr float kNavOrigin = -kNavTileSize * kNavTiles / 2;
/// How far beyond its edges a solid still shapes a tile.
inline constexpr float kNavTileBorder = 0.75f;

/// A collider as the mesh sees it.
struct NavSolid {
    Volume volume;
    Bounds bounds;
    bool isFloor = false;

    /// Whether a floor lies under a point, however far down.
    bool IsUnder(Vec3 point) const;
};

/// A Detour tile, allocated as Detour wants to free it. Null when nothing in it can be walked on.
struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

/// The mesh lies flat at y = 0: heights come from the floors themselves, which keeps a kerb a step and not a ramp.
TileData BakeTile(int x, int z, std::span<const NavSolid* const> solids);

}  // namespace sl
