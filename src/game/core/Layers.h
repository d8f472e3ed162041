#pragma once

#include "engine/core/Layers.h"

namespace sl {

namespace layer {
inline constexpr Layer kDefault = Layer::Default;
/// What the player carries: drawn over the world, touching nothing.
inline constexpr Layer kFirstPerson{1};
inline constexpr Layer kPickable{2};
inline constexpr Layer kInteractable{3};
inline constexpr Layer kItemArea{4};
inline constexpr Layer kWall{5};
inline constexpr Layer kNoCollision{6};
inline constexpr Layer kFire{7};
/// Solid or sensing, but neither seen nor pointed at.
inline constexpr Layer kInvisible{8};
inline constexpr Layer kPlayer{9};
inline constexpr Layer kNPC{10};
inline constexpr Layer kCar{11};
inline constexpr Layer kCustomerNPC{12};
/// Floors, pavements and the road.
inline constexpr Layer kGround{13};
/// The volumes in which furniture may stand.
inline constexpr Layer kPlacingArea{14};
inline constexpr Layer kRackSlot{15};
/// Triggers that sense the player and nothing else, however many there are.
inline constexpr Layer kPlayerSensor{24};
}  // namespace layer

namespace tag {
inline constexpr Tag kPlayer{1};
inline constexpr Tag kUnplaceable{2};
inline constexpr Tag kCustomer{3};
}  // namespace tag

}  // namespace sl
