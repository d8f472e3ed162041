#pragma once

#include <string>

#include "playtest/Playtest.h"

namespace sl {

/// Walks the player round the shop and the stock room, again and again, with the same thumbs as `walk`: each round
/// takes the corners, the entrance and the stock room in an order drawn from the game's seed, and at each stop looks
/// across the shop, then to one side, then down the way ahead. As a player would, it opens a shop that is shut and the
/// stock room's door, and closes the day's summary and any dialog. It returns only by an exception, such as the one by
/// which whatever runs its frames ends it.
[[noreturn]] void Roam(Playtest& test);
/// The part of the level that a place lies in: "starter room", "section 1" to "section 6", "stock room" or "street".
std::string PartOf(Vec3 place);

}  // namespace sl
