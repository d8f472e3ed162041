#include "game/customers/StandingRoom.h"

#include <algorithm>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/core/Layers.h"
#include "game/world/Pickable.h"

namespace sl {
namespace {

/// Someone standing, as wide as a customer, a little off the floor.
constexpr float kPersonRadius = 0.25f, kPersonHeight = 1.6f, kOffTheFloor = 0.05f;
/// How far a place may be from walkable floor.
constexpr float kOffTheMap = 0.1f;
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

Vec3 RoomToStandNear(Vec3 spot, float reach) {
    if (CanStandAt(spot)) return spot;
    for (float ring = kRingStep; ring <= reach; ring += kRingStep) {
        for (int turn = 0; turn < kSpotsOnARing; ++turn) {
            const Vec3 near = spot + Euler(0, 360.f * float(turn) / kSpotsOnARing, 0) * kForward * ring;
            if (CanStandAt(near)) return near;
        }
    }
    return spot;
}

}  // namespace sl
