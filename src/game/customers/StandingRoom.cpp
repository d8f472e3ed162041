#include "game/customers/StandingRoom.h"

#include <algorithm>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/core/Layers.h"
#include "game/core/SceneReferences.h"
#include "game/customers/CashierTable.h"
#include "game/world/Pickable.h"
#include "game/world/StoreProperties.h"

namespace sl {
namespace {

/// Someone standing, as wide as a customer, a little off the floor.
constexpr float kPersonRadius = 0.25f, kPersonHeight = 1.6f, kOffTheFloor = 0.05f;
/// How far a place may be from walkable floor.
constexpr float kOffTheMap = 0.1f;
/// Two people standing this close would be inside each other.
constexpr float kBodyWidth = 2 * kPersonRadius;
/// A queued customer comes to a stand within this of their place.
constexpr float kQueueSlack = 0.2f;
constexpr float kRingStep = 0.15f;
constexpr int kSpotsOnARing = 12;
/// Not what the player carries, nor what is on its way to where it is put down, nor what only keeps furniture apart.
constexpr LayerMask kInTheWay = ~LayerMask{layer::kFirstPerson, layer::kNoCollision};

}  // namespace

bool CanStandAt(Vec3 spot) {
    if (glm::length(Flat(Navigation::NearestWalkable(spot) - spot)) > kOffTheMap) return false;
    const Volume person = Volume::Capsule(spot + kUp * kOffTheFloor, kPersonHeight, kPersonRadius);
    const auto movable = [](const Collider* collider) { return bool(collider->gameObject->GetInParent<Pickable>()); };
    return std::ranges::none_of(Physics::OverlapVolume(person, kInTheWay, Triggers::Ignore), movable);
}

Vec3 RoomToStandNear(Vec3 spot, float reach, const std::function<bool(Vec3)>& fits) {
    if (fits(spot)) return spot;
    for (float ring = kRingStep; ring <= reach; ring += kRingStep) {
        for (int turn = 0; turn < kSpotsOnARing; ++turn) {
            const Vec3 near = spot + Euler(0, 360.f * float(turn) / kSpotsOnARing, 0) * kForward * ring;
            if (fits(near)) return near;
        }
    }
    return spot;
}

bool HeldByAShopper(Vec3 spot) {
    return std::ranges::any_of(Refs().gameManager->customers, [&](Ref<NPC> shopper) {
        return shopper->shelfSpot && glm::length(Flat(*shopper->shelfSpot - spot)) < kBodyWidth;
    });
}

bool HeldByAQueue(const StoreProperties& store, Vec3 spot) {
    return std::ranges::any_of(store.cashierTables, [&](const Ref<CashierTable>& table) {
        for (int place = 0; place < std::ssize(table->Queue()); ++place) {
            if (glm::length(Flat(table->QueueSlot(place).Position() - spot)) < kBodyWidth + kQueueSlack) return true;
        }
        return false;
    });
}

}  // namespace sl
