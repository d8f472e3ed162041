/*
 * Places catalog templates in the world and disposes of a spawned object that lacks the wanted
 * component.
 */
#include "game/core/ItemSO.h"

namespace sl {

Ref<GameObject> BaseSO::Spawn(Vec3 position, Quat rotation) const {
    return sl::Spawn(itemTemplate, position, rotation);
}

Ref<GameObject> BaseSO::SpawnTemplate(GameObject& parent) const {
    return sl::Spawn(itemTemplate, parent);
}

void BaseSO::Reject(GameObject& object) const {
    // The object is put away before the throw, since nothing after it runs.
    object.SetActive(false);
    Destroy(object);
    throw std::invalid_argument(name + " does not belong there");
}

}  // namespace sl
