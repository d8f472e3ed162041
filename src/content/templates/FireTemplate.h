#pragma once

namespace sl {

class GameObject;

/// A fire, to be spawned as a child of what burns. Left alone, it spreads to one neighbour.
void BuildFire(GameObject& object);

}  // namespace sl
