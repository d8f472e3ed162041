/*
 * Two guards that return stray objects to the deliverer's spawn point, one on entering a trigger
 * and one on touching a solid floor.
 */
#include "game/world/WorldGuards.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Layers.h"
#include "game/core/SceneReferences.h"
#include "game/world/Deliverer.h"

namespace sl {
namespace {

Vec3 DeliverySpot() {
    return Refs().deliverer->spawnPoint->Position();
}

}  // namespace

void AutoTeleportBorder::Start() {
    gameObject->Get<Collider>()->triggerEntered.Subscribe(*this, [](Collider& other) {
        if (!LayerMask{layer::kPickable, layer::kInteractable}.Has(other.gameObject->GetLayer())) return;
        const Ref<Rigidbody> body = other.AttachedBody();
        // Without a body there is no motion to stop, so the transform is moved directly.
        if (!body) return other.transform->SetPosition(DeliverySpot());
        // Without clearing both velocities, a thrown object would fly on from the delivery spot.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->MovePosition(DeliverySpot());
    });
}

void Underbound::Start() {
    gameObject->Get<Collider>()->contactEntered.Subscribe(*this, [](Collider& other) {
        // No layer is tested here: anything with a body is moved, and anything without one is
        // ignored.
        if (const Ref<Rigidbody> body = other.AttachedBody()) body->MovePosition(DeliverySpot());
    });
}

}  // namespace sl
