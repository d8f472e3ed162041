#pragma once

#include "playtest/Playtest.h"

// Getting about as a player does: one thumb on the joystick, and one that drags the view.
// The functions that take a Playtest let time pass, and fail the command when they cannot do what is asked.

namespace sl {

/// The active object of the world, nearest to the player, whose name or path ends with `name`.
Ref<GameObject> FindInWorld(std::string_view name);
/// The middle of an object's colliders; its position if it has none.
Vec3 MiddleOf(const GameObject& object);
/// A place that the player can walk to and from which `point`, on `object`, is in sight and within reach: in front of
/// the object if possible.
std::optional<Vec3> StandingSpotFor(const GameObject& object, Vec3 point);

/// Walks round walls and furniture to the walkable point nearest to `place`, without turning the view.
void WalkTo(Playtest& test, Vec3 place);
void WalkUpTo(Playtest& test, const GameObject& object);

/// Degrees. A pitch beyond the view's limits is taken as the limit.
void Face(Playtest& test, float yaw, float pitch);
/// Puts the pointer on a point.
void AimAt(Playtest& test, Vec3 point);

}  // namespace sl
