#include "game/world/DropOff.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/ItemSO.h"
#include "game/core/Layers.h"
#include "game/world/Pickable.h"

namespace sl {
namespace {

/// Steps sideways and forwards from the spot, nearest first.
constexpr Vec2 kPlaces[] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {1, 1}, {-1, 1}, {2, 0}, {-2, 0}, {2, 1}, {-2, 1}};
constexpr float kPitch = 0.75f;
constexpr float kStorey = 0.4f;
constexpr int kStoreys = 12;
constexpr float kElbowRoom = 0.02f;
constexpr LayerMask kObstacles{layer::kDefault,      layer::kWall,   layer::kPickable,
                               layer::kInteractable, layer::kPlayer, layer::kNoCollision};

Bounds SolidBounds(const GameObject& object) {
    Bounds bounds;
    for (const Component* component : object.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component);
        if (!collider || collider->IsTrigger()) continue;
        bounds.Add(collider->WorldBounds().min);
        bounds.Add(collider->WorldBounds().max);
    }
    return bounds;
}

bool IsFree(const Bounds& bounds, const GameObject& except) {
    const Volume volume{bounds.Center(), {}, bounds.Size() * 0.5f + kElbowRoom};
    return std::ranges::all_of(Physics::OverlapVolume(volume, kObstacles, Triggers::Ignore),
                               [&](const Collider* other) { return other->gameObject->IsUnder(except); });
}

Vec3 FreeOffset(const GameObject& object, float height) {
    const Bounds bounds = SolidBounds(object);
    for (int storey = 0; storey < kStoreys; ++storey) {
        for (Vec2 place : kPlaces) {
            const Vec3 offset =
                object.transform->Rotation() * Vec3(place.x * kPitch, storey * kStorey, place.y * kPitch);
            // The way down has to be free as well, or everything would land on the first place.
            if (IsFree({bounds.min + offset - kUp * height, bounds.max + offset}, object)) return offset;
        }
    }
    return {};
}

}  // namespace

Pickable& DropOff(const ItemSO& item, Vec3 spot, Quat rotation) {
    const Ref<GameObject> object = item.Spawn(spot, rotation);
    object->transform->SetPosition(spot + FreeOffset(*object, std::max(0.f, spot.y)));
    Pickable& pickable = *object->Get<Pickable>();
    pickable.GiveBody();
    // Listed at once, so that a save or a search in this same frame finds it.
    pickable.SetLoose(true);
    return pickable;
}

}  // namespace sl
