/*
 * Tints the placement ghost and tests its box for obstacles.
 */
#include "game/world/Dummy.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/Player.h"

namespace sl {

void Dummy::SetColor(Color color) {
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetTint(color);
}

bool Dummy::CheckForHit(LayerMask checkLayer, Triggers triggers) const {
    // Colliders that belong to the player are passed over; an empty box gives false.
    return std::ranges::any_of(Physics::OverlapBox(*checkBox, checkLayer, triggers),
                               [](const Collider* hit) { return !hit->gameObject->GetInParent<Player>(); });
}

}  // namespace sl
