#pragma once

#include "content/models/furniture/Joinery.h"

namespace sl {

/// It stands on its origin, and sprays towards +Z.
inline constexpr Bounds kTankExtent{{-0.09f, 0, -0.09f}, {0.09f, 0.58f, 0.09f}};
inline constexpr Vec3 kTankNozzle{0, 0.52f, 0.27f};
/// The middle of the dial, which faces whoever holds the tank.
inline constexpr Vec3 kTankDial{0, 0.435f, -0.096f};
const DetailedMesh& TankMesh();

inline constexpr Bounds kTankRackExtent{{-0.35f, 0, -0.2f}, {0.35f, 1.5f, 0.2f}};
inline constexpr float kTankRackShelf = 0.5f, kTankRackBack = 0.06f;
/// The other one is its mirror image.
inline constexpr Vec3 kTankRackSlot{0.18f, kTankRackShelf, 0.02f};
/// Side on, so that the horn does not stand out into the room.
inline constexpr Vec3 kTankRackTurn{0, 40, 0};
const DetailedMesh& TankRackMesh();

}  // namespace sl
