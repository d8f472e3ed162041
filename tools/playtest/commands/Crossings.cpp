#include <fmt/core.h>

#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/core/Layers.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/NPC.h"
#include "game/world/Pickable.h"
#include "game/world/Placeable.h"
#include "game/world/Player.h"
#include "playtest/Registry.h"

namespace sl {
namespace {

/// What nobody walks through and nothing passes through: the building (walls, the glass, shut doors) and, of the things
/// on the other layers, furniture. People and cars move and have rules of their own, and the buyer takes cartons.
constexpr LayerMask kSolid{layer::kDefault, layer::kWall, layer::kPickable, layer::kInteractable};
constexpr LayerMask kBuilding{layer::kDefault, layer::kWall};
/// Metres a second, faster than anybody walks or anything flies: a body that went further in a frame was put there.
constexpr float kWalkedAtMost = 8, kFlewAtMost = 25;
constexpr float kWaist = 1;

/// Where each body that moves was after the last frame, and the first solid that one of them went through.
class Crossings final : public System {
public:
    std::string fault;

    void Follow() {
        const float seconds = Time::Delta();
        std::swap(seen, before);
        seen.clear();
        if (!Refs().player || !Refs().gameManager || !Refs().storeDatabase) return;
        const Player& player = *Refs().player;
        const auto walker = [&](Ref<Transform> body) {
            if (body) Moved(*body, body->Position() + kUp * kWaist, kWalkedAtMost * seconds);
        };
        walker(player.transform);
        for (const Ref<NPC>& npc : Refs().gameManager->customers) walker(npc ? npc->transform : nullptr);
        for (const Ref<NPC>& npc : Refs().gameManager->customersUsingMachine) walker(npc ? npc->transform : nullptr);
        for (const Ref<Pickable>& thing : Refs().storeDatabase->spawnedPickables) {
            if (!thing) continue;
            // Carried, it is drawn over the world and touches nothing; let go, it must be on the player's side of
            // everything.
            if (thing == player.pickupObject) {
                seen.push_back({thing->transform, player.Chest()});
            } else {
                Moved(*thing->transform, thing->transform->Position(), kFlewAtMost * seconds);
            }
        }
    }

private:
    struct Sighting {
        Ref<Transform> body;
        Vec3 at;
    };
    std::vector<Sighting> seen, before;

    void Moved(Transform& body, Vec3 at, float farthest) {
        const auto last = std::ranges::find_if(before, [&](const Sighting& s) { return s.body == &body; });
        if (last != before.end() && fault.empty()) Check(body, last->at, at, farthest);
        seen.push_back({body, at});
    }

    void Check(const Transform& body, Vec3 from, Vec3 to, float farthest) {
        const float travel = glm::distance(from, to);
        if (travel <= 0 || travel > farthest) return;
        const Vec3 way = (to - from) / travel;
        const auto hit = Physics::Raycast(from, way, travel, kSolid, Triggers::Ignore);
        if (!hit || hit->collider->OnFreeBody() || hit->gameObject->IsUnder(*body.gameObject)) return;
        if (!kBuilding.Has(hit->gameObject->GetLayer()) && !hit->gameObject->GetInParent<Placeable>()) return;
        // In one side and out of the other: one that stops inside is a body in a wall, not a crossing.
        const auto back = Physics::Raycast(to, -way, travel, kSolid, Triggers::Ignore);
        if (!back || back->collider != hit->collider) return;
        fault = fmt::format("{} went through {} from {:.2f} {:.2f} to {:.2f} {:.2f}, at {:.0f} frames a second",
                            body.gameObject->Path(), hit->gameObject->Path(), from.x, from.z, to.x, to.z,
                            1 / Time::UnscaledDelta());
    }
};

const Watcher kFollowBodies{[] { Scene::Get<Crossings>().Follow(); }};

const Invariant kNothingCrossedASolid{[] {
    if (const std::string& fault = Scene::Get<Crossings>().fault; !fault.empty()) FailCommand(fault);
}};

}  // namespace
}  // namespace sl
