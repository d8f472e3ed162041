#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace sl {

class ColliderTree;
class Simulation;
class TouchList;

enum class Triggers { Ignore, Include };

struct RaycastHit {
    Ref<Collider> collider;
    /// The collider's own object, not its body's.
    Ref<GameObject> gameObject;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// The scene's colliders and bodies. Queries see every change made before them, and allocate nothing: a list that
/// one returns is only good until the next query that returns a list.
class Physics final : public System {
public:
    static constexpr float kGravity = 9.81f;

    Physics();
    ~Physics() override;

    /// The nearest hit. A collider that the ray starts in is not hit.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                             LayerMask layers = LayerMask::All(),
                                             Triggers triggers = Triggers::Include);
    /// For a camera's rays: anything with an `origin` and a `direction`.
    template <class RayType>
    static std::optional<RaycastHit> Raycast(const RayType& ray, float maxDistance, LayerMask layers = LayerMask::All(),
                                             Triggers triggers = Triggers::Include) {
        return Raycast(ray.origin, ray.direction, maxDistance, layers, triggers);
    }
    /// Everything that a moving sphere touches, nearest first; what it starts in is at distance 0.
    static std::span<const RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                     LayerMask layers = LayerMask::All(),
                                                     Triggers triggers = Triggers::Include);

    /// Overlaps are listed oldest collider first.
    static std::span<Collider* const> OverlapVolume(const Volume& volume, LayerMask layers = LayerMask::All(),
                                                    Triggers triggers = Triggers::Include);
    static std::span<Collider* const> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All(),
                                                    Triggers triggers = Triggers::Include) {
        return OverlapVolume(Volume::Sphere(center, radius), layers, triggers);
    }
    /// In the box that a transform stands for: a unit cube at its pose and scale.
    static std::span<Collider* const> OverlapBox(const Transform& box, LayerMask layers = LayerMask::All(),
                                                 Triggers triggers = Triggers::Include) {
        return OverlapVolume({box.Position(), box.Rotation(), box.LossyScale() * 0.5f}, layers, triggers);
    }

    /// The collision matrix, for contacts, triggers and characters; queries ignore it. At first all layers meet.
    /// Set it before the colliders exist.
    static void SetLayersMeet(LayerMask these, LayerMask those, bool meet);
    static LayerMask LayersMeeting(Layer layer);

    /// Takes in the changes made to colliders and bodies since the last call.
    void Sync();
    /// A collider has been taken in or removed. The flag is false when only its pose changed.
    Event<Collider&, bool> colliderChanged;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Simulation;

    void Step(Phase phase) override;
    void Enqueue(Collider& collider);
    void TakeIn(Collider& collider);
    void Remove(Collider& collider);
    void Unlist(Collider& collider);
    template <class Fn>
    void ForEachIn(const Bounds& bounds, LayerMask layers, Triggers triggers, const Fn& visit);
    void SenseTriggers();
    ColliderTree& TreeOf(const Collider& collider) { return collider.listedAsTrigger ? *triggerTree : *solidTree; }

    std::array<LayerMask, 32> matrix;
    std::unique_ptr<ColliderTree> solidTree, triggerTree;
    std::unique_ptr<TouchList> sensed, contacts;
    std::unique_ptr<Simulation> simulation;
    std::vector<Ref<Collider>> changed, moved;
    std::vector<Collider*> overlaps;
    std::vector<RaycastHit> hits;
    uint32_t lastSerial = 0;
};

}  // namespace sl
