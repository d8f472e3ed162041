#pragma once

#include "playtest/Playtest.h"

// Touches as a player makes them. Points are canvas units from the bottom left.

namespace sl {

/// Takes effect on the next frame.
void FeedFinger(int id, TouchPhase phase, Vec2 point);
void TapAt(Playtest& test, Vec2 point);
/// Where a touch reaches the control with that name, or whose path ends so. Nothing if it is hidden or covered.
std::optional<Vec2> ReachControl(std::string_view name);
/// False, and no time passes, when the control cannot be reached.
bool TryTap(Playtest& test, std::string_view name);
/// Fails the command, saying why, when the control cannot be reached.
void Tap(Playtest& test, std::string_view name);

}  // namespace sl
