/*
 * Spawns a kit by placing its holder at the requested pose and then letting the holder add the
 * parts from their own entries. The holder is returned, so a caller reaches the parts through it.
 */
#include "game/world/Kits.h"

#include "game/world/CleaningBucket.h"
#include "game/world/FireExtinguisherRack.h"

namespace sl {

Ref<GameObject> CleaningKitSO::Spawn(Vec3 position, Quat rotation) const {
    const Ref<GameObject> object = bucket->Spawn(position, rotation);
    object->Get<CleaningBucket>()->AddMop(*mop);
    return object;
}

Ref<GameObject> FireExtinguisherKitSO::Spawn(Vec3 position, Quat rotation) const {
    const Ref<GameObject> object = rack->Spawn(position, rotation);
    FireExtinguisherRack& stand = *object->Get<FireExtinguisherRack>();
    stand.AddTank(*extinguisher, *stand.pos1);
    stand.AddTank(*extinguisher, *stand.pos2);
    return object;
}

}  // namespace sl
