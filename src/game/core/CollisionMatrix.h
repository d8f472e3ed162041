#pragma once

namespace sl {

/// Tells the physics world which of the game's layers stop and sense which. Before any collider exists.
void ApplyCollisionMatrix();

}  // namespace sl
