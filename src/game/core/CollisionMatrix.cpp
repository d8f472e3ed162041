#include "game/core/CollisionMatrix.h"

#include "engine/physics/Physics.h"
#include "game/core/Layers.h"

namespace sl {

void ApplyCollisionMatrix() {
    using namespace layer;
    constexpr LayerMask kScenery{kDefault, kWall, kGround, kInvisible};
    constexpr LayerMask kThings{kPickable, kInteractable};

    // The layers that are not named below are for queries alone.
    Physics::SetLayersMeet(LayerMask::All(), LayerMask::All(), false);
    Physics::SetLayersMeet(kThings, kScenery | kThings | kCar, true);
    Physics::SetLayersMeet(kPlayer, kScenery | kThings | LayerMask{kNPC, kCar, kItemArea, kPlayerSensor}, true);
    // People go where the navigation mesh lets them; only doors and the like have to sense them.
    Physics::SetLayersMeet(kNPC, {kDefault, kInvisible}, true);
}

}  // namespace sl
