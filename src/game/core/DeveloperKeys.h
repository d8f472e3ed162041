#pragma once

#include "engine/scene/Input.h"

namespace sl {

/// Whether a developer's shortcut was pressed this frame. They lie all round WASD, and a slip must not cost a player
/// anything, so they work only once the cheat button has been unlocked.
bool DeveloperPressed(Key key);

}  // namespace sl
