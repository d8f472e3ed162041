#include "game/core/ItemSO.h"

namespace sl {

Ref<GameObject> BaseSO::Spawn(Vec3 position, Quat rotation) const {
    return sl::Spawn(itemTemplate, position, rotation);
}

Ref<GameObject> BaseSO::SpawnUnder(GameObject& parent) const {
    return sl::Spawn(itemTemplate, parent);
}

}  // namespace sl
