/*
 * Keeps the scene's colliders in two bounds trees, one for solids and one for triggers, and
 * answers queries from them. A changed collider waits in a list until Sync takes it into its tree
 * and the simulation, which queries have done first. The physics phase syncs, simulates, looks for
 * trigger overlaps among what moved, and only then delivers contacts and trigger touches.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderTree.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/TouchList.h"

namespace sl {

Physics::Physics()
    : solidTree(std::make_unique<ColliderTree>()),
      triggerTree(std::make_unique<ColliderTree>()),
      sensed(
          std::make_unique<TouchList>(&Collider::triggerEntered, &Collider::triggerStayed, &Collider::triggerExited)),
      contacts(
          std::make_unique<TouchList>(&Collider::contactEntered, &Collider::contactStayed, &Collider::contactExited)),
      simulation(std::make_unique<Simulation>(*this)) {
    matrix.fill(LayerMask::All());
}

Physics::~Physics() = default;

template <class Fn>
void Physics::ForEachIn(const Bounds& bounds, LayerMask layers, Triggers triggers, const Fn& visit) {
    Sync();
    const auto sift = [&](Collider& collider) {
        if (layers.Has(collider.layer)) visit(collider);
    };
    solidTree->ForEachIn(bounds, sift);
    if (triggers == Triggers::Include) triggerTree->ForEachIn(bounds, sift);
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers,
                                           Triggers triggers) {
    Physics& physics = Scene::Get<Physics>();
    physics.Sync();
    direction = Normalized(direction);
    const Volume tip = Volume::Sphere(origin, 0);
    std::optional<RaycastHit> nearest;
    const auto test = [&](Collider& collider) {
        if (!layers.Has(collider.layer)) return;
        const auto hit = Sweep(tip, direction, maxDistance, collider.volume);
        if (!hit || hit->distance == 0) return;
        // Each hit shortens the search: after one at 3 of 10 metres, later sweeps go only 3. The
        // trigger tree is then searched no farther than the nearest solid.
        maxDistance = hit->distance;
        nearest = {collider, collider.gameObject, hit->point, hit->normal, hit->distance};
    };
    physics.solidTree->ForEachAlong(origin, direction, maxDistance, test);
    if (triggers == Triggers::Include) physics.triggerTree->ForEachAlong(origin, direction, maxDistance, test);
    return nearest;
}

std::span<const RaycastHit> Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   LayerMask layers, Triggers triggers) {
    Physics& physics = Scene::Get<Physics>();
    direction = Normalized(direction);
    const Volume sphere = Volume::Sphere(origin, radius);
    const Vec3 end = origin + direction * maxDistance;
    // The box round the sphere at both ends: from x = 0 along x, with radius 0.5 and distance 4,
    // it spans -0.5 to 4.5. On a slant it holds more than the path, hence the exact tests.
    const Bounds swept{glm::min(origin, end) - radius, glm::max(origin, end) + radius};
    physics.hits.clear();
    physics.ForEachIn(swept, layers, triggers, [&](Collider& collider) {
        std::optional<Gap> hit = GapBetween(sphere, collider.volume);
        // A gap of zero or less means that the sphere starts in the collider. Such a hit keeps the
        // gap's point and normal, and its depth is cut to 0.
        if (hit->distance > 0) hit = Sweep(sphere, direction, maxDistance, collider.volume);
        if (hit)
            physics.hits.push_back(
                {collider, collider.gameObject, hit->point, hit->normal, std::max(hit->distance, 0.f)});
    });
    // Colliders that the sphere starts in all tie at 0, so the serial settles their order,
    // whatever order the trees gave.
    std::ranges::sort(physics.hits, {},
                      [](const RaycastHit& hit) { return std::pair(hit.distance, hit.collider->serial); });
    return physics.hits;
}

std::span<Collider* const> Physics::OverlapVolume(const Volume& volume, LayerMask layers, Triggers triggers) {
    Physics& physics = Scene::Get<Physics>();
    physics.overlaps.clear();
    physics.ForEachIn(volume.Extent(), layers, triggers, [&](Collider& collider) {
        if (Overlap(volume, collider.volume)) physics.overlaps.push_back(&collider);
    });
    std::ranges::sort(physics.overlaps, {}, &Collider::serial);
    return physics.overlaps;
}

void Physics::SetLayersMeet(LayerMask these, LayerMask those, bool meet) {
    auto& matrix = Scene::Get<Physics>().matrix;
    // Without meet, this clears the bits of others: a row of 1111 and others of 0100 leave 1011.
    const auto set = [meet](LayerMask& row, LayerMask others) { row = meet ? row | others : ~(~row | others); };
    for (size_t i = 0; i < matrix.size(); ++i) {
        // Both directions are written, so the matrix stays symmetric; the simulation's one-way
        // layer test relies on that.
        if (these.Has(Layer(i))) set(matrix[i], those);
        if (those.Has(Layer(i))) set(matrix[i], these);
    }
}

LayerMask Physics::LayersMeeting(Layer layer) {
    return Scene::Get<Physics>().matrix[size_t(layer)];
}

void Physics::Sync() {
    // Colliders go first: taking one in may queue its body, and a body is put together from the
    // volumes, leaves and owners that TakeIn sets.
    for (const Ref<Collider>& collider : changed) {
        if (!collider) continue;
        collider->queued = false;
        if (collider->Live()) TakeIn(*collider);
    }
    changed.clear();
    simulation->Sync();
}

void Physics::Step(Phase phase) {
    if (phase == Phase::Physics) {
        Sync();
        simulation->Step(*contacts);
        SenseTriggers();
        contacts->Deliver();
        sensed->Deliver();
    } else if (phase == Phase::Animation) {
        // After the tweens, so that a body which one of them moves stays where it was put.
        Sync();
        simulation->Show();
    }
}

void Physics::Enqueue(Collider& collider) {
    if (!std::exchange(collider.queued, true)) changed.push_back(collider);
}

void Physics::TakeIn(Collider& collider) {
    constexpr float kNoticeable = 1e-4f;
    const Volume volume = collider.WorldVolume();
    const Volume before = std::exchange(collider.volume, volume);
    // Zero means not numbered yet. A collider that is removed and taken in again keeps its number,
    // and so its place in sorted results.
    if (!collider.serial) collider.serial = ++lastSerial;
    // Its first placing is no movement. The leaf has to be read here, before Unlist clears it.
    if (collider.leaf && volume.center != before.center) collider.mobile = true;
    if (collider.reconfigured) {
        // Unlist must see the old settings: listedAsTrigger picks the tree that holds the leaf,
        // and the old body is the one to rebuild.
        Unlist(collider);
        collider.layer = collider.gameObject->GetLayer();
        collider.body = collider.AttachedBody();
        collider.listedAsTrigger = collider.trigger;
        collider.leaf = TreeOf(collider).Insert(collider, volume.Extent());
    } else {
        TreeOf(collider).Move(collider.leaf, volume.Extent());
    }
    const bool resized =
        glm::distance(volume.halfExtents + volume.radius, before.halfExtents + before.radius) > kNoticeable;
    // Place reads the reconfigured flag, so it is cleared only afterwards, with the event.
    simulation->Place(collider, resized);
    if (!std::exchange(collider.movedSinceStep, true)) moved.push_back(collider);
    colliderChanged.Raise(collider, std::exchange(collider.reconfigured, false));
}

void Physics::Unlist(Collider& collider) {
    if (!collider.leaf) return;
    TreeOf(collider).Remove(std::exchange(collider.leaf, nullptr));
    if (!collider.OnFreeBody()) return;
    collider.body->state->outdated = true;
    simulation->Enqueue(*collider.body);
}

void Physics::Remove(Collider& collider) {
    if (!collider.leaf) return;
    Unlist(collider);
    simulation->Remove(collider);
    colliderChanged.Raise(collider, true);
    contacts->Drop(collider);
    sensed->Drop(collider);
}

void Physics::SenseTriggers() {
    if (moved.empty()) return;
    // Touches of whatever moved are to be found again below. This comes before the loop, which
    // clears the flags that it goes by.
    sensed->Doubt([](const Collider& collider) { return collider.movedSinceStep; });
    const auto isSensed = [](const Collider& solid) { return solid.mobile || solid.body; };
    for (const Ref<Collider>& collider : moved) {
        if (!collider) continue;
        collider->movedSinceStep = false;
        const LayerMask meets = matrix[size_t(collider->layer)];
        // A trigger looks among solids and a solid among triggers, so two triggers never pair.
        // When both sides moved, their pair comes up twice.
        const bool isTrigger = collider->listedAsTrigger;
        if (!collider->leaf || !meets.Bits() || !(isTrigger || isSensed(*collider))) continue;
        (isTrigger ? solidTree : triggerTree)->ForEachIn(collider->volume.Extent(), [&](Collider& other) {
            if (!meets.Has(other.layer) || (isTrigger && !isSensed(other))) return;
            const bool oneBody = other.body && other.body == collider->body;
            if (!oneBody && Overlap(collider->volume, other.volume)) sensed->Add(*collider, other);
        });
    }
    moved.clear();
}

}  // namespace sl
