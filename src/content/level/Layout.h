#pragma once

#include <array>

#include "engine/core/Math.h"

/// Where everything in the level is. The street runs along X; the shop stands on its north (+Z) side.
///
///     z 21  +--------+--------------+-----------------+
///           | stock 3|  section 5   |    section 6    |
///           +--------+--------------+-----------------+
///           | stock 2|  section 2   |    section 4    |
///           +--------+--------------+--------+--------+
///           | stock 1/ starter room | sect 1 | sect 3 |
///     z 3   +--------+---------  ---+--------+--------+
///         x -13     -7         0    3        9       15
namespace sl::layout {

/// A place on the ground, and the way that whatever stands there faces (0: +Z, 90: +X).
struct Spot {
    Vec3 position;
    float yaw = 0;

    Quat Rotation() const { return Euler(0, yaw, 0); }
};

/// A rectangle of ground, between the faces of its walls.
struct Room {
    float west, east, south, north;

    constexpr Vec3 Center() const { return {(west + east) / 2, 0, (south + north) / 2}; }
    constexpr Vec2 Size() const { return {east - west, north - south}; }
    constexpr Bounds Volume(float bottom, float top) const { return {{west, bottom, south}, {east, top, north}}; }
};

// The building.
inline constexpr float kWallThickness = 0.2f;
inline constexpr float kCeiling = 3.4f;
/// The outer face of the shop front, and of its neighbours.
inline constexpr float kFrontZ = 2.8f;
inline constexpr Room kShop{-7, 15, 3, 21};
inline constexpr Room kStarterRoom{-7, 3, 3, 11};
/// In the order they are sold: each touches one before it.
inline constexpr std::array<Room, 6> kSections{
    {{3, 9, 3, 11}, {-7, 3, 11, 16}, {9, 15, 3, 11}, {3, 15, 11, 16}, {-7, 3, 16, 21}, {3, 15, 16, 21}}};
inline constexpr Room kStockRoom{-13.2f, -7.2f, 3, 21};
inline constexpr std::array<Room, 3> kStorageSections{
    {{-13.2f, -7.2f, 3, 9}, {-13.2f, -7.2f, 9, 15}, {-13.2f, -7.2f, 15, 21}}};
inline constexpr float kWindowTop = 2.75f;
inline constexpr float kDoorHeight = 2.3f;
/// The middle of the face of the sign over the entrance.
inline constexpr Vec3 kNameSign{0, 3.63f, 2.48f};
/// The middles of the doorways, facing in. The stock room has one from the shop and one from the street.
inline constexpr Spot kEntrance{{0, 0, 2.9f}, 0};
inline constexpr float kEntranceWidth = 2.2f;
inline constexpr Spot kStockDoor{{-7.1f, 0, 7.2f}, 270};
inline constexpr float kStockDoorWidth = 1.6f;
inline constexpr Spot kDeliveryDoor{{-10.6f, 0, 2.9f}, 0};
inline constexpr float kDeliveryDoorWidth = 1.2f;

// The street.
inline constexpr float kRoadY = -0.12f;
inline constexpr float kNearKerbZ = -3.4f;
inline constexpr float kFarKerbZ = -10.4f;
inline constexpr float kFarFrontZ = -14.4f;
inline constexpr float kCrossingX = 6;
/// As far as the player can walk.
inline constexpr Room kStreet{-24, 26, kFarFrontZ, kFrontZ};

/// A car drives from `from` to `to`; both ends are out of the player's reach, at the side streets.
struct Lane {
    Vec3 from, to;
};
inline constexpr std::array<Lane, 2> kCarLanes{
    {{{60, kRoadY, -5.15f}, {-60, kRoadY, -5.15f}}, {{-60, kRoadY, -8.65f}, {60, kRoadY, -8.65f}}}};
/// Strolling lines along the two pavements, clear of the street furniture.
inline constexpr std::array<Lane, 2> kFootpaths{
    {{{-23, 0, -0.8f}, {25, 0, -0.8f}}, {{25, 0, -12.6f}, {-23, 0, -12.6f}}}};

// People.
inline constexpr Spot kPlayerStart{{0.3f, 0, -3}, 355};
/// Behind the kiosk and the bus shelter, so that nobody is seen to appear from the shop's door.
inline constexpr std::array<Spot, 2> kCustomerSpawns{{{{-12.2f, 0, -1.5f}, 45}, {{12.4f, 0, -1.9f}, 315}}};
inline constexpr Spot kLeavingPoint{{12.4f, 0, -1.9f}, 90};
inline constexpr std::array<Vec3, 4> kPanicPoints{{{-8.5f, 0, 0}, {-5.5f, 0, -0.2f}, {4.5f, 0, -1.4f}, {8, 0, -0.6f}}};
/// Where the visiting buyer waits, and parks.
inline constexpr Spot kBuyerSpot{{-2.2f, 0, -1.6f}, 20};
inline constexpr Room kLoadingBay{-7.7f, -2.7f, -3.15f, -1.15f};
/// The two people looking for work: one asks for cash, one for an ad.
inline constexpr std::array<Spot, 2> kWouldBeCashiers{{{{6.2f, 0, 2.1f}, 190}, {{7.6f, 0, 2.1f}, 200}}};

/// Just inside the entrance, beside the checkout: in sight from the computer and from the shelves, and out of the
/// way of whoever comes in or queues.
inline constexpr Spot kDeliverySpot{{-1.3f, 0, 4.1f}, 180};

// Things on the pavement.
inline constexpr Spot kGiftSpot{{0, 0, 0}, 180};
inline constexpr Spot kGlassCase{{-8.6f, 0, 2.1f}, 180};
inline constexpr Spot kTrashBin{{-6.2f, 0, 2.1f}, 180};
/// The open/closed board, on its stand beside the entrance.
inline constexpr Spot kBoard{{2, 0, 1.9f}, 180};

// Where the starter room's furniture first stands.
inline constexpr Spot kCashierTable{{-3.8f, 0, 5.2f}, 90};
inline constexpr Spot kComputer{{-6.45f, 0, 9.6f}, 90};
inline constexpr Spot kExtinguisherKit{{-6.65f, 0, 4}, 90};
inline constexpr Spot kCleaningKit{{2.4f, 0, 3.7f}, 270};
inline constexpr std::array<Spot, 2> kStarterShelves{{{{-1.6f, 0, 10.55f}, 180}, {{0.6f, 0, 10.55f}, 180}}};

/// The view of the shop from across the road, for menus.
inline constexpr Vec3 kMenuCamera{-7.5f, 3, -10.9f};
inline constexpr Vec3 kMenuCameraTarget{-0.5f, 3, 3};

}  // namespace sl::layout
