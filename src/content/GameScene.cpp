#include "content/GameScene.h"

#include "content/Managers.h"
#include "content/OutsideServices.h"
#include "content/level/Deliveries.h"
#include "content/level/Level.h"
#include "content/level/Traffic.h"
#include "content/templates/CustomerTemplates.h"
#include "content/templates/PlayerRig.h"
#include "game/core/CollisionMatrix.h"
#include "game/core/SceneReferences.h"

namespace sl {

void BuildGameScene(GameObject& root) {
    ApplyCollisionMatrix();
    auto& refs = root.AddChild("References").Add<SceneReferences>();
    BuildManagers(root, refs);
    BuildOutsideServices(root);
    BuildLevel(root, refs);
    BuildDeliveries(root, refs);
    BuildTraffic(root);
    BuildCustomers(root, refs);
    BuildPlayer(root, refs);
}

}  // namespace sl
