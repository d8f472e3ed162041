#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace sl {

/// The first thing under the pointer in the middle of the screen.
inline std::optional<RaycastHit> CastFromPointer(float distance, LayerMask layers,
                                                 Triggers triggers = Triggers::Include) {
    return Physics::Raycast(Scene::Get<MainCamera>().ViewportPointToRay({0.5f, 0.5f}), distance, layers, triggers);
}

/// The T on the object of the first collider under the pointer, or null.
template <class T>
Ref<T> UnderPointer(float distance, LayerMask layers) {
    const auto hit = CastFromPointer(distance, layers);
    return hit ? hit->gameObject->Get<T>() : nullptr;
}

}  // namespace sl
