/*
 * Spawns litter or a fire into the running scene and returns the new object's component. Litter
 * takes its kind and its turn from `Random()`, so dropping some moves that stream on.
 */
#include "playtest/Mishaps.h"

#include "content/templates/FireTemplate.h"
#include "game/core/ItemSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/world/StoreProperties.h"

namespace sl {

Trash& DropLitter(Vec3 place) {
    const ItemSO& kind = *Random().Pick(Refs().storeDatabase->allTrashData);
    Trash& trash = *kind.Spawn(place + kUp * 0.1f, Euler(0, Random().Range(0.f, 360.f), 0))->Get<Trash>();
    trash.GiveBody();
    trash.store = Refs().storeProperties;
    return trash;
}

FireObject& Ignite(Pickable& object) {
    return *Spawn(BuildFire, object.gameObject)->Get<FireObject>();
}

}  // namespace sl
