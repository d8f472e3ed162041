#include "engine/navigation/NavMeshSource.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"

namespace sl {

void NavMeshSource::OnEnable() {
    // The system has to be listening before the colliders are taken in.
    Scene::Get<Navigation>();
    InvalidateColliders();
}

void NavMeshSource::OnDisable() {
    InvalidateColliders();
}

void NavMeshSource::InvalidateColliders() {
    gameObject->ForEach<Collider>([](Collider& collider) { collider.Invalidate(); });
}

}  // namespace sl
