#pragma once

#include "content/level/SetPiece.h"
#include "engine/core/Rng.h"

/// Buildings as the street sees them. Each is modelled with the middle of its front at the frame's origin, facing +Z.
namespace sl::facade {

/// The height of every ground floor.
inline constexpr float kGroundFloor = 4.1f;
inline constexpr float kDepth = 10;

enum class Roof { Flat, Gable, Mansard };

struct House {
    float width;
    /// Above the ground floor.
    int storeys;
    uint32_t paint;
    bool brick = false;
    Roof roof = Roof::Flat;
    /// Which NeighbourArt trades here; a home has none.
    int shop = -1;
};

/// `near` houses get the details that only show from the pavement outside.
void Building(SetPiece& s, const House& house, bool near, Rng& rng);
/// Windows for the side of a building that is left bare; the frame is at the foot of that wall.
void SideWindows(SetPiece& s, const House& house, Rng& rng);
/// The part of a building above kGroundFloor.
void UpperFloors(SetPiece& s, const House& house, bool near, Rng& rng);
/// Striped canvas that leaves the wall at height `top`.
void Awning(SetPiece& s, float width, float top, float reach, Color stripe);
/// A distant block, centred on the origin.
void Tower(SetPiece& s, Vec3 size, Color paint, Rng& rng);

}  // namespace sl::facade
