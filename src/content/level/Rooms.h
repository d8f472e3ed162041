#pragma once

#include "content/level/Layout.h"
#include "content/level/SetPiece.h"

namespace sl {

/// The floor, ceiling, lights and outer walls of one room of the shop or the stock room.
void ModelRoom(SetPiece& s, const layout::Room& room);
/// The same room while it is not owned: a solid block, whose sides are its neighbours' walls.
void ModelClosedRoom(SetPiece& s, const layout::Room& room);

}  // namespace sl
